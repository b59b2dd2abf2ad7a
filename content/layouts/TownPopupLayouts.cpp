/*
 * Builds the object trees of the two town popups in code and registers the builder functions with
 * the world under path names. A builder adds its popup component first, because the frame and the
 * buttons take that component as an argument, then adds the children and stores pointers to them
 * in the popup's fields. The small helpers build one reusable part and return its component, so
 * the caller can keep or adjust it. The layout settles only structure, positions and starting
 * visibility; the popups and cells reach the parts through the fields filled here.
 */
#include <string>
#include <string_view>

#include "foundation/ObjectTemplate.h"
#include "layouts/LayoutParts.h"
#include "layouts/Layouts.h"
#include "meta/TownQuestCell.h"
#include "meta/TownQuestPopup.h"
#include "meta/TownUpgradeCell.h"
#include "meta/TownUpgradePopup.h"
#include "meta/WealthListUI.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/base/Vector.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "services/LangPackUI.h"
#include "services/PopupType.h"
#include "widgets/ScrollViewGrid.h"
#include "widgets/StarListUI.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook::Layouts {

namespace {

using platform::SceneObject;
using platform::UILabel;
using platform::Vector3;

// A town has four interior items; each item has four levels above its first.
constexpr int kInteriorItems = 4;
constexpr int kItemStars = 4;
// Sixteen item levels make four town stars; the fifth slot leaves room for richer content.
constexpr int kTownStars = 5;
// Distance between the centres of neighbouring upgrade cards. The cards are 170 wide, so 10 units
// stay free between two of them.
constexpr float kCellSpacing = 180;
// Serves as the grid step and, less 6, as the height of the row's sprites: rows 64 high at a step
// of 70 leave a gap of 6. Changing it moves and resizes the rows together.
constexpr float kQuestCellHeight = 70;

constexpr std::string_view kEffectSkeleton = "Lobby/TownEffect/skeleton_SkeletonData";
constexpr std::string_view kCharacterSkeleton = "Lobby/TownCharacter/skeleton_SkeletonData";

// A row of star sprites over their background slots, laid out left to right.
StarListUI* StarRow(SceneObject& parent, std::string_view name, Vector3 at, int count, int size) {
    // Slots and stars hang under two separate parents, each with its own grid, so the stars can be
    // laid out apart from the slots behind them.
    SceneObject* obj = Child(parent, name, at);
    auto* stars = obj->AddComponent<StarListUI>();
    stars->SetMax(count);
    SceneObject* bgObj = Child(*obj, "Slots");
    platform::UIGrid* bgGrid = bgObj->AddComponent<platform::UIGrid>();
    SceneObject* starObj = Child(*obj, "Stars");
    platform::UIGrid* grid = starObj->AddComponent<platform::UIGrid>();
    // Both grids must get the same cell size, or star i would drift away from slot i. The step is
    // the sprite size plus 4: a size of 24 gives 28, a size of 32 gives 36.
    for (platform::UIGrid* g : {bgGrid, grid}) {
        g->arrangement(platform::UIGrid::Arrangement::Horizontal);
        g->cellWidth(static_cast<float>(size + 4));
        g->cellHeight(static_cast<float>(size));
    }
    // Index i means the same position in both lists. The background list takes the slot's object,
    // while the star list takes the sprite component itself. Depth 5 against 4 keeps a star in
    // front of its slot.
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        SceneObject* slot = Child(*bgObj, "Slot" + n);
        Sprite(*slot, "icon_star_off", size, size, 4);
        stars->m_bgSprites.emplace_back(slot);
        platform::UISprite* star = Sprite(*Child(*starObj, "Star" + n), "icon_star_on", size, size, 5);
        // A filled sprite can be drawn in part, which a plain one can't.
        star->type(platform::UISpriteType::Filled);
        stars->m_sprites.emplace_back(star);
    }
    stars->m_grid = grid;
    stars->m_bgGrid = bgGrid;
    return stars;
}

