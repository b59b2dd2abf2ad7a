#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"

namespace Tollbrook::testing {

// An application over a temporary content folder holding the given files (relative path, text).
class LayoutScene {
public:
    using Files = std::vector<std::pair<std::string, std::string>>;

    explicit LayoutScene(const Files& files = {}) {
        for (const auto& [relative, text] : files) m_content.Write(relative, text);
        m_app = std::make_unique<platform::TestApplication>(platform::TestOptions{m_content.path()});
    }
    ~LayoutScene() { m_app.reset(); }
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
    platform::TempFolder m_content{"kettlewood-layout"};
    std::unique_ptr<platform::TestApplication> m_app;
};

}  // namespace Tollbrook::testing
