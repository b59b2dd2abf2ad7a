/*
 * Checks a switch whose state and picture can change separately. setStatus stores the state and
 * shows the matching sprite, while onClick flips the state and hands the new value to the callback
 * without touching the sprites. The owner's callback therefore has to call setStatus for a tap to
 * become visible.
 */
#include "widgets/ToggleSwitch.h"

#include <gtest/gtest.h>

#include <vector>

#include "SpriteAtlasScene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UISprite.h"

namespace Tollbrook {
namespace {

using platform::SceneObject;
using testing::SpriteAtlasScene;

// The sprites are assigned before setStatus(false), which brings both to a defined start: off
// visible, on hidden.
struct SwitchFixture {
    SpriteAtlasScene scene;
    ToggleSwitch* toggle = nullptr;
    platform::UISprite* on = nullptr;
    platform::UISprite* off = nullptr;

    SwitchFixture() {
        SceneObject* root = SceneObject::Create("switch", nullptr, SceneObject::kUILayer);
        toggle = root->AddComponent<ToggleSwitch>();
        on = SpriteAtlasScene::Sprite("on", root->transform(), "btn_on");
        off = SpriteAtlasScene::Sprite("off", root->transform(), "btn_off");
        toggle->m_onSprite = on;
        toggle->m_offSprite = off;
        toggle->setStatus(false);
    }
    // Both helpers look at the pair, so both return false while the two sprites are shown or
    // hidden together.
    bool ShowsOn() const { return on->sceneObject()->activeSelf() && !off->sceneObject()->activeSelf(); }
    bool ShowsOff() const { return !on->sceneObject()->activeSelf() && off->sceneObject()->activeSelf(); }
};

TEST(ToggleSwitch, SetStatusShowsOneOfTheTwoSprites) {
    SwitchFixture f;
    EXPECT_TRUE(f.ShowsOff());
    f.toggle->setStatus(true);
    EXPECT_TRUE(f.toggle->isOn);
    EXPECT_TRUE(f.ShowsOn());
    f.toggle->setStatus(false);
    EXPECT_FALSE(f.toggle->isOn);
    EXPECT_TRUE(f.ShowsOff());
}

// The first tap reaches onClick by name, the others call it directly. The four taps give true,
// false, true and false; the third also changes the sprites through the callback, and the last
// shows that an empty callback is allowed.
TEST(ToggleSwitch, TapFlipsTheStateAndLeavesTheSpritesToTheOwner) {
    SwitchFixture f;
    std::vector<bool> reported;
    f.toggle->onClickCallback = [&reported](bool state) { reported.push_back(state); };
    EXPECT_TRUE(f.toggle->CallMethod("onClick"));
    EXPECT_TRUE(f.toggle->isOn);
    EXPECT_TRUE(f.ShowsOff()) << "the owner did not call setStatus";
    f.toggle->onClick();
    EXPECT_FALSE(f.toggle->isOn);
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));

    // The settings popup acts on the new state and then shows it.
    f.toggle->onClickCallback = [&f](bool state) { f.toggle->setStatus(state); };
    f.toggle->onClick();
    EXPECT_TRUE(f.ShowsOn());

    f.toggle->onClickCallback = nullptr;
    f.toggle->onClick();
    EXPECT_FALSE(f.toggle->isOn);
}

TEST(ToggleSwitch, MissingSpritesAreSkipped) {
    SwitchFixture f;
    // After this f.on must not be read, so the test looks at the off sprite itself instead of
    // calling ShowsOn.
    platform::DestroyImmediate(f.on->sceneObject());
    f.toggle->setStatus(true);
    EXPECT_TRUE(f.toggle->isOn);
    EXPECT_FALSE(f.off->sceneObject()->activeSelf());
}

}  // namespace
}  // namespace Tollbrook
