#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/FrameSystem.h"
#include "platform/ui/UIAtlas.h"

namespace platform {

// The atlases of one application, loaded once by name from "Atlas/<name>"
// (`Application::current().System<UIAtlasCache>()`). A missing atlas is not remembered, so content
// added later is found; a malformed one is logged as an error and reads as missing.
class UIAtlasCache : public FrameSystem {
public:
    // The atlas, or nullptr when there is none or it cannot be read.
    const UIAtlas* Get(std::string_view name);
    void Clear() { m_atlases.clear(); }

    static UIAtlasCache& current();

private:
    std::vector<std::unique_ptr<UIAtlas>> m_atlases;
};

}  // namespace platform
