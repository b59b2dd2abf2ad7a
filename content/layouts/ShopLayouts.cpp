/*
 * Builds the shop popup with its tabs and cells, the popup that leads players to the shop, and the
 * package detail popup in two widths. The shop popup gets one layer per tab, and each layer holds
 * a scrolling grid plus a template from which its cells are made later. Layers and tab buttons are
 * added in the same order, which ties a tab to its list. Cell kinds share BaseCell and add their
 * own parts after it. The detail popup works out its edge positions from the width given at
 * registration.
 */
#include <string>
#include <string_view>
#include <utility>

#include "foundation/ObjectTemplate.h"
#include "foundation/Util.h"
#include "layouts/LayoutParts.h"
#include "layouts/Layouts.h"
#include "meta/RewardCell.h"
#include "platform/base/Vector.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISprite.h"
#include "services/PopupType.h"
#include "services/PopupUI.h"
#include "shop/ShopDetailPopup.h"
#include "shop/ShopDiaCell.h"
#include "shop/ShopGoldCell.h"
#include "shop/ShopInducePopup.h"
#include "shop/ShopLayer.h"
#include "shop/ShopOtherCell.h"
#include "shop/ShopPackageCell.h"
#include "shop/ShopPopup.h"
#include "shop/ShopStarGemCell.h"
#include "widgets/ScrollViewGrid.h"
#include "widgets/vyToggleButtonsB.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook::Layouts {

