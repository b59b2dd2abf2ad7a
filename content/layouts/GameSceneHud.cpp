/*
 * Builds the screen-space UI of a shift: the HUD, the candy alerts, the floating gold amounts, the
 * tutorial and the toast, plus the coins that fly in the game scene. BuildUI has to run before
 * BuildCoins, because it returns the gold icon's transform that each coin cell stores as its
 * target. The HUD, alerts, amounts and blocker each sit on their own panel, whose depth decides
 * what lies over what. Pooled pieces, warnings and effects are created up front and left inactive,
 * with their tweens disabled until they are played.
 */
#include <array>
#include <string>
#include <string_view>

#include "layouts/GameSceneParts.h"
#include "layouts/LayoutParts.h"
#include "layouts/Layouts.h"
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/UITweener.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "services/UIManager.h"
#include "shift/CandyAlertManager.h"
#include "shift/CandyAlertObject.h"
#include "shift/CoinEffectManager.h"
#include "shift/GameUI.h"
#include "shift/GameWealthEffectManager.h"
#include "shift/GameWealthEffectObject.h"
#include "shift/IngameCoinEffect.h"
#include "shift/IngameQuestCell.h"
#include "widgets/AlignTools.h"
#include "widgets/vyLabelRollingB.h"
#include "widgets/vyUIGaugeTimer.h"

