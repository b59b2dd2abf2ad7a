/*
 * Builds the booster purchase popup, a row of four booster cells in a frame, and registers it by
 * path. The popup builder makes the cells through a helper that wires a cell's parts to its
 * BoosterPurchaseCell, and the purchase buttons get their switchable look from a second helper.
 * Taps on those buttons go to the cell, while the close button reports to the popup.
 */
#include <string>
#include <string_view>

#include "layouts/LayoutParts.h"
#include "layouts/Layouts.h"
#include "meta/BoosterPurchaseCell.h"
#include "meta/BoosterPurchasePopup.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/UISprite.h"
#include "progression/SkillType.h"
#include "services/PopupType.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook::Layouts {

namespace {

using platform::SceneObject;

// Kinds 0 to 3 are cast straight to SkillType, so those enum values have to stay the boosters sold
// here. The 1.5 used in placing the cells is the middle of that range.
constexpr int kKinds = 4;
constexpr float kCellStep = 200;

vyUIButton* Looks(SceneObject& button, std::string_view icon) {
    auto* looks = button.AddComponent<vyUIButton>();
    // Reads components of the finished button, so the button must exist before its looks are
    // added.
    looks->m_bgSprite = button.GetComponent<platform::UISprite>();
    looks->m_collider = button.GetComponent<platform::BoxCollider2D>();
    looks->m_normalSpriteName = "btn_ok";
    looks->m_lockSpriteName = "btn_cancel";
    looks->m_iconSprite = Sprite(*Child(button, "Icon", {-40, 0, 0}), icon, 36, 36, 7);
    looks->m_valueLabel = Label(button, "Value", {15, 0, 0}, 22, 7);
    return looks;
}

// One booster kind: frame, glow, days tag and the video and diamond buttons.
BoosterPurchaseCell* Cell(SceneObject& box, int kind) {
    // With a step of 200 the cells stand at x = -300, -100, 100 and 300; frames 170 wide leave 30
    // units between them.
    SceneObject* obj = Child(box, "Booster" + std::to_string(kind), {(kind - 1.5f) * kCellStep, 10, 0});
    auto* cell = obj->AddComponent<BoosterPurchaseCell>();
    cell->SkillType = static_cast<SkillType>(kind);
    cell->m_bgSprite = Sprite(*Child(*obj, "Frame"), BoosterPurchaseCell::kFrameOffSprite, 170, 240, 3);
    Sprite(*Child(*obj, "Icon", {0, 50, 0}), "icon_booster", 80, 80, 4);
    SceneObject* glow = Child(*obj, "Glow", {0, 50, 0});
    Sprite(*glow, "popup_bg", 110, 110, 2);
    cell->m_effectObject = glow;
    SceneObject* tag = Child(*obj, "DaysTag", {0, -10, 0});
    Sprite(*tag, "toast_bg", 120, 32, 5);
    cell->m_tagObject = tag;
    cell->m_dayLabel = Label(*tag, "Days", {}, 20, 6);
    cell->m_adButton =
        Looks(*Button(*obj, "AdButton", "btn_ok", {0, -60, 0}, 150, 48, cell, "onClickAD"), "icon_ad");
    // Possible only after Looks has returned, because it creates the value label. The diamond
    // button's label gets no text here.
    cell->m_adButton->m_valueLabel->text("FREE");
    cell->m_diaButton =
        Looks(*Button(*obj, "DiaButton", "btn_ok", {0, -112, 0}, 150, 48, cell, "onClickDia"), "icon_dia");
    return cell;
}

void BuildBoosterPurchasePopup(SceneObject& root) {
    auto* popup = root.AddComponent<BoosterPurchasePopup>();
    SceneObject* box = PopupFrame(root, *popup, 880, 460);
    popup->m_townNameLabel = Label(*box, "TownName", {0, 190, 0}, 30, 4);
    // The index in m_cells equals the numeric SkillType of the cell.
    for (int kind = 0; kind < kKinds; ++kind) popup->m_cells.emplace_back(Cell(*box, kind));
    // The popup fills this button's value (5) and binds nothing to it; here it is the close button.
    SceneObject* close = Button(*box, "Close", "btn_close", {400, 200, 0}, 64, 64, popup, "PlaySoundHideUI");
    auto* looks = close->AddComponent<vyUIButton>();
    looks->m_valueLabel = Label(*close, "Value", {0, -44, 0}, 18, 5);
    popup->m_button = looks;
}

}  // namespace

void RegisterBoosterLayouts(platform::World& world) {
    world.RegisterTemplate("QB/Popup/" + std::string(EnumName(PopupType::BoosterPurchasePopup)),
                           BuildBoosterPurchasePopup);
}

}  // namespace Tollbrook::Layouts