// A one-shot effect, hidden until it plays.
platform::SkeletonAnimation* Effect(SceneObject& parent, Vector3 at) {
    // The object, not the component, is switched off, so a user of the returned skeleton has to
    // activate its scene object before anything shows.
    SceneObject* obj = Child(parent, "Effect", at);
    auto* skeleton = obj->AddComponent<platform::SkeletonAnimation>();
    skeleton->skeletonDataAsset(kEffectSkeleton);
    obj->SetActive(false);
    return skeleton;
}

// A button whose look vyUIButton switches: background, collider, icon and value label.
vyUIButton* LookButton(SceneObject& parent, std::string_view name, Vector3 at, int width, int height,
                       platform::Behaviour* target, std::string_view method, std::string_view icon) {
    // Relies on the layout button already carrying a sprite and a box collider: both are fetched
    // from it below rather than added, so the new component switches the very parts the button
    // uses.
    SceneObject* b = Button(parent, name, "btn_ok", at, width, height, target, method);
    auto* button = b->AddComponent<vyUIButton>();
    button->m_bgSprite = b->GetComponent<platform::UISprite>();
    button->m_collider = b->GetComponent<platform::BoxCollider2D>();
    button->m_normalSpriteName = "btn_ok";
    button->m_lockSpriteName = "btn_cancel";
    button->m_iconSprite = Sprite(*Child(*b, "Icon", {-40, 0, 0}), icon, 36, 36, 5);
    button->m_normalIconSpriteName = std::string(icon);
    // The locked icon's name is derived from the normal one: "icon_dia" becomes "icon_dia_off". An
    // icon passed to this helper therefore needs a partner sprite with that suffix.
    button->m_lockIconSpriteName = std::string(icon) + "_off";
    button->m_valueLabel = Label(*b, "Value", {15, 0, 0}, 24, 6);
    return button;
}

// Builds one upgrade card. The index must lie between 0 and 3, because it picks the language key
// from a table of four as well as the position. Subtracting 1.5 centres the four cards on the box:
// they stand at x = -270, -90, 90 and 270.
TownUpgradeCell* UpgradeCell(SceneObject& parent, int index) {
    SceneObject* obj = Child(parent, "Item" + std::to_string(index),
                             {(static_cast<float>(index) - 1.5f) * kCellSpacing, -20, 0});
    auto* cell = obj->AddComponent<TownUpgradeCell>();
    Sprite(*obj, "popup_bg", 170, 300, 2);
    Sprite(*Child(*obj, "Icon", {0, 80, 0}), "enchant_interior_icon", 100, 100, 3);
    static constexpr std::string_view kItemKeys[kInteriorItems] = {"TownUpgradeGarland", "TownUpgradeChair",
                                                                   "TownUpgradeTable", "TownUpgradeSign"};
    cell->m_valueLabel = Label(*obj, "Name", {0, 15, 0}, 20, 4);
    // The label's text comes from a language key on its own object, so no literal text is set
    // here. The key order in the table fixes which item each index stands for.
    cell->m_valueLabel->sceneObject()->AddComponent<LangPackUI>()->key = std::string(kItemKeys[index]);
    cell->m_stars = StarRow(*obj, "Stars", {-50, -20, 0}, kItemStars, 24);
    platform::World& world = platform::World::current();
    // The price list is a template registered elsewhere. When the world doesn't have it, the card
    // is still built, but its price field is not assigned here.
    if (world.HasTemplate(kWealthListTemplate)) {
        SceneObject* price = world.Instantiate(kWealthListTemplate, obj->transform());
        // Name and position are set after instantiation, because the object comes out of the
        // template and not from the helper that normally takes both.
        price->name("Price");
        price->transform()->localPosition({0, -60, 0});
        cell->m_rewardWealthListUI = price->GetComponent<WealthListUI>();
    }
    // The card itself is the click target, so a press arrives at the cell it belongs to and needs
    // no index.
    SceneObject* b = Button(*obj, "UpgradeButton", "btn_ok", {0, -115, 0}, 140, 56, cell, "onClickUpgrade");
    auto* button = b->AddComponent<vyUIButton>();
    button->m_bgSprite = b->GetComponent<platform::UISprite>();
    button->m_collider = b->GetComponent<platform::BoxCollider2D>();
    button->m_normalSpriteName = "btn_ok";
    button->m_lockSpriteName = "btn_cancel";
    cell->m_button = button;
    cell->m_effectSkeleton = Effect(*obj, {0, 60, 0});
    return cell;
}