namespace {

using platform::SceneObject;
using platform::UILabel;
using platform::Vector3;

// The package pictures, in the order of the rows' TextureIndex values.
constexpr int kPackagePictures = 2;
// Step between the reward cells in the detail popup; the shop's own cells use kCellWidth.
constexpr float kContentCellWidth = 130;

// A vyUIButton over a Button: the normal and locked looks, its collider, an icon and a value label.
vyUIButton* Looks(SceneObject& button, std::string_view normal, std::string_view locked, bool withIcon) {
    // The button object must already carry its UISprite and BoxCollider2D, because both are looked
    // up here and not created. Objects from Button are passed straight in; the tabs add the two
    // parts by hand first.
    auto* looks = button.AddComponent<vyUIButton>();
    looks->m_bgSprite = button.GetComponent<platform::UISprite>();
    looks->m_collider = button.GetComponent<platform::BoxCollider2D>();
    looks->m_normalSpriteName = std::string(normal);
    looks->m_lockSpriteName = std::string(locked);
    // With an icon at x -50 the value label moves 20 to the right to make room; without one it
    // stays centred and m_iconSprite is left as it was.
    if (withIcon) looks->m_iconSprite = Sprite(*Child(button, "Icon", {-50, 0, 0}), "icon_ad", 40, 40, 6);
    looks->m_valueLabel = Label(button, "Value", {withIcon ? 20.0f : 0.0f, 0, 0}, 24, 6);
    return looks;
}

// Grid step for the shop cells. BaseCell draws the frame 10 smaller each way, 170 by 220, which
// makes the gap between neighbours.
constexpr int kCellWidth = 180;
constexpr int kCellHeight = 230;
constexpr int kTabs = 5;

// What every cell kind shares: frame, icon, name, bonus tag and the buy button bound to `onClick`.
template <class Cell>
Cell* BaseCell(SceneObject& root, bool buttonIcon) {
    // The root is handed in from outside and not made by Child, so its layer is set here.
    root.layer(SceneObject::kUILayer);
    // The component comes first because the parts below are stored in it and the buy button needs
    // it as its target. A type used for Cell must have each field assigned here and a handler that
    // can be bound as "onClick".
    auto* cell = root.AddComponent<Cell>();
    Sprite(*Child(root, "Frame"), "toast_bg", kCellWidth - 10, kCellHeight - 10, 4);
    cell->m_iconSprite = Sprite(*Child(root, "Icon", {0, 40, 0}), "popup_bg", 100, 100, 5);
    cell->m_nameLabel = Label(root, "Name", {0, -30, 0}, 20, 6);
    SceneObject* bonus = Child(root, "Bonus", {-55, 95, 0});
    Sprite(*bonus, "popup_bg", 70, 34, 6);
    // The tag's object is stored as well as its label, so sprite and text can be shown or hidden
    // together.
    cell->m_bonusObject = bonus;
    cell->m_bonusValueLabel = Label(*bonus, "Value", {}, 18, 7);
    SceneObject* button = Button(root, "BuyButton", "btn_ok", {0, -85, 0}, 150, 52, cell, "onClick");
    cell->m_button = Looks(*button, "btn_ok", "btn_cancel", buttonIcon);
    return cell;
}

// The one cell kind that asks for an icon on its buy button. Its limit text sits under an object
// of its own, so the text can be switched off through m_limitObject.
void BuildOtherCell(SceneObject& root) {
    auto* cell = BaseCell<ShopOtherCell>(root, true);
    SceneObject* limit = Child(root, "Limit", {0, -52, 0});
    cell->m_limitObject = limit;
    cell->m_lockLabel = Label(*limit, "Text", {}, 16, 6);
}

void BuildPackageCell(SceneObject& root) {
    auto* cell = BaseCell<ShopPackageCell>(root, false);
    // Finds the frame that BaseCell has just made, by its name. This must run after BaseCell, and
    // renaming "Frame" there would break the lookup.
    cell->m_bgSprite = root.transform()->Find("Frame")->sceneObject()->GetComponent<platform::UISprite>();
    cell->m_lockLabel = Label(root, "Limit", {0, -52, 0}, 16, 6);
    Button(root, "InfoButton", "btn_ok", {65, 95, 0}, 40, 40, cell, "onClickInfo");
}

// Wraps BaseCell in the plain signature a template's build function needs, for kinds that add
// nothing of their own.
template <class Cell>
void BuildPlainCell(SceneObject& root) {
    BaseCell<Cell>(root, false);
}

// One tab's list: a clipped panel with a vertical scroll view over a grid of the tab's cells.
template <class Layer>
ShopLayer* BuildLayer(SceneObject& box, std::string_view name, ObjectTemplate cell) {
    SceneObject* obj = Child(box, name, {0, -40, 0});
    auto* layer = obj->AddComponent<Layer>();
    layer->m_panel = obj->AddComponent<platform::UIPanel>();
    auto* holder = obj->AddComponent<ScrollViewGrid>();
    platform::UIScrollView* scroll = obj->AddComponent<platform::UIScrollView>();
    scroll->movement(platform::UIScrollView::Movement::Vertical);
    holder->scrollView = scroll;
    // Five columns of 180 starting at x -360 end at 360, so a full line is centred in the box.
    SceneObject* gridObj = Child(*obj, "Grid", {-360, 130, 0});
    platform::UIGrid* grid = gridObj->AddComponent<platform::UIGrid>();
    grid->arrangement(platform::UIGrid::Arrangement::Horizontal);
    // A sixth cell starts a new line, 230 below the first.
    grid->maxPerLine(5);
    grid->cellWidth(kCellWidth);
    grid->cellHeight(kCellHeight);
    // Cells are copied when the tab first shows; lay them out before the next frame is drawn.
    grid->repositionNow(true);
    holder->m_grid = grid;
    // The template is stored, not used: no cell exists yet when this function returns.
    holder->scrollViewItem = std::move(cell);
    layer->m_gird = holder;
    // Each list starts hidden, so the five layers, which share one place, don't draw over each
    // other before one is chosen.
    obj->SetActive(false);
    return layer;
}

void BuildShopPopup(SceneObject& root) {
    auto* popup = root.AddComponent<ShopPopup>();
    SceneObject* box = PopupFrame(root, *popup, 960, 580);

    // The order of these five additions must match kTabNames below: index 2, for example, is the
    // StarGem layer and the StarGem tab. A new tab needs an entry in both places and a higher
    // kTabs.
    popup->m_layers.emplace_back(
        BuildLayer<ShopOtherLayer>(*box, "OtherLayer", ObjectTemplate("ShopOtherCell", BuildOtherCell)));
    popup->m_layers.emplace_back(BuildLayer<ShopPackageLayer>(
        *box, "PackageLayer", ObjectTemplate("ShopPackageCell", BuildPackageCell)));
    popup->m_layers.emplace_back(BuildLayer<ShopStarGemLayer>(
        *box, "StarGemLayer", ObjectTemplate("ShopStarGemCell", BuildPlainCell<ShopStarGemCell>)));
    popup->m_layers.emplace_back(BuildLayer<ShopDiaLayer>(
        *box, "DiaLayer", ObjectTemplate("ShopDiaCell", BuildPlainCell<ShopDiaCell>)));
    popup->m_layers.emplace_back(BuildLayer<ShopGoldLayer>(
        *box, "GoldLayer", ObjectTemplate("ShopGoldCell", BuildPlainCell<ShopGoldCell>)));

    // The tab bar, in ShopMenuType order.
    SceneObject* tabsObj = Child(*box, "Tabs", {-320, 240, 0});
    auto* menu = tabsObj->AddComponent<vyToggleButtonsB>();
    constexpr std::string_view kTabNames[kTabs] = {"Free", "Package", "StarGem", "Diamond", "Gold"};
    for (int i = 0; i < kTabs; ++i) {
        // Tabs go right in steps of 150 from the bar's origin; at 140 wide they stand 10 apart.
        SceneObject* tab =
            Child(*tabsObj, std::string(kTabNames[i]) + "Tab", {static_cast<float>(i) * 150, 0, 0});
        Sprite(*tab, "btn_ok", 140, 56, 5);
        // Added before Looks, which picks up this collider and the sprite above. The size repeats
        // the sprite's, so the whole tab can be tapped.
        tab->AddComponent<platform::BoxCollider2D>()->size({140, 56});
        vyUIButton* looks = Looks(*tab, "btn_ok", "btn_cancel", false);
        looks->m_valueLabel->text(kTabNames[i]);
        // Two names differ only in case: the string "onClick" names a method of the vyUIButton,
        // while OnClick below is the callback that passes the button on to the tab bar.
        tab->AddComponent<platform::UIButton>()->onClick.emplace_back(looks, "onClick");
        // The callback holds a Ref and asks it for the bar at each click; if that gives null, the
        // click does nothing.
        const platform::Ref<vyToggleButtonsB> bar(menu);
        looks->OnClick = [bar](vyUIButton* b) {
            if (vyToggleButtonsB* m = bar.get()) m->onClick(b);
        };
        menu->m_buttons.emplace_back(looks);
    }
    popup->m_menu = menu;

    Button(*box, "Close", "btn_close", {450, 260, 0}, 64, 64, popup, "PlaySoundHideUI");
}

// A short message with two ways onward, each bound to its own handler, and a close button.
void BuildShopInducePopup(SceneObject& root) {
    auto* popup = root.AddComponent<ShopInducePopup>();
    SceneObject* box = PopupFrame(root, *popup, 620, 380);
    popup->m_descLabel = Label(*box, "Desc", {0, 60, 0}, 28, 4);
    Button(*box, "Shop", "btn_ok", {-130, -110, 0}, 220, 80, popup, "onClick");
    Button(*box, "Free", "btn_ok", {130, -110, 0}, 220, 80, popup, "onClickFree");
    Button(*box, "Close", "btn_close", {280, 160, 0}, 64, 64, popup, "PlaySoundHideUI");
}

// One layout for both detail popups. Parts near an edge are placed from width: the close button is
// at x 330 for 720 and 380 for 820, and the VIP cell at 250 and 300.
void BuildShopDetailPopup(SceneObject& root, int width) {
    auto* popup = root.AddComponent<ShopDetailPopup>();
    SceneObject* box = PopupFrame(root, *popup, width, 520);
    // Relies on PopupFrame having made a child called "Frame" with a sprite on it.
    popup->m_bgSprtie = box->transform()->Find("Frame")->sceneObject()->GetComponent<platform::UISprite>();

    for (int i = 0; i < kPackagePictures; ++i) {
        // The pictures lie on the same spot and are all left active here, so the popup has to
        // choose which one is seen. The list holds whole objects, not sprites, for that purpose.
        SceneObject* picture = Child(*box, "Picture" + std::to_string(i), {0, 140, 0});
        Sprite(*picture, "popup_bg", width - 80, 160, 2);
        popup->m_textures.emplace_back(picture);
    }

    SceneObject* gridObj = Child(*box, "Contents", {-60, -10, 0});
    // Unlike a shop tab, this holder gets no scroll view and the grid no limit per line here.
    auto* holder = gridObj->AddComponent<ScrollViewGrid>();
    platform::UIGrid* grid = gridObj->AddComponent<platform::UIGrid>();
    grid->arrangement(platform::UIGrid::Arrangement::Horizontal);
    grid->cellWidth(kContentCellWidth);
    grid->cellHeight(150);
    holder->m_grid = grid;
    holder->scrollViewItem = ObjectTemplate::FromPath(kRewardCellTemplate);
    popup->m_gird = holder;

    // A VIP guest of the package stands apart from the other contents.
    SceneObject* vip = Child(*box, "VipCell", {static_cast<float>(width) / 2 - 110, -10, 0});
    // This cell is created during the build itself, while the grid above only receives the
    // template. The reward cell template must therefore be available when the popup is built.
    popup->m_vipRewardCell =
        Util::CreateObject<RewardCell>(vip->transform(), ObjectTemplate::FromPath(kRewardCellTemplate));

    popup->m_descLabel = Label(*box, "Limit", {0, -120, 0}, 24, 4);

    SceneObject* buy = Button(*box, "Buy", "btn_ok", {0, -190, 0}, 240, 80, popup, "onClick");
    // Set up by hand and not through Looks, so no "Value" label is added to this button.
    auto* buyButton = buy->AddComponent<vyUIButton>();
    buyButton->m_bgSprite = buy->GetComponent<platform::UISprite>();
    buyButton->m_collider = buy->GetComponent<platform::BoxCollider2D>();
    buyButton->m_normalSpriteName = "btn_ok";
    buyButton->m_lockSpriteName = "btn_cancel";
    popup->m_button = buyButton;
    // Confirm has the same place and size as Buy but its own handler, so the two are alternatives
    // and should not be active together.
    popup->m_confirmButtonObject =
        Button(*box, "Confirm", "btn_ok", {0, -190, 0}, 240, 80, popup, "OnClickOK");

    SceneObject* bonus = Child(*box, "Bonus", {-static_cast<float>(width) / 2 + 70, 220, 0});
    Sprite(*bonus, "popup_bg", 110, 60, 5);
    popup->m_bonusObject = bonus;
    popup->m_bonusValueLabel = Label(*bonus, "Value", {}, 26, 6);

    Button(*box, "Close", "btn_close", {static_cast<float>(width) / 2 - 30, 230, 0}, 64, 64, popup,
           "OnClickCancel");
}

}  // namespace

// A template's build function takes only the root, so the two detail popups wrap the shared
// builder in lambdas that fix the width.
void RegisterShopLayouts(platform::World& world) {
    world.RegisterTemplate("QB/Popup/" + std::string(EnumName(PopupType::ShopPopup)), BuildShopPopup);
    world.RegisterTemplate("QB/Popup/" + std::string(EnumName(PopupType::ShopInducePopup)),
                           BuildShopInducePopup);
    world.RegisterTemplate("QB/Popup/" + std::string(EnumName(PopupType::ShopDetailPopup)),
                           [](SceneObject& root) { BuildShopDetailPopup(root, 720); });
    world.RegisterTemplate("QB/Popup/" + std::string(EnumName(PopupType::ShopDetailPopupJewel)),
                           [](SceneObject& root) { BuildShopDetailPopup(root, 820); });
}

}  // namespace Tollbrook::Layouts
