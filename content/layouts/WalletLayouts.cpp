/*
 * Builds the reward popup, its cells and the currency displays in code. Each builder takes a root
 * object, adds components and child objects to it, and stores pointers to them in the fields of
 * the UI component it has added. RegisterWalletLayouts files the builders in the world under
 * string paths. The popup does not call the cell builder: it refers to the cell by path, so the
 * two are joined through the registration. PriceGroup and BarCounter build the part that repeats
 * per currency in the list and in the bar.
 */
#include <string>
#include <string_view>

#include "foundation/Util.h"
#include "layouts/LayoutParts.h"
#include "layouts/Layouts.h"
#include "meta/MainWealthUIManager.h"
#include "meta/RewardCell.h"
#include "meta/RewardPopup.h"
#include "meta/WealthListUI.h"
#include "meta/WealthUI.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/base/Vector.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "services/ParticleSystems.h"
#include "services/PopupType.h"
#include "services/PopupUI.h"
#include "widgets/AlignItem.h"
#include "widgets/AlignTools.h"
#include "widgets/ScrollViewGrid.h"
#include "widgets/vyColorRollingLabel.h"

namespace Tollbrook::Layouts {

namespace {

using platform::SceneObject;
using platform::UILabel;
using platform::Vector3;

// A reward cell's width in the popup's row; four fit the default background.
constexpr float kRewardCellWidth = 150;

void BuildRewardCell(SceneObject& root) {
    root.layer(SceneObject::kUILayer);
    auto* cell = root.AddComponent<RewardCell>();
    cell->m_centerIconSprite = Sprite(*Child(root, "CenterIcon", {0, 10, 0}), "attendance_gold", 120, 120, 6);
    SceneObject* bottom = Child(root, "BottomIcon", {0, -40, 0});
    platform::UISprite* bottomSprite = Sprite(*bottom, "attendance_gold", 120, 120, 6);
    // Guests stand on the cell's floor whatever their height.
    bottomSprite->pivot(platform::UIPivot::Bottom);
    cell->m_bottomIconSprite = bottomSprite;
    // Both icons start with the same sprite and size, so the bottom one is switched off and a
    // fresh cell shows just the centre one.
    bottom->SetActive(false);
    cell->m_valueLabel = Label(root, "Value", {0, -55, 0}, 26, 7);
}

void BuildRewardPopup(SceneObject& root) {
    auto* popup = root.AddComponent<RewardPopup>();
    SceneObject* box = PopupFrame(root, *popup, RewardPopup::DEFAULT_BG_WIDTH, 420);
    // PopupFrame returns the box rather than its background sprite, so the sprite is looked up by
    // name; renaming the Frame child there breaks this line.
    popup->m_bgSprtie = box->transform()->Find("Frame")->sceneObject()->GetComponent<platform::UISprite>();
    popup->m_descLabel = Label(*box, "Desc", {0, 140, 0}, 28, 4);

    SceneObject* gridObj = Child(*box, "Grid", {0, 10, 0});
    auto* holder = gridObj->AddComponent<ScrollViewGrid>();
    platform::UIGrid* grid = gridObj->AddComponent<platform::UIGrid>();
    grid->arrangement(platform::UIGrid::Arrangement::Horizontal);
    grid->cellWidth(kRewardCellWidth);
    grid->cellHeight(160);
    // The popup copies its cells during its first frame; the grid lays them out at that frame's end.
    grid->repositionNow(true);
    holder->m_grid = grid;
    // The cell is named by path, so kRewardCellTemplate must be registered before the popup can
    // fill its row.
    holder->scrollViewItem = ObjectTemplate::FromPath(kRewardCellTemplate);
    popup->m_gird = holder;

    SceneObject* effect = Child(*box, "Particles");
    auto* group = effect->AddComponent<ParticleSystems>();
    auto* particles = Child(*effect, "Sparkle")->AddComponent<platform::ParticleSystem>();
    particles->duration(1.5f);
    particles->burstCount(30);
    particles->startLifetime(1.2f);
    // Popups run on real time.
    particles->useUnscaledTime(true);
    group->m_particles.emplace_back(particles);
    popup->m_particles = group;

    // Both handlers are passed as method names in strings, which the compiler cannot check, so
    // renaming one in RewardPopup means changing it here too.
    Button(*box, "OK", "btn_ok", {0, -150, 0}, 240, 80, popup, "OnClickOK");
    Button(*box, "Close", "btn_close", {300, 170, 0}, 64, 64, popup, "OnClickCancel");
}

// One currency's icon and amount in a row, its group laid out by the widget.
platform::Ref<AlignTools> PriceGroup(SceneObject& parent, std::string_view name, std::string_view icon,
                                     platform::Ref<UILabel>& label) {
    SceneObject* group = Child(parent, name);
    auto* tools = group->AddComponent<AlignTools>();
    tools->defaultAlign = AlignTools::Align::Center;
    tools->margin = 6;
    SceneObject* iconObj = Child(*group, "Icon");
    Sprite(*iconObj, icon, 36, 36, 3);
    tools->AlignItems.emplace_back(iconObj->AddComponent<AlignItem>());
    // The value gets no position of its own because the group's AlignTools places it beside the
    // icon.
    UILabel* value = Label(*group, "Value", {}, 24, 4);
    auto* valueItem = value->sceneObject()->AddComponent<AlignItem>();
    valueItem->Type = AlignItem::ItemType::Label;
    tools->AlignItems.emplace_back(valueItem);
    // The return value is taken by the group, so the label goes back to the caller through the
    // reference.
    label = value;
    return tools;
}

void BuildWealthList(SceneObject& root) {
    root.layer(SceneObject::kUILayer);
    auto* list = root.AddComponent<WealthListUI>();
    platform::UIGrid* grid = root.AddComponent<platform::UIGrid>();
    grid->arrangement(platform::UIGrid::Arrangement::Horizontal);
    // With an icon 36 wide and a margin of 6, a cell of 130 leaves 130 - 36 - 6 = 88 for the
    // amount.
    grid->cellWidth(130);
    grid->cellHeight(40);
    grid->hideInactive(true);
    list->m_grid = grid;
    list->m_goldAlignTools = PriceGroup(root, "Gold", "icon_gold", list->m_goldValueLabel);
    list->m_diaAlignTools = PriceGroup(root, "Diamond", "icon_dia", list->m_diaValueLabel);
    list->m_gemAlignTools = PriceGroup(root, "StarGem", "icon_star_gem", list->m_gemValueLabel);
}

// One balance of the bar: its frame, icon, rolling counter and plus button.
vyColorRollingLabel* BarCounter(SceneObject& bar, WealthUI& ui, std::string_view name, std::string_view icon,
                                float x, std::string_view plusMethod) {
    SceneObject* slot = Child(bar, name, {x, 0, 0});
    Sprite(*slot, "toast_bg", 200, 48, 1);
    // The icon at -85 and the plus button at 85 are both 40 wide, which leaves -65 to 65 between
    // them for the value.
    Sprite(*Child(*slot, "Icon", {-85, 0, 0}), icon, 40, 40, 2);
    auto* counter = slot->AddComponent<vyColorRollingLabel>();
    counter->m_valueLabel = Label(*slot, "Value", {5, 0, 0}, 24, 3);
    counter->isColorAnimation = true;
    counter->m_animationColor = {1.0f, 0.85f, 0.2f, 1.0f};
    Button(*slot, std::string(name) + "Plus", "btn_ok", {85, 0, 0}, 40, 40, &ui, plusMethod);
    return counter;
}

void BuildWealthBar(SceneObject& root) {
    root.layer(SceneObject::kUILayer);
    auto* panel = root.AddComponent<platform::UIPanel>();
    auto* manager = root.AddComponent<MainWealthUIManager>();
    manager->m_panel = panel;
    Util::SetPanelDepth(panel, MainWealthUIManager::DEFAULT_DEPTH);
    // WealthUI has to exist before the counters, since each BarCounter call makes it the target of
    // a plus button.
    auto* ui = root.AddComponent<WealthUI>();
    // Slots 200 wide stand 230 apart, leaving a gap of 30 between neighbouring frames.
    ui->m_goldRollingLabel = BarCounter(root, *ui, "Gold", "icon_gold", -230, "onClickGoldPlus");
    ui->m_diaRollingLabel = BarCounter(root, *ui, "Dia", "icon_dia", 0, "onClickDiaPlus");
    ui->m_vipRollingLabel = BarCounter(root, *ui, "Vip", "icon_star_gem", 230, "onClickVipPlus");
}

}  // namespace

void RegisterWalletLayouts(platform::World& world) {
    world.RegisterTemplate(std::string(kRewardCellTemplate), BuildRewardCell);
    world.RegisterTemplate(std::string(kWealthListTemplate), BuildWealthList);
    world.RegisterTemplate(std::string(kWealthBarTemplate), BuildWealthBar);
    // The last part of this path comes from the enumerator's name, so renaming
    // PopupType::RewardPopup also moves the template.
    world.RegisterTemplate("QB/Popup/" + std::string(EnumName(PopupType::RewardPopup)), BuildRewardPopup);
}

}  // namespace Tollbrook::Layouts
