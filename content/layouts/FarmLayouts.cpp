/*
 * Builds the farm scene and its three popups, for choosing a seed, for a seed's details and for
 * the ad offer, and registers them. The scene has two halves: world objects under "Farm", with
 * eight fields on a draggable strip, and screen controls under the UI camera. A field holds
 * separate subtrees for its locked and usable states, and FieldObject is given pointers to them
 * along with its effects and reward text. Field buttons are UI parts inside scaled containers, so
 * one field mixes world units and pixel sizes.
 */
#include <string>
#include <string_view>

#include "farm/FarmAdPopup.h"
#include "farm/FarmDragObject.h"
#include "farm/FarmGameLayer.h"
#include "farm/FarmGameUI.h"
#include "farm/FieldObject.h"
#include "farm/MaterialCountingUI.h"
#include "farm/SelectSeedDetailPopup.h"
#include "farm/SelectSeedObject.h"
#include "farm/SelectSeedPopup.h"
#include "layouts/LayoutParts.h"
#include "layouts/Layouts.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenPosition.h"
#include "services/PopupType.h"
#include "widgets/vyGaugeTimer.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook::Layouts {

namespace {

using platform::SceneObject;

// Fields stand at x = -4.5 + 2 * index, so the last of the eight is at 9.5, and a pan of 6 brings
// it to 3.5. More fields or a wider step need a longer pan to stay reachable.
constexpr int kFields = 8;
// World units between field views; with the strip's pan of 6 units the last one comes fully on screen.
constexpr float kFieldStep = 2.0f;
constexpr float kFirstFieldX = -4.5f;
// Two rows of three. The placement in SeedEntry has no third row, so an index of 6 would land on
// the entry with index 3.
constexpr int kSeedEntries = 6;
constexpr int kCountedMaterials = 7;

std::string PopupPath(PopupType kind) {
    return "QB/Popup/" + std::string(EnumName(kind));
}

// A world child (default layer).
SceneObject* WorldChild(SceneObject& parent, std::string_view name, platform::Vector3 at = {}) {
    SceneObject* obj = SceneObject::Create(name, parent.transform());
    obj->transform()->localPosition(at);
    return obj;
}

platform::SpriteRenderer* WorldSprite(SceneObject& parent, std::string_view name, std::string_view sprite,
                                      platform::Vector3 at = {}) {
    auto* renderer = WorldChild(parent, name, at)->AddComponent<platform::SpriteRenderer>();
    renderer->sprite(sprite);
    return renderer;
}

platform::TextMesh* WorldText(SceneObject& parent, std::string_view name, platform::Vector3 at) {
    return WorldChild(parent, name, at)->AddComponent<platform::TextMesh>();
}

// A UI-unit container inside a world object, so buttons and labels take pixel sizes: the UI camera and
// the main camera map the screen alike, so the field buttons take taps where they are drawn.
SceneObject* PixelSpace(SceneObject& parent, std::string_view name, platform::Vector3 at = {}) {
    SceneObject* obj = Child(parent, name, at);
    // One pixel becomes 0.01 world units: a button 150 wide covers 1.5 units, and an offset of -40
    // becomes -0.4.
    obj->transform()->localScale({0.01f, 0.01f, 0.01f});
    return obj;
}

platform::SkeletonAnimation* Effect(SceneObject& parent, std::string_view name, std::string_view path) {
    SceneObject* obj = WorldChild(parent, name);
    // The object is deactivated after its skeleton is set up, so the effect stays hidden until it
    // is activated.
    auto* anim = obj->AddComponent<platform::SkeletonAnimation>(path);
    obj->SetActive(false);
    return anim;
}

vyUIButton* PriceLooks(SceneObject& button) {
    auto* looks = button.AddComponent<vyUIButton>();
    // The button must be complete before this call, because its sprite and collider are read from
    // it.
    looks->m_bgSprite = button.GetComponent<platform::UISprite>();
    looks->m_collider = button.GetComponent<platform::BoxCollider2D>();
    looks->m_normalSpriteName = "btn_ok";
    looks->m_lockSpriteName = "btn_cancel";
    looks->m_iconSprite = Sprite(*Child(button, "Icon", {-40, 0, 0}), "icon_gold", 36, 36, 7);
    looks->m_valueLabel = Label(button, "Value", {15, 0, 0}, 22, 7);
    return looks;
}

FieldObject* Field(SceneObject& strip, int index) {
    // Positions are relative to the strip, so a field moves along when the strip is dragged.
    SceneObject* obj =
        WorldChild(strip, "Field" + std::to_string(index), {kFirstFieldX + kFieldStep * index, -0.6f, 0});
    auto* view = obj->AddComponent<FieldObject>();

    // The ground, price, info picture and buy button of the locked state share this parent, so
    // switching it off hides them together. Neither this subtree nor "Usable" is switched off
    // here.
    SceneObject* lock = WorldChild(*obj, "Lock");
    WorldSprite(*lock, "Ground", "Ingame/Farm/field_lock");
    view->m_lockObject = lock;
    SceneObject* lockUI = PixelSpace(*lock, "Buttons");
    SceneObject* buy = Button(*lockUI, "BuyButton", "btn_ok", {0, -40, 0}, 150, 60, view, "onClickPurchase");
    Sprite(*Child(*buy, "Icon", {-45, 0, 0}), "icon_dia", 36, 36, 7);
    view->m_buyButtonObject = buy;
    // The price is world text laid over a pixel-sized button: the button's y of -40 scales to
    // -0.4, the same height as this text. Moving one means moving the other by the scaled amount.
    view->m_buyButtonValueTextMesh = WorldText(*lock, "Price", {0.15f, -0.4f, 0});
    view->m_lockInfoObject =
        WorldSprite(*lock, "LockInfo", "Ingame/Farm/field_lock_info", {0, 0.4f, 0})->sceneObject();

    SceneObject* usable = WorldChild(*obj, "Usable");
    WorldSprite(*usable, "Ground", "Ingame/Farm/field");
    view->m_usableObject = usable;
    // The three crop pictures stand at x = -0.5, 0 and 0.5 and begin with the same sprite.
    for (int i = 0; i < 3; ++i)
        view->m_cropsSprites.emplace_back(WorldSprite(*usable, "Crop" + std::to_string(i),
                                                      "Ingame/Farm/products/farm_strawberry_1",
                                                      {(i - 1) * 0.5f, 0.1f, 0}));
    SceneObject* sign = WorldChild(*usable, "Sign", {0, -0.9f, 0});
    WorldSprite(*sign, "Board", "Ingame/Farm/field_sign");
    view->m_signObject = sign;
    view->m_signTextMesh = WorldText(*sign, "Name", {});

    SceneObject* gauge = WorldChild(*usable, "Gauge", {0, 0.9f, 0});
    auto* timer = gauge->AddComponent<vyGaugeTimer>();
    timer->m_textMesh = WorldText(*gauge, "Time", {});
    view->m_vyGaugeTimer = timer;

    SceneObject* statusUI = PixelSpace(*usable, "Buttons");
    view->m_statusDeleteObject =
        Button(*statusUI, "RemoveButton", "btn_cancel", {70, 40, 0}, 60, 60, view, "onClickRemove");
    view->m_adObject = Button(*statusUI, "AdButton", "icon_ad", {-70, 40, 0}, 60, 60, view, "onClickAD");
    view->m_statusSeedObject =
        Button(*statusUI, "SeedButton", "btn_ok", {0, 0, 0}, 150, 80, view, "onClickSeed");
    // The fruit and both harvest buttons hang below this object, so one switch shows or hides them
    // together. It lies inside "Usable" and so disappears with it as well.
    SceneObject* complete = WorldChild(*usable, "Complete");
    view->m_statusCompleteObject = complete;
    view->m_statusCompleteSprite =
        WorldSprite(*complete, "Fruit", "Ingame/Farm/farm_strawberry_complete", {0, 0.5f, 0});
    SceneObject* completeUI = PixelSpace(*complete, "Buttons");
    Button(*completeUI, "HarvestButton", "btn_ok", {-60, -40, 0}, 110, 60, view, "onClickComplete");
    Button(*completeUI, "HarvestAdButton", "icon_ad", {60, -40, 0}, 110, 60, view, "onClickCompleteAD");

    // The effects hang from the field itself and not from "Lock" or "Usable", so changing between
    // those two does not cut off a running effect.
    view->m_buyEffectAnim = Effect(*obj, "BuyEffect", "Farm/BuyEffect");
    view->m_removeEffectAnim = Effect(*obj, "RemoveEffect", "Farm/RemoveEffect");
    view->m_gainEffectAnim = Effect(*obj, "GainEffect", "Farm/GainEffect");

    SceneObject* rewardUI = PixelSpace(*obj, "Reward", {0, 0.6f, 0});
    platform::UILabel* reward = Label(*rewardUI, "Value", {}, 36, 8);
    // The text starts hidden and both tweens start disabled, so showing a reward takes activating
    // this object and enabling the tweens.
    reward->sceneObject()->SetActive(false);
    view->m_rewardValueLabel = reward;
    auto* rise = reward->sceneObject()->AddComponent<platform::TweenPosition>();
    rise->from({0, 0, 0});
    // The rise is in pixels: 60 at a scale of 0.01 moves the text up 0.6 world units, from 0.6 to
    // 1.2 above the field's origin.
    rise->to({0, 60, 0});
    rise->duration(0.8f);
    rise->enabled(false);
    view->m_rewardValueTweenPosition = rise;
    auto* fade = reward->sceneObject()->AddComponent<platform::TweenAlpha>();
    fade->from(1);
    fade->to(0);
    // Same length as the rise, so when the two start together the text is gone as it reaches the
    // top.
    fade->duration(0.8f);
    fade->enabled(false);
    view->m_rewardValueTweenAlpha = fade;
    return view;
}

// Unlike the popup builders this one gets no root and creates its own top-level objects.
void BuildFarmScene() {
    SceneObject* cam = SceneObject::Create("MainCamera");
    cam->tag("MainCamera");
    cam->transform()->position({0, 0, -10});
    // The orthographic size is half the view height, so the view is 6.4 world units high, which
    // matches 640 pixels at the scale of 0.01.
    cam->AddComponent<platform::Camera>()->orthographicSize(3.2f);

    SceneObject* farm = SceneObject::Create("Farm");
    auto* layer = farm->AddComponent<FarmGameLayer>();
    WorldSprite(*farm, "Background", "Ingame/Farm/farm_bg");
    SceneObject* strip = WorldChild(*farm, "Fields");
    // The background is a sibling of the strip and not its child, so dragging the strip leaves it
    // in place.
    strip->AddComponent<FarmDragObject>();
    // Fields are appended in index order, so the position in m_fieldObjcets matches the number in
    // the object's name and its place on the strip.
    for (int i = 0; i < kFields; ++i) layer->m_fieldObjcets.emplace_back(Field(*strip, i));

    // The UI root has to exist before the controls are built, since they hang below its camera.
    UIManager* manager = SceneUIRoot();
    SceneObject* camObj = manager->uiCamera->sceneObject();
    SceneObject* uiObj = Child(*camObj, "FarmUI");
    auto* ui = uiObj->AddComponent<FarmGameUI>();
    Button(*uiObj, "BackButton", "btn_back", {-520, 270, 0}, 90, 90, ui, "onClickBack");
    Button(*uiObj, "LeaderboardButton", "icon_ranking_google", {520, 270, 0}, 80, 80, ui,
           "onClickLeaderboard");
    Button(*uiObj, "Character", "angel", {-480, -220, 0}, 140, 160, ui, "onClickCharacter");
    SceneObject* tip = Child(*uiObj, "Tip", {-300, -140, 0});
    Sprite(*tip, "toast_bg", 300, 90, 5);
    Label(*tip, "Text", {}, 20, 6)->text("Plant seeds and harvest fruit for your baskets!");
    ui->m_tipObject = tip;

    SceneObject* counters = Child(*uiObj, "Stock", {0, 270, 0});
    auto* counting = counters->AddComponent<MaterialCountingUI>();
    // Counters run from x = -300 to 300 in steps of 100. Names count from 1 but m_valueLabels from
    // 0, so "Material1" is label 0.
    for (int i = 0; i < kCountedMaterials; ++i) {
        SceneObject* cell = Child(*counters, "Material" + std::to_string(i + 1), {(i - 3) * 100.0f, 0, 0});
        Sprite(*cell, "farm_strawberry_complete", 40, 40, 3);
        counting->m_valueLabels.emplace_back(Label(*cell, "Count", {30, 0, 0}, 20, 4));
    }
    platform::World& world = platform::World::current();
    // The alert is optional: if its template is not registered, the scene is built without it.
    if (world.HasTemplate(kAlertTemplatePath)) world.Instantiate(kAlertTemplatePath, camObj->transform());
}

SelectSeedObject* SeedEntry(SceneObject& box, int index) {
    // The remainder picks the column and the comparison the row. Index 4 gives 4 % 3 - 1 = 0, so x
    // = 0, and y = -120 in the lower row.
    SceneObject* obj = Child(box, "Seed" + std::to_string(index),
                             {(index % 3 - 1) * 220.0f, index < 3 ? 60.0f : -120.0f, 0});
    auto* entry = obj->AddComponent<SelectSeedObject>();
    entry->m_iconSprite = Sprite(*Child(*obj, "Icon", {0, 40, 0}), "farm_strawberry_complete", 90, 90, 4);
    entry->m_textLabel = Label(*obj, "Name", {0, -20, 0}, 20, 4);
    entry->m_button =
        PriceLooks(*Button(*obj, "PriceButton", "btn_ok", {0, -65, 0}, 150, 48, entry, "onClickPurchase"));
    SceneObject* lock = Child(*obj, "Lock");
    // The cover is 180 square. The rows are also 180 apart, so covers above one another meet
    // exactly at y = -30, and a taller one would overlap its neighbour.
    Sprite(*lock, "popup_bg", 180, 180, 6);
    entry->m_lockObject = lock;
    return entry;
}

void BuildSelectSeedPopup(SceneObject& root) {
    auto* popup = root.AddComponent<SelectSeedPopup>();
    SceneObject* box = PopupFrame(root, *popup, 760, 480);
    // Entries are appended in index order, the upper row first.
    for (int i = 0; i < kSeedEntries; ++i) popup->m_objects.emplace_back(SeedEntry(*box, i));
    Button(*box, "CloseButton", "btn_close", {350, 210, 0}, 64, 64, popup, "PlaySoundHideUI");
}

void BuildSelectSeedDetailPopup(SceneObject& root) {
    auto* popup = root.AddComponent<SelectSeedDetailPopup>();
    SceneObject* box = PopupFrame(root, *popup, 640, 420);
    popup->m_materialIconSprite =
        Sprite(*Child(*box, "Icon", {-180, 60, 0}), "farm_strawberry_complete", 120, 120, 4);
    popup->m_materialIconSubSprite =
        Sprite(*Child(*box, "SubIcon", {-120, 10, 0}), "farm_strawberry_complete", 50, 50, 5);
    popup->m_descLabel = Label(*box, "Desc", {60, 150, 0}, 24, 4);
    // Caption and value are separate labels for both time and reward, so either can be set without
    // rebuilding the other.
    popup->m_timeTextLabel = Label(*box, "TimeText", {60, 80, 0}, 20, 4);
    popup->m_timeValueLabel = Label(*box, "TimeValue", {60, 50, 0}, 22, 4);
    popup->m_rewardTextLabel = Label(*box, "RewardText", {60, 0, 0}, 20, 4);
    popup->m_rewardValueLabel = Label(*box, "RewardValue", {60, -30, 0}, 22, 4);
    popup->m_button =
        PriceLooks(*Button(*box, "BuyButton", "btn_ok", {0, -140, 0}, 200, 70, popup, "onClickPurchase"));
    // Closing goes through the popup's own OnClickCancel here, not the PlaySoundHideUI used by the
    // seed list.
    Button(*box, "CloseButton", "btn_close", {290, 180, 0}, 64, 64, popup, "OnClickCancel");
}

void BuildFarmAdPopup(SceneObject& root) {
    auto* popup = root.AddComponent<FarmAdPopup>();
    SceneObject* box = PopupFrame(root, *popup, 600, 400);
    popup->m_iconSprite = Sprite(*Child(*box, "Icon", {0, 60, 0}), "farm_strawberry_3", 120, 120, 4);
    popup->m_descLabel = Label(*box, "Desc", {0, -40, 0}, 22, 4);
    // Accepting and closing call different methods of the popup, so the two outcomes stay
    // distinct.
    Button(*box, "OkButton", "btn_ok", {0, -140, 0}, 200, 70, popup, "OnClickOK");
    Button(*box, "CloseButton", "btn_close", {270, 170, 0}, 64, 64, popup, "OnClickCancel");
}

}  // namespace

// The scene is registered under its own name, while the popups use paths made from their PopupType
// names.
void RegisterFarmLayouts(platform::World& world) {
    world.RegisterScene(std::string(kFarmScene), BuildFarmScene);
    world.RegisterTemplate(PopupPath(PopupType::SelectSeedPopup), BuildSelectSeedPopup);
    world.RegisterTemplate(PopupPath(PopupType::SelectSeedDetailPopup), BuildSelectSeedDetailPopup);
    world.RegisterTemplate(PopupPath(PopupType::FarmAdPopup), BuildFarmAdPopup);
}

}  // namespace Tollbrook::Layouts
