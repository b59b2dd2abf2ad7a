#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestApplication.h"

namespace Tollbrook::testing {

// An application over a temporary content folder holding the given files (relative path, text).
class LayoutScene {
public:
    using Files = std::vector<std::pair<std::string, std::string>>;

    explicit LayoutScene(const Files& files = {}) : m_root(MakeFolder()) {
        for (const auto& [relative, text] : files) {
            const std::filesystem::path file = m_root / relative;
            std::filesystem::create_directories(file.parent_path());
            std::ofstream(file, std::ios::binary) << text;
        }
        m_app = std::make_unique<platform::TestApplication>(platform::TestOptions{m_root});
    }
    ~LayoutScene() {
        m_app.reset();
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    LayoutScene(const LayoutScene&) = delete;
    LayoutScene& operator=(const LayoutScene&) = delete;

    platform::TestApplication& app() { return *m_app; }
    void Step(int frames = 1) { m_app->Step(frames); }

    // The main camera at the world origin with the default half-height of 3.2 units.
    static platform::Camera* MakeMainCamera() {
        platform::SceneObject* obj = platform::SceneObject::Create("Main Camera");
        obj->tag("MainCamera");
        return obj->AddComponent<platform::Camera>();
    }

private:
    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kettlewood-layout-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary content folder");
        return pattern;
    }

    std::filesystem::path m_root;
    std::unique_ptr<platform::TestApplication> m_app;
};

}  // namespace Tollbrook::testing
