#include <string>
#include <string_view>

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
#include "services/PopupType.h"
#include "services/PopupUI.h"
#include "shop/ShopDetailPopup.h"
#include "shop/ShopInducePopup.h"
#include "shop/ShopPopup.h"
#include "widgets/ScrollViewGrid.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook::Layouts {

namespace {

using platform::SceneObject;
using platform::UILabel;
using platform::Vector3;

// The package pictures, in the order of the rows' TextureIndex values.
constexpr int kPackagePictures = 2;
constexpr float kContentCellWidth = 130;

// The shop stands in with its dimming and close button until its tabs and cells exist.
void BuildShopPopup(SceneObject& root) {
    auto* popup = root.AddComponent<ShopPopup>();
    SceneObject* box = PopupFrame(root, *popup, 900, 560);
    Button(*box, "Close", "btn_close", {420, 250, 0}, 64, 64, popup, "PlaySoundHideUI");
}

void BuildShopInducePopup(SceneObject& root) {
    auto* popup = root.AddComponent<ShopInducePopup>();
    SceneObject* box = PopupFrame(root, *popup, 620, 380);
    popup->m_descLabel = Label(*box, "Desc", {0, 60, 0}, 28, 4);
    Button(*box, "Shop", "btn_ok", {-130, -110, 0}, 220, 80, popup, "onClick");
    Button(*box, "Free", "btn_ok", {130, -110, 0}, 220, 80, popup, "onClickFree");
    Button(*box, "Close", "btn_close", {280, 160, 0}, 64, 64, popup, "PlaySoundHideUI");
}

void BuildShopDetailPopup(SceneObject& root, int width) {
    auto* popup = root.AddComponent<ShopDetailPopup>();
    SceneObject* box = PopupFrame(root, *popup, width, 520);
    popup->m_bgSprtie = box->transform()->Find("Frame")->sceneObject()->GetComponent<platform::UISprite>();

    for (int i = 0; i < kPackagePictures; ++i) {
        SceneObject* picture = Child(*box, "Picture" + std::to_string(i), {0, 140, 0});
        Sprite(*picture, "popup_bg", width - 80, 160, 2);
        popup->m_textures.emplace_back(picture);
    }

    SceneObject* gridObj = Child(*box, "Contents", {-60, -10, 0});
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
    popup->m_vipRewardCell =
        Util::CreateObject<RewardCell>(vip->transform(), ObjectTemplate::FromPath(kRewardCellTemplate));

    popup->m_descLabel = Label(*box, "Limit", {0, -120, 0}, 24, 4);

    SceneObject* buy = Button(*box, "Buy", "btn_ok", {0, -190, 0}, 240, 80, popup, "onClick");
    auto* buyButton = buy->AddComponent<vyUIButton>();
    buyButton->m_bgSprite = buy->GetComponent<platform::UISprite>();
    buyButton->m_collider = buy->GetComponent<platform::BoxCollider2D>();
    buyButton->m_normalSpriteName = "btn_ok";
    buyButton->m_lockSpriteName = "btn_cancel";
    popup->m_button = buyButton;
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
