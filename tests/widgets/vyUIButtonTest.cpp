/*
 * Covers vyUIButton, which switches a group of optional parts between a normal and a locked look.
 * Enabled changes the whole group and both state flags, while ValueEnabled, SetValueColor,
 * SetDefaultEnabled and SetColliderEnabled each touch a smaller share. SetValue and
 * SetIconSpriteName change the content and have AlignTools lay the row out again at the end of the
 * frame, so those tests step the scene before reading positions. Most tests start from the fully
 * wired ButtonFixture, and the later ones take parts away.
 */
#include "widgets/vyUIButton.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "SpriteAtlasScene.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "widgets/AlignItem.h"
#include "widgets/AlignTools.h"

namespace Tollbrook {
namespace {

using platform::Color;
using platform::SceneObject;
using testing::SpriteAtlasScene;

const Color kWhite = Color::white();
const Color kGrey{0.5f, 0.5f, 0.5f, 1};
const Color kYellow{1, 1, 0, 1};
const Color kRed{1, 0, 0, 1};

// A price button with every part: background, icon and value laid out in a row 4 apart, a collider, the
// two look objects and a description.
struct ButtonFixture {
    SpriteAtlasScene scene;
    vyUIButton* button = nullptr;
    platform::UISprite* bg = nullptr;
    platform::UISprite* icon = nullptr;
    platform::UILabel* value = nullptr;
    platform::UILabel* desc = nullptr;
    platform::BoxCollider2D* collider = nullptr;
    SceneObject* on = nullptr;
    SceneObject* off = nullptr;

