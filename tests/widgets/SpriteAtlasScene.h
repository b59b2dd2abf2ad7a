#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UISprite.h"

namespace Tollbrook::testing {

// An application over a temporary content folder holding the atlas "num": the digits "score_num_0" to
// "score_num_9" (20 x 30, except "score_num_1", 10 x 30, and "score_num_7", 24 x 30 with 2 px padding each
// side), "num_0" to "num_9" (16 x 24), a comma (8 x 12), icons (30 x 30 and 40 x 30) and the button
// sprites "btn_on", "btn_off" (120 x 60), "icon_gold" (40 x 40) and "icon_gem" (36 x 32).
class SpriteAtlasScene {
public:
    static constexpr std::string_view kAtlas = "num";

    SpriteAtlasScene() {
        std::string sprites;
        for (int d = 0; d <= 9; ++d) {
            const int width = d == 1 ? 10 : (d == 7 ? 24 : 20);
            const std::string padding = d == 7 ? R"(, "paddingLeft": 2, "paddingRight": 2)" : "";
            sprites += "\"score_num_" + std::to_string(d) + "\": {\"width\": " + std::to_string(width) +
                       ", \"height\": 30" + padding + "},\n";
            sprites += "\"num_" + std::to_string(d) + "\": {\"width\": 16, \"height\": 24},\n";
        }
        sprites += R"("score_comma": {"width": 8, "height": 12},
            "icon_a": {"width": 30, "height": 30}, "icon_b": {"width": 40, "height": 30},
            "btn_on": {"width": 120, "height": 60}, "btn_off": {"width": 120, "height": 60},
            "icon_gold": {"width": 40, "height": 40}, "icon_gem": {"width": 36, "height": 32},
            "idle": {"width": 50, "height": 50})";
        m_content.Write("Atlas/num.json", "{\"sprites\": {" + sprites + "}}");
        m_app = std::make_unique<platform::TestApplication>(platform::TestOptions{m_content.path()});
    }
    ~SpriteAtlasScene() {
        platform::Time::timeScale(1);
        m_app.reset();
    }
    SpriteAtlasScene(const SpriteAtlasScene&) = delete;
    SpriteAtlasScene& operator=(const SpriteAtlasScene&) = delete;

    platform::TestApplication& app() { return *m_app; }
    void Step(int frames = 1) { m_app->Step(frames); }

    // A UI sprite of the atlas on a new object; `name` empty leaves the sprite unnamed.
    static platform::UISprite* Sprite(std::string_view objectName, platform::Transform* parent,
                                      std::string_view spriteName = {}) {
        platform::SceneObject* obj = platform::SceneObject::Create(objectName, parent);
        auto* sprite = obj->AddComponent<platform::UISprite>();
        sprite->atlasName(kAtlas);
        sprite->spriteName(spriteName);
        return sprite;
    }

private:
    platform::TempFolder m_content{"kettlewood-sprites"};
    std::unique_ptr<platform::TestApplication> m_app;
};

}  // namespace Tollbrook::testing
