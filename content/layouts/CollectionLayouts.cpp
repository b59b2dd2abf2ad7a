/*
 * Builds the collection book and the guest profile popup and registers both by path. The book is a
 * frame with four tab layers, of which the recipe layer starts active, and a bar of tab buttons.
 * The layers, tab names and buttons are matched by position, so they are created in the order of
 * the Tab enum. Scrolling pages come from one template function that ties a layer component to a
 * panel, a scroll view and a grid, and hands the grid the builder of its cells. A tap on a tab
 * runs through its vyUIButton to the toggle bar.
 */
#include <string>
#include <string_view>
#include <utility>

#include "foundation/ObjectTemplate.h"
#include "layouts/LayoutParts.h"
#include "layouts/Layouts.h"
#include "meta/CollectCells.h"
#include "meta/CollectLayers.h"
#include "meta/CollectPopup.h"
#include "meta/GuestProfilePopup.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/base/Vector.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "services/PopupType.h"
#include "widgets/ScrollViewGrid.h"
#include "widgets/vyToggleButtonsB.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook::Layouts {

namespace {

using platform::SceneObject;
using platform::Vector3;

// The book's tabs in order. The shift's pause opens the recipes (tab 0) with the guest and farm tabs
// hidden; the farm's first visit opens the farm page (tab 3).
enum Tab { kRecipeTab, kCupTab, kCustomerTab, kFarmTab, kTabCount };
// Indexed by Tab, and also the source of the layer names, the tab object names and the tab
// captions. A new tab needs an entry here at the same position as in the enum.
constexpr std::string_view kTabNames[kTabCount] = {"Recipe", "Cup", "Customer", "Farm"};
// More labels than the sample's cups, so a longer table still shows on the page.
constexpr int kCupLabels = 8;
// The cells centre their parts with 0.5 for two guests and 2.5 for six decorations, half of the
// count less one, so these counts and offsets change together.
constexpr int kSpecialGuestsPerTown = 2;
constexpr int kDecosPerTown = 6;
constexpr float kStrawTilt = 35;
constexpr int kPageWidth = 380;
constexpr int kPageHeight = 420;

// Shared by the single guest cell and the pairs in the special guest cell. The object passed in
// must be the guest's own, since the background, the tap area and the button are put directly on
// it and the tap goes to the given cell.
void GuestCellParts(SceneObject& root, CollectGuestCell& cell) {
    cell.m_bgSprite = Sprite(root, "toast_bg", 110, 130, 4);
    cell.m_sprite = Sprite(*Child(root, "Icon", {0, 12, 0}), "popup_bg", 80, 80, 5);
    cell.m_nameLabel = Label(root, "Name", {0, -50, 0}, 16, 6);
    root.AddComponent<platform::BoxCollider2D>()->size({110, 130});
    root.AddComponent<platform::UIButton>()->onClick.emplace_back(&cell, "onClickInfo");
}

void BuildGuestCell(SceneObject& root) {
    root.layer(SceneObject::kUILayer);
    GuestCellParts(root, *root.AddComponent<CollectGuestCell>());
}

void BuildSpecialGuestCell(SceneObject& root) {
    root.layer(SceneObject::kUILayer);
    auto* cell = root.AddComponent<CollectSpecialGuestCell>();
    cell->m_townNameLabel = Label(root, "TownName", {0, 80, 0}, 20, 6);
    for (int i = 0; i < kSpecialGuestsPerTown; ++i) {
        // The two guests stand at x = -60 and 60; at 110 wide they leave 10 units between them.
        SceneObject* obj = Child(root, "Guest" + std::to_string(i), {(i - 0.5f) * 120, 0, 0});
        auto* guest = obj->AddComponent<CollectGuestCell>();
        GuestCellParts(*obj, *guest);
        cell->m_cells.emplace_back(guest);
    }
}

void BuildTownDecoCell(SceneObject& root) {
    root.layer(SceneObject::kUILayer);
    auto* cell = root.AddComponent<CollectTownDecoCell>();
    cell->m_townNameLabel = Label(root, "TownName", {0, 60, 0}, 20, 6);
    for (int i = 0; i < kDecosPerTown; ++i) {
        // Icons stand at x = -150, -90, -30, 30, 90 and 150. At 50 wide they span 350 units, which
        // fits the page width of 380.
        SceneObject* obj = Child(root, "Deco" + std::to_string(i), {(i - 2.5f) * 60, 0, 0});
        auto* detail = obj->AddComponent<CollectTownDecoDetailCell>();
        detail->m_iconSprite = Sprite(*Child(*obj, "Icon"), "popup_bg", 50, 50, 5);
        // Straws lean in the cup; the other kinds are set upright when shown.
        detail->m_iconSprite->transform()->localEulerAngles({0, 0, kStrawTilt});
        detail->m_nameLabel = Label(*obj, "Name", {0, -36, 0}, 12, 6);
        cell->m_cells.emplace_back(detail);
    }
}

// One page of a tab: a clipped, vertically scrolled panel over a grid of the layer's cells.
template <class Layer>
void BuildPage(SceneObject& tabLayer, CollectPopup& popup, std::string_view name, Vector3 at, int perLine,
               Vector3 cellSize, ObjectTemplate cell) {
    SceneObject* obj = Child(tabLayer, name, at);
    auto* layer = obj->AddComponent<Layer>();
    // The popup collects the panels in the order the pages are built: decorations, basic guests,
    // special guests.
    popup.m_scrollViews.emplace_back(obj->AddComponent<platform::UIPanel>());
    auto* holder = obj->AddComponent<ScrollViewGrid>();
    platform::UIScrollView* scroll = obj->AddComponent<platform::UIScrollView>();
    scroll->movement(platform::UIScrollView::Movement::Vertical);
    holder->scrollView = scroll;
    // Puts the centre of the first cell half a cell in from the page's top left corner. For the
    // basic guests, 120 by 140, that is x = -190 + 60 = -130 and y = 210 - 70 = 140. Cells as wide
    // as the page come out at x = 0.
    SceneObject* gridObj =
        Child(*obj, "Grid", {-kPageWidth / 2.0f + cellSize.x / 2, kPageHeight / 2.0f - cellSize.y / 2, 0});
    platform::UIGrid* grid = gridObj->AddComponent<platform::UIGrid>();
    grid->arrangement(platform::UIGrid::Arrangement::Horizontal);
    // Limits the cells in a row before the grid wraps. Three guests of 120 take 360 of the page's
    // 380 units; the wider cells use one per line.
    grid->maxPerLine(perLine);
    grid->cellWidth(cellSize.x);
    grid->cellHeight(cellSize.y);
    // Cells are copied when the page first shows; lay them out before the next frame is drawn.
    grid->repositionNow(true);
    holder->m_grid = grid;
    holder->scrollViewItem = std::move(cell);
    layer->m_grid = holder;
}

SceneObject* TabLayer(SceneObject& box, CollectPopup& popup, Tab tab) {
    SceneObject* obj = Child(box, std::string(kTabNames[tab]) + "Layer", {0, -30, 0});
    // The layer is appended, not stored at the tab's index, so calls must follow the enum order or
    // a tab would be paired with the wrong layer.
    popup.m_layers.emplace_back(obj);
    obj->SetActive(tab == kRecipeTab);
    return obj;
}

void BuildCollectPopup(SceneObject& root) {
    auto* popup = root.AddComponent<CollectPopup>();
    SceneObject* box = PopupFrame(root, *popup, 960, 580);

    SceneObject* recipes = TabLayer(*box, *popup, kRecipeTab);
    BuildPage<CollectRecipeLeftLayer>(*recipes, *popup, "Decorations", {-200, 0, 0}, 1, {380, 140, 0},
                                      ObjectTemplate("CollectTownDecoCell", BuildTownDecoCell));
    Label(*recipes, "Title", {200, 200, 0}, 26, 6)->text("DECORATIONS");

    SceneObject* cups = TabLayer(*box, *popup, kCupTab);
    // Fills two columns row by row: i / 2 is a whole-number division, so labels 0 and 1 share the
    // top row. Label 5 lands at x = 200 and y = 150 - 2 * 80 = -10.
    for (int i = 0; i < kCupLabels; ++i)
        popup->m_cupNameLabels.emplace_back(Label(*cups, "Cup" + std::to_string(i),
                                                  {(i % 2 ? 200.0f : -200.0f), 150.0f - (i / 2) * 80.0f, 0},
                                                  24, 6));

    SceneObject* customers = TabLayer(*box, *popup, kCustomerTab);
    BuildPage<CollectCustomerLeftLayer>(*customers, *popup, "BasicGuests", {-200, 0, 0}, 3, {120, 140, 0},
                                        ObjectTemplate("CollectGuestCell", BuildGuestCell));
    BuildPage<CollectCustomerRightLayer>(*customers, *popup, "SpecialGuests", {200, 0, 0}, 1, {380, 200, 0},
                                         ObjectTemplate("CollectSpecialGuestCell", BuildSpecialGuestCell));

    SceneObject* farm = TabLayer(*box, *popup, kFarmTab);
    Label(*farm, "Title", {0, 150, 0}, 30, 6)->text("FARM");

    SceneObject* tabsObj = Child(*box, "Tabs", {-330, 250, 0});
    auto* menu = tabsObj->AddComponent<vyToggleButtonsB>();
    for (int i = 0; i < kTabCount; ++i) {
        // Tabs stand 150 apart from the bar's origin and are 140 wide, which leaves 10 units
        // between them.
        SceneObject* tab =
            Child(*tabsObj, std::string(kTabNames[i]) + "Tab", {static_cast<float>(i) * 150, 0, 0});
        Sprite(*tab, "btn_ok", 140, 56, 5);
        tab->AddComponent<platform::BoxCollider2D>()->size({140, 56});
        auto* looks = tab->AddComponent<vyUIButton>();
        looks->m_bgSprite = tab->GetComponent<platform::UISprite>();
        // No collider in the looks: a tab that is not chosen shows the locked look but still takes a tap.
        looks->m_normalSpriteName = "btn_ok";
        looks->m_lockSpriteName = "btn_cancel";
        looks->m_valueLabel = Label(*tab, "Value", {}, 22, 6);
        looks->m_valueLabel->text(kTabNames[i]);
        // The tap goes first to the looks component, whose OnClick callback below passes it on to
        // the bar.
        tab->AddComponent<platform::UIButton>()->onClick.emplace_back(looks, "onClick");
        // The callback holds a Ref instead of the bare pointer and does nothing if the Ref yields
        // null.
        const platform::Ref<vyToggleButtonsB> bar(menu);
        looks->OnClick = [bar](vyUIButton* b) {
            if (vyToggleButtonsB* m = bar.get()) m->onClick(b);
        };
        menu->m_buttons.emplace_back(looks);
        // These two tabs are also kept as objects, so the popup can hide them as a whole when the
        // book is opened from a shift's pause.
        if (i == kCustomerTab) popup->m_customerButtonObject = tab;
        if (i == kFarmTab) popup->m_farmButtonObject = tab;
    }
    popup->m_menu = menu;

    Button(*box, "CloseButton", "btn_close", {450, 260, 0}, 64, 64, popup, "PlaySoundHideUI");
}

void BuildGuestProfilePopup(SceneObject& root) {
    auto* popup = root.AddComponent<GuestProfilePopup>();
    SceneObject* box = PopupFrame(root, *popup, 720, 460);
    popup->m_nameLabel = Label(*box, "Name", {120, 160, 0}, 30, 4);
    popup->m_normalGuestDescLabel = Label(*box, "Desc", {120, 40, 0}, 20, 4);
    SceneObject* figure = Child(*box, "Figure", {-180, -120, 0});
    popup->m_skeleton = figure->AddComponent<platform::SkeletonAnimation>();
    // This container sits at (120, 0) and its description at (0, 40) inside it, which is the spot
    // of the normal description, (120, 40). The two texts would overlap if shown together, so the
    // special part starts hidden.
    SceneObject* special = Child(*box, "Special", {120, 0, 0});
    popup->m_specialDescLabel = Label(*special, "Desc", {0, 40, 0}, 20, 4);
    popup->m_specialTownLabel = Label(*special, "Town", {0, -80, 0}, 22, 4);
    special->SetActive(false);
    popup->m_specialObject = special;
    SceneObject* boss = Child(*box, "Boss", {-180, 150, 0});
    Sprite(*boss, "icon_badge", 60, 60, 5);
    boss->SetActive(false);
    popup->m_bossObject = boss;
    Button(*box, "CloseButton", "btn_close", {330, 200, 0}, 64, 64, popup, "PlaySoundHideUI");
}

}  // namespace

// Registers the two popups alone; the cell builders reach their grids through BuildPage.
void RegisterCollectionLayouts(platform::World& world) {
    world.RegisterTemplate("QB/Popup/" + std::string(EnumName(PopupType::CollectPopup)), BuildCollectPopup);
    world.RegisterTemplate("QB/Popup/" + std::string(EnumName(PopupType::GuestProfilePopup)),
                           BuildGuestProfilePopup);
}

}  // namespace Tollbrook::Layouts