    ButtonFixture() {
        SceneObject* root = SceneObject::Create("button", nullptr, SceneObject::kUILayer);
        // The root is kept inactive while the parts are added and assigned, so that the button is
        // first activated with its references complete.
        root->SetActive(false);
        button = root->AddComponent<vyUIButton>();
        bg = root->AddComponent<platform::UISprite>();
        bg->atlasName(SpriteAtlasScene::kAtlas);
        collider = root->AddComponent<platform::BoxCollider2D>();

        SceneObject* content = SceneObject::Create("content", root->transform());
        auto* tools = content->AddComponent<AlignTools>();
        tools->margin = 4;
        icon = SpriteAtlasScene::Sprite("icon", content->transform(), "icon_gold");
        // This differs from the atlas size of icon_gem, 36 x 32, so a test can tell a kept size
        // from one taken from the atlas.
        icon->SetDimensions(40, 40);
        icon->sceneObject()->AddComponent<AlignItem>()->Type = AlignItem::ItemType::Sprite;
        value = SceneObject::Create("value", content->transform())->AddComponent<platform::UILabel>();
        // The label's width follows its text, which is what makes the layout depend on the value.
        // The expected positions use 10 units a character.
        value->overflowMethod(platform::UILabelOverflow::ResizeFreely);
        value->text("120");
        value->sceneObject()->AddComponent<AlignItem>()->Type = AlignItem::ItemType::Label;
        tools->AlignItems = {icon->GetComponent<AlignItem>(), value->GetComponent<AlignItem>()};

        desc = SceneObject::Create("desc", root->transform())->AddComponent<platform::UILabel>();
        on = SceneObject::Create("on", root->transform());
        off = SceneObject::Create("off", root->transform());

        button->m_bgSprite = bg;
        button->m_iconSprite = icon;
        button->m_valueLabel = value;
        button->m_collider = collider;
        button->m_normalSpriteName = "btn_on";
        button->m_lockSpriteName = "btn_off";
        button->m_normalIconSpriteName = "icon_gold";
        button->m_lockIconSpriteName = "icon_gem";
        button->m_normalColor = kWhite;
        button->m_lockColor = kGrey;
        button->m_alignTools = tools;
        button->m_onObject = on;
        button->m_offObject = off;
        button->m_descLabel = desc;
        button->m_descNormalColor = kYellow;
        button->m_descLockColor = kRed;
        root->SetActive(true);
        // One frame lets the first layout happen, so tests start from settled positions.
        scene.Step();
    }
    // The x of the value label's centre: icon width, plus margin, plus half the text width.
    float ValueX() const { return value->transform()->localPosition().x; }
};

TEST(vyUIButton, EnabledSwitchesTheWholeLookAsOne) {
    struct Case {
        const char* name;
        bool enabledIconSprite;
        bool enabledColor;
        bool enabled;
        const char* bgSprite;
        const char* iconSprite;
        Color valueColor;
    };
    // EnabledIconSprite and EnabledColor each exempt one part from the switch. With the first off
    // the icon keeps icon_gold, and with the second off the value stays white, while the remaining
    // parts still lock.
    const std::vector<Case> cases = {
        {"locked", true, true, false, "btn_off", "icon_gem", kGrey},
        {"normal again", true, true, true, "btn_on", "icon_gold", kWhite},
        {"locked with a fixed icon", false, true, false, "btn_off", "icon_gold", kGrey},
        {"locked with a fixed value colour", true, false, false, "btn_off", "icon_gem", kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonFixture f;
        f.button->EnabledIconSprite = c.enabledIconSprite;
        f.button->EnabledColor = c.enabledColor;
        // Going to the opposite state first makes the second call a real switch in each case, so
        // the result can't come merely from the state the fixture started in.
        f.button->Enabled(!c.enabled);
        f.button->Enabled(c.enabled);
        EXPECT_EQ(f.bg->spriteName(), c.bgSprite);
        EXPECT_EQ(f.icon->spriteName(), c.iconSprite);
        EXPECT_EQ(f.icon->width(), 40) << "the icon's size stays";
        EXPECT_EQ(f.collider->enabled(), c.enabled);
        EXPECT_EQ(f.on->activeSelf(), c.enabled);
        EXPECT_EQ(f.off->activeSelf(), !c.enabled);
        EXPECT_EQ(f.desc->color(), c.enabled ? kYellow : kRed);
        EXPECT_EQ(f.value->color(), c.valueColor);
        EXPECT_EQ(f.button->Enabled(), c.enabled);
        EXPECT_EQ(f.button->ValueEnabled(), c.enabled);
    }
}

// The button keeps two flags. ValueEnabled changes its own flag and, if EnabledColor allows, the
// value's colour, but leaves Enabled alone. SetValueColor paints whatever EnabledColor says and
// changes neither flag, so ValueEnabled is still false after painting in the normal colour.
TEST(vyUIButton, ValueColourFollowsValueEnabledUnlessTurnedOffButSetValueColorAlwaysApplies) {
    for (bool enabledColor : {true, false}) {
        SCOPED_TRACE(enabledColor);
        ButtonFixture f;
        f.button->EnabledColor = enabledColor;
        f.button->ValueEnabled(false);
        EXPECT_EQ(f.value->color(), enabledColor ? kGrey : kWhite);
        EXPECT_FALSE(f.button->ValueEnabled());
        EXPECT_TRUE(f.button->Enabled()) << "the look flag is not touched";

        f.button->SetValueColor(true);
        EXPECT_EQ(f.value->color(), kWhite);
        f.button->SetValueColor(false);
        EXPECT_EQ(f.value->color(), kGrey);
        EXPECT_FALSE(f.button->ValueEnabled());
    }
}

TEST(vyUIButton, DefaultEnabledAndColliderSwitchOnlyTheirParts) {
    ButtonFixture f;
    // Red is neither the normal nor the lock colour of the value, so any repainting by
    // SetDefaultEnabled would show.
    f.value->color(kRed);
    // This call reaches the background sprite and the collider alone. The icon, the look objects,
    // the value colour and the Enabled flag must stay as they were.
    f.button->SetDefaultEnabled(false);
    EXPECT_EQ(f.bg->spriteName(), "btn_off");
    EXPECT_FALSE(f.collider->enabled());
    EXPECT_EQ(f.icon->spriteName(), "icon_gold");
    EXPECT_TRUE(f.on->activeSelf());
    EXPECT_EQ(f.value->color(), kRed);
    EXPECT_TRUE(f.button->Enabled());

    f.button->SetDefaultEnabled(true);
    EXPECT_EQ(f.bg->spriteName(), "btn_on");
    f.button->SetColliderEnabled(false);
    EXPECT_FALSE(f.collider->enabled());
    EXPECT_EQ(f.bg->spriteName(), "btn_on");
}

TEST(vyUIButton, ValueAndIconChangesLayTheContentOutAtTheEndOfTheFrame) {
    ButtonFixture f;
    // The icon is 40 wide, the margin is 4 and "120" is 30 wide, so its centre lies at 40 + 4 + 15
    // = 59.
    EXPECT_FLOAT_EQ(f.ValueX(), 40 + 4 + 15);

    f.button->SetValue("12345");
    EXPECT_EQ(f.value->text(), "12345");
    // The text changes at once but the position waits for the frame's end. Code that reads
    // positions right after SetValue therefore gets the old layout.
    EXPECT_FLOAT_EQ(f.ValueX(), 59) << "not before the end of the frame";
    f.scene.Step();
    EXPECT_FLOAT_EQ(f.ValueX(), 40 + 4 + 25);

    f.button->SetIconSpriteName("icon_gem");
    f.scene.Step();
    EXPECT_EQ(f.icon->spriteName(), "icon_gem");
    EXPECT_EQ(f.icon->width(), 36) << "the icon takes its atlas size";
    EXPECT_EQ(f.icon->height(), 32);
    // The narrower icon pulls the value back from 69 to 65: the new width 36 enters the sum, and
    // the text is still 50 wide.
    EXPECT_FLOAT_EQ(f.ValueX(), 36 + 4 + 25);

    // No name: neither the icon nor the layout changes.
    f.value->transform()->localPosition({999, 0, 0});
    f.button->SetIconSpriteName(std::nullopt);
    f.scene.Step();
    EXPECT_EQ(f.icon->spriteName(), "icon_gem");
    EXPECT_FLOAT_EQ(f.ValueX(), 999);
}

TEST(vyUIButton, LayoutBoundClickRaisesOnClickWithTheButton) {
    ButtonFixture f;
    // The method is called by its registered name, as a layout would bind it, so renaming it in
    // the component breaks the binding without a compile error.
    EXPECT_TRUE(f.button->CallMethod("onClick")) << "no listener is no error";
    std::vector<vyUIButton*> clicked;
    f.button->OnClick = [&clicked](vyUIButton* b) { clicked.push_back(b); };
    EXPECT_TRUE(f.button->CallMethod("onClick"));
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0], f.button);
}

TEST(vyUIButton, MissingPartsAreSkipped) {
    SpriteAtlasScene scene;
    auto* button = SceneObject::Create("bare")->AddComponent<vyUIButton>();
    // With no parts assigned there is nothing to switch, but both flags must still change, as the
    // checks after the step show.
    button->Enabled(false);
    button->SetValue("9");
    button->SetIconSpriteName("icon_gem");
    button->SetDefaultEnabled(false);
    button->SetColliderEnabled(false);
    button->SetValueColor(false);
    button->onClick();
    scene.Step();
    EXPECT_FALSE(button->Enabled());
    EXPECT_FALSE(button->ValueEnabled());

    // A part destroyed after the layout set it reads as missing.
    ButtonFixture f;
    // The button still holds handles to these two objects. Enabled must pass over the dead ones
    // and go on to the parts that are left.
    platform::DestroyImmediate(f.off);
    platform::DestroyImmediate(f.icon->sceneObject());
    f.button->Enabled(false);
    EXPECT_EQ(f.bg->spriteName(), "btn_off");
    EXPECT_FALSE(f.on->activeSelf());
}

// cacheSceneObject can be overridden with another object. Once that object is destroyed, the
// getter falls back to the button's own object instead of returning a dead handle.
TEST(vyUIButton, CachedHandlesAreFetchedAgainOnceDestroyed) {
    SpriteAtlasScene scene;
    SceneObject* obj = SceneObject::Create("button");
    auto* button = obj->AddComponent<vyUIButton>();
    EXPECT_EQ(button->cacheTransform(), obj->transform());
    EXPECT_EQ(button->cacheSceneObject(), obj);
    SceneObject* other = SceneObject::Create("other");
    button->cacheSceneObject(other);
    EXPECT_EQ(button->cacheSceneObject(), other);
    platform::DestroyImmediate(other);
    EXPECT_EQ(button->cacheSceneObject(), obj);
}

}  // namespace
}  // namespace Tollbrook