// Assembles the upgrade popup around an 800 by 520 frame. The parts hang under the box that the
// frame helper returns, so their coordinates are relative to that box and not to the root.
void BuildTownUpgradePopup(SceneObject& root) {
    auto* popup = root.AddComponent<TownUpgradePopup>();
    SceneObject* box = PopupFrame(root, *popup, 800, 520);
    popup->m_titleLabel = Label(*box, "Title", {0, 220, 0}, 32, 4);
    popup->m_stars = StarRow(*box, "TownStars", {-90, 175, 0}, kTownStars, 32);
    // Cells are appended in index order, so position i in the popup's list is the card built for
    // item i.
    for (int i = 0; i < kInteriorItems; ++i) popup->m_cells.emplace_back(UpgradeCell(*box, i));

    SceneObject* character = Child(*box, "Character", {-330, -200, 0});
    auto* skeleton = character->AddComponent<platform::SkeletonAnimation>();
    skeleton->skeletonDataAsset(kCharacterSkeleton);
    // Unlike the one-shot effects, the character stays active and repeats its idle animation from
    // the start.
    skeleton->AnimationName("idle");
    skeleton->loop(true);
    popup->m_characterSkeleton = skeleton;

    SceneObject* cheat = Child(*box, "Cheat", {250, -220, 0});
    auto* input = Child(*cheat, "Day")->AddComponent<platform::UIInput>();
    // The input field needs a label to show what is typed, so one is created beneath the input's
    // own object and handed over.
    input->label(Label(*input->sceneObject(), "Text", {}, 22, 6));
    popup->m_input = input;
    Button(*cheat, "SetDay", "btn_ok", {110, 0, 0}, 90, 44, popup, "onClickTempDay");
    popup->m_cheatObject = cheat;
    // The input and its button are children of this group, so one call hides both, and activating
    // the stored object brings both back.
    cheat->SetActive(false);

    Button(*box, "Close", "btn_close", {370, 230, 0}, 64, 64, popup, "PlaySoundHideUI");
}

// Builds one row of the quest list. The row is the template's root, so the UI layer is set on it
// directly, before the children are added.
void BuildTownQuestCell(SceneObject& root) {
    root.layer(SceneObject::kUILayer);
    auto* cell = root.AddComponent<TownQuestCell>();
    Sprite(root, "toast_bg", 620, static_cast<int>(kQuestCellHeight) - 6, 2);
    cell->m_textLabel = Label(root, "Text", {-120, 0, 0}, 22, 4);
    vyUIButton* button = LookButton(root, "RewardButton", {230, 0, 0}, 140, 56, cell, "onClick", "icon_dia");
    // The object for the available state has no sprite of its own, since the button's normal
    // background already shows that look. The one for the other state carries a cancel sprite of
    // the button's full size, 140 by 56, and starts hidden.
    SceneObject* on = Child(*button->sceneObject(), "On");
    button->m_onObject = on;
    SceneObject* off = Child(*button->sceneObject(), "Off");
    Sprite(*off, "btn_cancel", 140, 56, 4);
    off->SetActive(false);
    button->m_offObject = off;
    cell->m_button = button;
    cell->m_effectSkeleton = Effect(root, {230, 0, 0});
    // The helper returns its effect switched off; here it is switched on again, so in a quest row
    // the effect object is active from the beginning.
    cell->m_effectSkeleton->sceneObject()->SetActive(true);
    SceneObject* cover = Child(root, "CompleteCover");
    // Depth 7 puts the cover above the row's text at 4 and the button's icon and value at 5 and 6.
    // It has the same size as the row's background, so it covers the whole row once shown.
    Sprite(*cover, "toast_bg", 620, static_cast<int>(kQuestCellHeight) - 6, 7);
    cover->SetActive(false);
    cell->m_completeCoverObject = cover;
}

