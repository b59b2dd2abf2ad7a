/*
 * Builds the upgrade popup: a grid of item icons on the left, and on the right the chosen item
 * with its stars, town tabs and upgrade rows. Builders create the objects, attach the components
 * and fill their fields, so the popup finds its parts without searching for them. The list cells
 * come from a template of their own that the popup refers to by path, while tabs and rows are
 * created in fixed numbers along with the popup. Parts that depend on the chosen item, such as
 * rows, tabs and icon layouts, start hidden.
 */
#include <functional>
#include <string>
#include <string_view>

#include "foundation/ObjectTemplate.h"
#include "layouts/LayoutParts.h"
#include "layouts/Layouts.h"
#include "meta/UpgradeCell.h"
#include "meta/UpgradeIconUI.h"
#include "meta/UpgradeListCell.h"
#include "meta/UpgradePopup.h"
#include "meta/UpgradeSelecTownButton.h"
#include "meta/UpgradeSelectTownUI.h"
#include "meta/WealthListUI.h"
#include "platform/base/Vector.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "services/PopupType.h"
#include "widgets/ScrollViewGrid.h"
#include "widgets/StarListUI.h"
#include "widgets/vyToggleButtonsB.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook::Layouts {

namespace {

using platform::SceneObject;
using platform::Vector3;

// Used both to register the cell and to refer to it from the popup's list; the two uses must name
// the same path.
constexpr std::string_view kListCellTemplate = "QB/Cell/UpgradeListCell";
// The list shows every item at once: four columns of small icons fill the left side.
constexpr int kListColumns = 4;
// Step of the icon grid in both directions. The cell's button is 88 wide, which leaves 7 units
// between neighbours.
constexpr float kListCell = 95;
// As many rows as the item with the most upgrades.
constexpr int kRows = 4;
// Number of slots and of stars in a row; one loop makes both, so the two lists have equal length.
constexpr int kStars = 5;
// One tab per town.
constexpr int kTownTabs = 7;

// A row of star sprites over their empty slots.
StarListUI* Stars(SceneObject& parent, std::string_view name, Vector3 at, int size) {
    // Slots and filled stars sit under two parents with equal grids, so star i lands on slot i.
    // The step is the size plus 2, for example 24 for stars of 22 and 30 for stars of 28.
    SceneObject* obj = Child(parent, name, at);
    auto* stars = obj->AddComponent<StarListUI>();
    SceneObject* slots = Child(*obj, "Slots");
    platform::UIGrid* slotGrid = slots->AddComponent<platform::UIGrid>();
    SceneObject* filled = Child(*obj, "Stars");
    platform::UIGrid* starGrid = filled->AddComponent<platform::UIGrid>();
    for (platform::UIGrid* grid : {slotGrid, starGrid}) {
        grid->arrangement(platform::UIGrid::Arrangement::Horizontal);
        grid->cellWidth(static_cast<float>(size + 2));
        grid->cellHeight(static_cast<float>(size));
    }
    for (int i = 0; i < kStars; ++i) {
        SceneObject* slot = Child(*slots, "Slot" + std::to_string(i));
        // The sprite names are StarListUI's own constants, so the picture a row starts with is one
        // that the component knows by name.
        Sprite(*slot, StarListUI::OFF_FILE_NAME, size, size, 6);
        stars->m_bgSprites.emplace_back(slot);
        stars->m_sprites.emplace_back(
            Sprite(*Child(*filled, "Star" + std::to_string(i)), StarListUI::ON_FILE_NAME, size, size, 7));
    }
    stars->m_grid = starGrid;
    stars->m_bgGrid = slotGrid;
    return stars;
}

// The layered icon: one layout per icon kind, all at `size`.
UpgradeIconUI* Icon(SceneObject& parent, std::string_view name, Vector3 at, int size, bool isTab) {
    // Builds six alternative pictures on the same spot, one child object per picture, and gives
    // the component the sprites it may need to change. Within a picture the depths run from back
    // at 4 through content at 5 to front at 6, so the content appears to lie inside its container.
    SceneObject* obj = Child(parent, name, at);
    auto* icon = obj->AddComponent<UpgradeIconUI>();
    icon->IsTab = isTab;
    // Content is drawn at three quarters of the icon's size to fit within the container. The
    // division is on whole numbers: 72 gives 54, and 110 gives 82, not 82.5.
    const int part = size * 3 / 4;

    SceneObject* material = Child(*obj, "Material");
    icon->m_materialBackSprite = Sprite(*Child(*material, "Back"), "upgrade_basket_back_1", size, size, 4);
    icon->m_materialContentSprite =
        Sprite(*Child(*material, "Content"), "upgrade_fruit_strawberry", part, part, 5);
    icon->m_materialFrontSprite = Sprite(*Child(*material, "Front"), "upgrade_basket_front_1", size, size, 6);

    SceneObject* straw = Child(*obj, "Straw");
    icon->m_strawBackSprite = Sprite(*Child(*straw, "Back"), "upgrade_bowl_straw_back_1", size, size, 4);
    SceneObject* straws = Child(*straw, "Straws");
    // The straws share one parent whose transform is stored, so the three can be moved as a group
    // while the bowl stays still.
    icon->m_objectTrans = straws->transform();
    // Subtracting 1 centres the three straws: at size 72 they stand at -12, 0 and 12 and are 12
    // wide, so they touch. The multiplication comes before the division, and both sides round
    // toward zero, so at size 110 the offsets are still even, at -18 and 18.
    for (int i = 0; i < 3; ++i)
        icon->m_strawSprites.emplace_back(Sprite(
            *Child(*straws, "Straw" + std::to_string(i), {static_cast<float>((i - 1) * size / 6), 0, 0}),
            "straw_pink", size / 6, part, 5));
    icon->m_strawFrontSprite = Sprite(*Child(*straw, "Front"), "upgrade_bowl_straw_front_1", size, size, 6);

    SceneObject* topping = Child(*obj, "Topping");
    icon->m_toppingBackSprite =
        Sprite(*Child(*topping, "Back"), "upgrade_bowl_topping_back_1", size, size, 4);
    // A topping can be shown as one wide piece, half as high as the other content, or as three
    // small ones. The small ones have their own parent object, so they can be switched together.
    icon->m_toppingContentSprite = Sprite(*Child(*topping, "Content"), "topping_cream", part, part / 2, 5);
    SceneObject* toppings = Child(*topping, "Toppings");
    icon->m_toppingListObject = toppings;
    // Spacing and width are both a quarter of the icon: at size 72 the pieces are 18 wide and
    // stand at -18, 0 and 18.
    for (int i = 0; i < 3; ++i)
        icon->m_toppingSprites.emplace_back(Sprite(
            *Child(*toppings, "Topping" + std::to_string(i), {static_cast<float>((i - 1) * size / 4), 0, 0}),
            "topping_cream", size / 4, size / 4, 5));
    icon->m_toppingFrontSprite =
        Sprite(*Child(*topping, "Front"), "upgrade_bowl_topping_front_1", size, size, 6);

    SceneObject* blender = Child(*obj, "Blender");
    SceneObject* blenderArt = Child(*blender, "Blenders");
    Sprite(*blenderArt, "upgrade_blender", size, size, 5);
    // Only the object is kept here, not its sprite, so the component can switch or move the
    // blender art but has no direct hold on its picture.
    icon->m_blenderObject = blenderArt;

    SceneObject* interior = Child(*obj, "Interior");
    icon->m_interiorBottomSprite = Sprite(*Child(*interior, "Bottom"), "upgrade_counter_1", size, size, 5);

    SceneObject* single = Child(*obj, "Single");
    icon->m_singleSprite = Sprite(*Child(*single, "Sprite"), "upgrade_ice", size, size, 5);

    // The order in this list becomes the order in the component's object list: material, straw,
    // topping, blender, interior, single. Code that picks a layout by index depends on it, so add
    // new kinds with care. The layouts overlap, hence they start hidden.
    for (SceneObject* layout : {material, straw, topping, blender, interior, single}) {
        layout->SetActive(false);
        icon->m_objects.emplace_back(layout);
    }
    return icon;
}

// Builds one cell of the left-hand list. The selection sprite is 92 against the button's 88, so it
// reaches 2 units past the button on every side.
void BuildListCell(SceneObject& root) {
    root.layer(SceneObject::kUILayer);
    auto* cell = root.AddComponent<UpgradeListCell>();
    Button(root, "Button", "popup_bg", {}, 88, 88, cell, "onClick");
    SceneObject* select = Child(root, "Select");
    Sprite(*select, "btn_ok", 92, 92, 2);
    select->SetActive(false);
    cell->m_selectObject = select;
    // The icon is 72 wide, smaller than the button, and its depths of 4 to 6 lie above the
    // selection sprite at 2. The last argument marks it as a tab icon.
    cell->m_upgradeIconUI = Icon(root, "Icon", {}, 72, true);
}

// A vyUIButton look over a layout button: normal and locked sprites, the collider switched with them.
vyUIButton* Looks(SceneObject& button, std::string_view normal, std::string_view locked) {
    // The object must already carry its sprite and box collider, because they are looked up here
    // and not created. Call this after both have been added.
    auto* looks = button.AddComponent<vyUIButton>();
    looks->m_bgSprite = button.GetComponent<platform::UISprite>();
    looks->m_collider = button.GetComponent<platform::BoxCollider2D>();
    looks->m_normalSpriteName = std::string(normal);
    looks->m_lockSpriteName = std::string(locked);
    return looks;
}

// Builds one upgrade row, with name and value at the left, stars and price in the middle and the
// button at the right. The row is the button's click target, so a press reaches the row it belongs
// to.
UpgradeCell* Row(SceneObject& grid, int index, platform::World& world) {
    SceneObject* obj = Child(grid, "Row" + std::to_string(index));
    auto* cell = obj->AddComponent<UpgradeCell>();
    cell->m_nameLabel = Label(*obj, "Name", {-230, 22, 0}, 22, 8);
    cell->m_valueLabel = Label(*obj, "Value", {-230, -18, 0}, 22, 8);
    cell->m_starListUI = Stars(*obj, "Stars", {-50, 22, 0}, 22);
    SceneObject* price = Child(*obj, "Price", {-10, -18, 0});
    // Two conditions guard the price: the template must be registered, and creating it must yield
    // an object. If either fails, the row is still built, but its price field is not assigned
    // here.
    if (world.HasTemplate(kWealthListTemplate))
        if (SceneObject* list = world.Instantiate(kWealthListTemplate, price->transform()))
            cell->m_wealthListUI = list->GetComponent<WealthListUI>();
    SceneObject* button = Button(*obj, "UpgradeButton", "btn_ok", {230, 0, 0}, 160, 70, cell, "onClick");
    cell->m_button = Looks(*button, "btn_ok", "btn_cancel");
    SceneObject* line = Child(*obj, "Line", {0, -48, 0});
    Sprite(*line, "toast_bg", 640, 3, 5);
    // The dividing line is stored as an object of its own, so it can be hidden for a single row,
    // such as the last one shown.
    cell->m_lineObject = line;
    // Rows start inactive, and their grid is told to leave inactive children out, so an unused row
    // takes no space.
    obj->SetActive(false);
    return cell;
}

// Takes the world as a parameter because the rows create their price lists from one of its
// templates.
void BuildUpgradePopup(SceneObject& root, platform::World& world) {
    auto* popup = root.AddComponent<UpgradePopup>();
    SceneObject* box = PopupFrame(root, *popup, 1100, 600);

    // Left: every item.
    SceneObject* listObj = Child(*box, "List", {-500, 230, 0});
    auto* list = listObj->AddComponent<ScrollViewGrid>();
    // The grid runs across and breaks after four cells: the item at index 5 stands in the second
    // column of the second row, one step of 95 right and down from the first.
    platform::UIGrid* listGrid = Child(*listObj, "Grid")->AddComponent<platform::UIGrid>();
    listGrid->arrangement(platform::UIGrid::Arrangement::Horizontal);
    listGrid->maxPerLine(kListColumns);
    listGrid->cellWidth(kListCell);
    listGrid->cellHeight(kListCell);
    list->m_grid = listGrid;
    // The cell is named by path here, in contrast to a builder passed directly, so it has to be
    // registered with the world.
    list->scrollViewItem = ObjectTemplate::FromPath(kListCellTemplate);
    popup->m_listGrid = list;

    // Right: the shown item.
    popup->m_selectUpgradeIconUI = Icon(*box, "SelectIcon", {-60, 215, 0}, 110, false);
    popup->m_selectNameLabel = Label(*box, "SelectName", {120, 250, 0}, 30, 8);
    popup->m_selectStarListUI = Stars(*box, "SelectStars", {90, 210, 0}, 28);

    SceneObject* tabsObj = Child(*box, "TownTabs", {30, 160, 0});
    auto* tabs = tabsObj->AddComponent<UpgradeSelectTownUI>();
    // The tab bar and the town component share one object, so hiding that object hides the whole
    // strip.
    auto* menu = tabsObj->AddComponent<vyToggleButtonsB>();
    for (int i = 0; i < kTownTabs; ++i) {
        // Tabs are 68 wide at a step of 72, which leaves 4 units between them; the seventh stands
        // at 432 from the strip's origin.
        SceneObject* tab = Child(*tabsObj, "Town" + std::to_string(i), {static_cast<float>(i) * 72, 0, 0});
        Sprite(*tab, "btn_ok", 68, 40, 5);
        tab->AddComponent<platform::BoxCollider2D>()->size({68, 40});
        // The sprite and the collider were added just above because this call looks them up.
        auto* looks = Looks(*tab, "btn_ok", "btn_cancel");
        // The tab bar locks every tab but the chosen one; the others must still take a tap.
        looks->m_collider = nullptr;
        // A tap goes straight to the tab bar with the tab it hit.
        const platform::Ref<vyToggleButtonsB> bar(menu);
        // The handler keeps its own references and tests both at the moment of the tap, so a tap
        // does nothing when either the bar or the tab can no longer be reached.
        const platform::Ref<vyUIButton> hit(looks);
        tab->AddComponent<platform::UIButton>()->onClick.emplace_back(std::function<void()>([bar, hit] {
            if (bar && hit) bar->onClick(hit.get());
        }));
        // The button goes to the tab bar and the town label to the town component in the same
        // pass, so index i means the same tab in both lists.
        menu->m_buttons.emplace_back(looks);
        auto* townButton = tab->AddComponent<UpgradeSelecTownButton>();
        townButton->m_label = Label(*tab, "Name", {}, 16, 6);
        tabs->m_townButtons.emplace_back(townButton);
    }
    tabs->m_townMenu = menu;
    // The strip is hidden at first and has to be activated for an item that uses it.
    tabsObj->SetActive(false);
    popup->m_upgradeSelectTownUI = tabs;

    SceneObject* bg = Child(*box, "RowsBack", {230, 110, 0});
    platform::UISprite* bgSprite = Sprite(*bg, "toast_bg", 680, kRows * UpgradePopup::kRowHeight, 2);
    // With the pivot at the top, a change of height moves only the lower edge, so the background
    // can shrink to fewer rows. It is created tall enough for all four.
    bgSprite->pivot(platform::UIPivot::Top);
    popup->m_upgradeBgSprite = bgSprite;

    SceneObject* rows = Child(*box, "Rows", {230, 60, 0});
    platform::UIGrid* rowGrid = rows->AddComponent<platform::UIGrid>();
    rowGrid->arrangement(platform::UIGrid::Arrangement::Vertical);
    // The row step is the popup's own constant, which also sizes the background above; using it in
    // both places keeps the rows and their background in proportion.
    rowGrid->cellHeight(UpgradePopup::kRowHeight);
    rowGrid->hideInactive(true);
    popup->m_upgradeCellGrid = rowGrid;
    // All four rows are made in advance and reused for whichever item is shown. An item with more
    // upgrades than that would need a larger row count.
    for (int i = 0; i < kRows; ++i) popup->m_upgradeCells.emplace_back(Row(*rows, i, world));

    Button(*box, "Close", "btn_close", {520, 270, 0}, 64, 64, popup, "PlaySoundHideUI");
}

}  // namespace

// Registered builders take only the root, so a lambda supplies the world. It asks for the current
// one when the popup is built, not when it is registered.
void RegisterUpgradeLayouts(platform::World& world) {
    world.RegisterTemplate(std::string(kListCellTemplate), BuildListCell);
    world.RegisterTemplate("QB/Popup/" + std::string(EnumName(PopupType::UpgradePopup)),
                           [](SceneObject& root) { BuildUpgradePopup(root, platform::World::current()); });
}

}  // namespace Tollbrook::Layouts