namespace Tollbrook::Layouts::GameScene {

namespace {

using platform::SceneObject;
using platform::UILabel;
using platform::UIPivot;
using platform::Vector3;

// UI depths of the bands (panels): the HUD, the candy alerts and the blocker (the tutorial overlay sits
// between the alerts and the blocker).
constexpr int kHudDepth = 10;
// Shared by the candy alerts and the floating gold amounts, so neither band is set above the other
// by depth.
constexpr int kAlertDepth = 20;
constexpr int kBlockerDepth = 60;
constexpr int kQuestCells = 3;
// Cells stand 80 apart and are 72 wide, leaving 8 between them. Both arrays take their length from
// kQuestCells, so a larger count without new positions would put the extra cells at x 0.
constexpr std::array<float, kQuestCells> kQuestX = {-330, -250, -170};
constexpr int kBoosters = 4;
constexpr std::array<float, kBoosters> kBoosterX = {190, 236, 282, 328};
constexpr int kCandyAlerts = 4;
constexpr int kCoinCells = 8;

// Depth and sorting order get the same number, so the two ways of ordering panels cannot disagree.
platform::UIPanel* Band(SceneObject& obj, int depth) {
    auto* panel = obj.AddComponent<platform::UIPanel>();
    panel->depth(depth);
    panel->sortingOrder(depth);
    return panel;
}

UILabel* Label(SceneObject& parent, std::string_view name, Vector3 at, int fontSize,
               UIPivot pivot = UIPivot::Center) {
    SceneObject* obj = Child(parent, name, at);
    auto* label = obj->AddComponent<UILabel>();
    label->pivot(pivot);
    label->fontSize(fontSize);
    // The label's size follows its text, so the pivot decides which way it grows: left-pivoted
    // labels keep their left edge and extend right, centred ones grow both ways.
    label->overflowMethod(platform::UILabelOverflow::ResizeFreely);
    label->depth(4);
    return label;
}

// The clock: the main bar and the warning bar ahead of it, which shows once little time is left.
vyUIGaugeTimer* Clock(SceneObject& hud) {
    SceneObject* obj = Child(hud, "Timer", {0, 296, 0});
    Sprite(*Child(*obj, "Frame"), "toast_bg", 308, 30, 1);
    auto* timer = obj->AddComponent<vyUIGaugeTimer>();
    auto bar = [&](std::string_view name, std::string_view sprite, int depth) {
        SceneObject* barObj = Child(*obj, name, {-150, 0, 0});
        platform::UISprite* fill = Sprite(*barObj, sprite, 300, 22, depth);
        // The left pivot holds the left edge still, so as the value changes only the right end
        // moves.
        fill->pivot(UIPivot::Left);
        auto* progress = barObj->AddComponent<platform::UIProgressBar>();
        progress->foregroundWidget(fill);
        return progress;
    };
    // At depth 2 this bar lies under the main bar at 3 and over the frame at 1, so wherever the
    // two bars overlap the main one covers it.
    timer->m_otherProgressBar = bar("Warning", "frame_result_icon_off", 2);
    timer->m_otherProgressBar->sceneObject()->SetActive(false);
    timer->m_progressBar = bar("Bar", "frame_result_icon_on", 3);
    return timer;
}

void QuestCells(SceneObject& hud, GameUI& ui) {
    // The satisfaction and waste cells keep these texts; the guest-count cell is written at the start.
    constexpr std::array<std::string_view, kQuestCells> kTexts = {"", "OK", "OK"};
    for (int i = 0; i < kQuestCells; ++i) {
        SceneObject* obj = Child(hud, "Quest" + std::to_string(i), {kQuestX[i], 286, 0});
        Sprite(*obj, "frame_result_icon_off", 72, 34, 1);
        auto* cell = obj->AddComponent<IngameQuestCell>();
        cell->m_valueLabel = Label(*obj, "Value", {}, 18);
        // Texts go by index, in the order guest count, satisfaction, waste. That order also fixes
        // the meaning of each entry in m_cells.
        cell->m_valueLabel->text(kTexts[i]);
        SceneObject* fail = Child(*obj, "Fail");
        // Depth 5 puts the failure mark over the value text, which Label sets to 4.
        Sprite(*fail, "btn_close", 30, 30, 5);
        cell->m_failObject = fail;
        fail->SetActive(false);
        ui.m_cells.emplace_back(cell);
    }
}

void Boosters(SceneObject& hud, GameUI& ui) {
    for (int i = 0; i < kBoosters; ++i) {
        SceneObject* obj = Child(hud, "Booster" + std::to_string(i), {kBoosterX[i], 292, 0});
        // Icon i and glow i are added in the same pass, so one booster index serves both lists.
        // The glow is 48 wide behind a 40 wide icon and shows as a rim of 4 on each side.
        ui.m_boosterIconSprites.emplace_back(Sprite(*obj, GameUI::kBoosterOffSprite, 40, 40, 2));
        SceneObject* glow = Child(*obj, "Effect");
        Sprite(*glow, GameUI::kBoosterOnSprite, 48, 48, 1);
        glow->SetActive(false);
        ui.m_boosterEffects.emplace_back(glow);
    }
}

// A full-screen invisible layer-5 collider: while it shows no press reaches a station.
SceneObject* Blocker(SceneObject& parent) {
    SceneObject* obj = Child(parent, "TouchArea");
    // A band of its own at 60 puts the blocker over the HUD at 10, so the pause button lies
    // beneath it as well.
    Band(*obj, kBlockerDepth);
    auto* cover = obj->AddComponent<platform::UITexture>();
    // The cover and the collider below use the same two constants; keep them equal, or part of the
    // screen would still accept presses.
    cover->SetDimensions(kCoverWidth, kCoverHeight);
    cover->color({0, 0, 0, 0});
    obj->AddComponent<platform::BoxCollider2D>()->size({kCoverWidth, kCoverHeight});
    obj->SetActive(false);
    return obj;
}

platform::Transform* Hud(SceneObject& root) {
    SceneObject* hud = Child(root, "HUD");
    Band(*hud, kHudDepth);
    auto* ui = hud->AddComponent<GameUI>();
    ui->m_townNameLabel = Label(*hud, "TownName", {-548, 300, 0}, 24, UIPivot::Left);
    ui->m_dayLabel = Label(*hud, "Day", {-548, 272, 0}, 20, UIPivot::Left);
    QuestCells(*hud, *ui);
    ui->m_timer = Clock(*hud);
    SceneObject* closed = Child(*hud, "Closed", {0, 262, 0});
    Sprite(*closed, "toast_bg", 160, 32, 5);
    Label(*closed, "Text", {}, 20)->text("CLOSED");
    closed->SetActive(false);
    ui->m_timerClosedObject = closed;
    Boosters(*hud, *ui);

    SceneObject* goldIcon = Child(*hud, "GoldIcon", {392, 292, 0});
    Sprite(*goldIcon, "icon_gold", 36, 36, 2);
    SceneObject* gold = Child(*hud, "Gold", {480, 292, 0});
    auto* rolling = gold->AddComponent<vyLabelRollingB>();
    // The label sits on the same object as the component that rolls it, and other code should set
    // gold through that component rather than write to the label.
    rolling->m_label = gold->AddComponent<UILabel>();
    rolling->m_label->fontSize(24);
    rolling->m_label->depth(4);
    // Groups thousands and keeps at least one digit: 12345 shows as 12,345 and 0 as 0.
    rolling->StringFormat = "{0:#,##0}";
    rolling->Speed = 2;
    ui->m_goldValueLabel = rolling;

    // The only HUD collider: the press goes to the pause.
    SceneObject* pause = Child(*hud, "PauseButton", {532, 286, 0});
    Sprite(*pause, "btn_cancel", 64, 64, 3);
    pause->AddComponent<platform::BoxCollider2D>()->size({64, 64});
    // The press is delivered by method name, so onClickPause on GameUI and this string must change
    // together.
    pause->AddComponent<platform::UIButton>()->onClick.emplace_back(ui, "onClickPause");

    // Hung under the root and not the HUD, so it can be switched on and off without touching the
    // HUD's own objects.
    ui->m_touchAreaObject = Blocker(root);
    ui->m_timeDebugLabel = Label(*hud, "TimeDebug", {-548, 230, 0}, 16, UIPivot::Left);
    ui->m_timeDebugLabel2 = Label(*hud, "TimeDebug2", {-548, 205, 0}, 16, UIPivot::Left);
    ui->m_timeDebugLabel->sceneObject()->SetActive(false);
    ui->m_timeDebugLabel2->sceneObject()->SetActive(false);
    return goldIcon->transform();
}

void CandyAlerts(SceneObject& root) {
    SceneObject* obj = Child(root, "CandyAlertManager");
    Band(*obj, kAlertDepth);
    auto* manager = obj->AddComponent<CandyAlertManager>();
    for (int i = 0; i < kCandyAlerts; ++i) {
        SceneObject* alertObj = Child(*obj, "CandyAlert" + std::to_string(i));
        auto* alert = alertObj->AddComponent<CandyAlertObject>();
        // Marks the alert as free; a pool that looks for idle entries by status would pass over it
        // otherwise.
        alert->Status = CommonStatus::Cache;
        SceneObject* line = Child(*alertObj, "Line");
        alert->m_timeValue = line->AddComponent<UILabel>();
        alert->m_timeValue->fontSize(24);
        alert->m_timeValue->depth(2);
        // The tweens act on the child line, so the alert object keeps its own position while the
        // text rises.
        auto* rise = line->AddComponent<platform::TweenPosition>();
        rise->enabled(false);
        rise->from({0, 0, 0});
        rise->to({0, 40, 0});
        rise->duration(1.0f);
        // Only the rise reports the end. The fade waits 0.5 seconds and runs for 0.5, finishing
        // together with the rise at 1.0; a longer fade would be cut off when Hide runs.
        rise->AddOnFinished(platform::Ref<platform::Behaviour>(alert), "Hide");
        alert->m_tweenPosition = rise;
        auto* fade = line->AddComponent<platform::TweenAlpha>();
        fade->enabled(false);
        fade->from(1);
        fade->to(0);
        fade->delay(0.5f);
        fade->duration(0.5f);
        alert->m_tweenAlphas.emplace_back(fade);
        alertObj->SetActive(false);
        manager->m_objects.emplace_back(alert);
    }
}

// One floating amount: coin icon and amount, rising 20 UI units in 0.8 s while it fades.
void BuildWealthAmount(SceneObject& root) {
    // This root is handed in by the template system and not made by Child, so its layer is set
    // explicitly.
    root.layer(SceneObject::kUILayer);
    auto* item = root.AddComponent<GameWealthEffectObject>();
    item->m_alignTools = root.AddComponent<AlignTools>();
    item->m_sprite = Sprite(*Child(root, "Icon", {-20, 0, 0}), "icon_gold", 24, 24, 2);
    item->m_label = Label(root, "Amount", {10, 0, 0}, 22, UIPivot::Left);
    auto* rise = root.AddComponent<platform::TweenPosition>();
    rise->enabled(false);
    // Unlike the candy alert's rise, this one has no start or end set here; both must be given for
    // each showing before the tween is enabled. Its duration matches the fade's, so the amount is
    // fully transparent when Hide is called.
    rise->duration(0.8f);
    rise->AddOnFinished(platform::Ref<platform::Behaviour>(item), "Hide");
    auto* fade = root.AddComponent<platform::TweenAlpha>();
    fade->enabled(false);
    fade->from(1);
    fade->to(0);
    fade->duration(0.8f);
    item->m_tweenPosition = rise;
    item->m_tweener = {rise, fade};
    root.SetActive(false);
}

void WealthEffects(SceneObject& root) {
    SceneObject* obj = Child(root, "GameWealthEffectManager");
    Band(*obj, kAlertDepth);
    auto* manager = obj->AddComponent<GameWealthEffectManager>();
    manager->m_parent = obj->transform();
    // The manager receives a template with its build function, in contrast to the candy alerts,
    // whose four objects are made in advance.
    manager->m_itemObject = ObjectTemplate("GameWealthEffectObject", BuildWealthAmount);
}

}  // namespace

platform::Transform* BuildUI() {
    UIManager* manager = SceneUIRoot();
    SceneObject* root = manager->sceneObject();
    SceneObject* camObj = manager->uiCamera->sceneObject();

    platform::Transform* goldIcon = Hud(*root);
    CandyAlerts(*root);
    WealthEffects(*root);
    BuildTutorial(*root);
    // The toast lives under the popup parent like the popups.
    platform::World& world = platform::World::current();
    // The toast is optional: when no template is registered under this path the step is skipped
    // and the rest of the UI still works.
    if (world.HasTemplate(kAlertTemplatePath)) world.Instantiate(kAlertTemplatePath, camObj->transform());
    return goldIcon;
}

void BuildCoins(SceneObject& game, platform::Transform* goldIcon) {
    SceneObject* obj = Local(game, "Coins");
    auto* manager = obj->AddComponent<CoinEffectManager>();
    // Eight coins are made in advance, which is how many can be in flight at once from this list.
    for (int i = 0; i < kCoinCells; ++i) {
        SceneObject* cellObj = Local(*obj, "IngameCoinEffect" + std::to_string(i));
        Picture(*cellObj, "Ingame/Coin/coin_gold", kCoinCellOrder);
        auto* cell = cellObj->AddComponent<IngameCoinEffect>();
        // Stores the icon's transform and not a copied position, so a coin can read where the icon
        // is at the time it flies. The pointer is not checked here, so pass the value BuildUI
        // returned.
        cell->m_goldTrans = goldIcon;
        cellObj->SetActive(false);
        manager->m_effectCells.emplace_back(cell);
    }
}

}  // namespace Tollbrook::Layouts::GameScene