// Assembles the quest popup: a line of four record boxes on top and the scrolling quest list
// below.
void BuildTownQuestPopup(SceneObject& root) {
    auto* popup = root.AddComponent<TownQuestPopup>();
    SceneObject* box = PopupFrame(root, *popup, 760, 560);
    popup->m_townNameLabel = Label(*box, "TownName", {0, 240, 0}, 32, 4);
    // Describes one record box. The pointer to member names the popup field that receives the
    // value label, which lets a single loop fill four different fields.
    struct RecordLabel {
        std::string_view name;
        std::string_view caption;
        float x;
        platform::Ref<UILabel> TownQuestPopup::*field;
    };
    // The boxes are 160 wide and stand 180 apart, from -270 to 270, so the line is centred with
    // gaps of 20. A fifth record would need new x values as well as a new entry.
    for (const RecordLabel& r :
         {RecordLabel{"HighScore", "TownQuestHighScore", -270, &TownQuestPopup::m_highScoreLabel},
          RecordLabel{"BusinessDays", "TownQuestBusinessDays", -90, &TownQuestPopup::m_businessDaysLabel},
          RecordLabel{"TotalGuest", "TownQuestGuests", 90, &TownQuestPopup::m_totalGuestLabel},
          RecordLabel{"GainGold", "TownQuestGainGold", 270, &TownQuestPopup::m_gainGoldLabel}}) {
        SceneObject* group = Child(*box, r.name, {r.x, 180, 0});
        Sprite(*group, "toast_bg", 160, 64, 2);
        Label(*group, "Caption", {0, 14, 0}, 18, 4)->sceneObject()->AddComponent<LangPackUI>()->key =
            std::string(r.caption);
        // Only the value label is stored in the popup. The caption above it gets its text from the
        // language key and isn't kept.
        popup->*r.field = Label(*group, "Value", {0, -12, 0}, 22, 4);
    }

    SceneObject* list = Child(*box, "Quests", {0, -40, 0});
    auto* panel = list->AddComponent<platform::UIPanel>();
    // The list has a panel of its own, and the popup is told about it through this list of panels.
    popup->popupPanel.emplace_back(panel);
    auto* holder = list->AddComponent<ScrollViewGrid>();
    holder->scrollView = list->AddComponent<platform::UIScrollView>();
    // The grid is a child of the scrolling object, not a component on it, so the rows have their
    // own origin 170 above the list's centre.
    SceneObject* gridObj = Child(*list, "Grid", {0, 170, 0});
    platform::UIGrid* grid = gridObj->AddComponent<platform::UIGrid>();
    grid->arrangement(platform::UIGrid::Arrangement::Vertical);
    grid->cellWidth(640);
    grid->cellHeight(kQuestCellHeight);
    // The cells are copied while the popup sets up; lay them out before its first frame is drawn.
    grid->repositionNow(true);
    holder->m_grid = grid;
    // The holder receives the row builder wrapped as a template, from which it makes its rows. The
    // row is therefore not registered with the world under a path.
    holder->scrollViewItem = ObjectTemplate("TownQuestCell", BuildTownQuestCell);
    popup->m_grid = holder;

    Button(*box, "Close", "btn_close", {350, 250, 0}, 64, 64, popup, "PlaySoundHideUI");
}

}  // namespace

// The paths are made from the enumerator names, so renaming a popup type changes the path under
// which its layout is found.
void RegisterTownPopupLayouts(platform::World& world) {
    world.RegisterTemplate("QB/Popup/" + std::string(EnumName(PopupType::TownUpgradePopup)),
                           BuildTownUpgradePopup);
    world.RegisterTemplate("QB/Popup/" + std::string(EnumName(PopupType::TownQuestPopup)),
                           BuildTownQuestPopup);
}

}  // namespace Tollbrook::Layouts
