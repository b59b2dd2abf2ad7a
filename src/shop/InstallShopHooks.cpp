/*
 * Connects QBUser's shop hooks to the popups that serve them, so code that knows only QBUser can
 * open the shop, switch its tab or show a package. A refused payment takes one of two paths: the
 * jewel package offer while its counter row is valid, otherwise the lacking-currency popup. The
 * counter row and the open prompt are kept in QBUser's static fields and so outlast a single call.
 */
#include "shop/InstallShopHooks.h"

#include <functional>
#include <memory>
#include <utility>

#include "foundation/Config.h"
#include "progression/QBUser.h"
#include "progression/ShopStorageManager.h"
#include "progression/tables/ShopTable.h"
#include "services/PopupUI.h"
#include "shop/ShopDetailPopupData.h"
#include "shop/ShopInducePopupData.h"
#include "shop/ShopPopup.h"
#include "shop/ShopPopupData.h"

namespace Tollbrook {

void ShowShopInducePopup(WealthType type) {
    // Looked up again while still missing, so a table loaded later is found.
    if (!QBUser::m_shopInduceData)
        QBUser::m_shopInduceData = ShopTable::GetData(Config::SHOP_INDUCE_JEWEL_PACK_SHOP_ID);
    const ShopData* counter = QBUser::m_shopInduceData;
    ShopStorageManager* storage = ShopStorageManager::Instance();
    if (counter && storage->Valid(counter)) {
        // The offer uses one of its chances whether or not the player buys.
        storage->Purchase(counter);
        QBUser* user = QBUser::Instance();
        user->SetShopPackageInduceData(ShopTable::GetData(Config::JEWEL_PACK_SHOP_ID));
        user->ShowShopPackageInducePopup();
        return;
    }
    // The reference is set once the popup is shown and emptied by its destroy callback, so further
    // refusals in between open no second prompt.
    if (QBUser::m_shopInducePopup) return;
    PopupUI* popup =
        PopupUI::ShowPopup(PopupType::ShopInducePopup, std::make_shared<ShopInducePopupData>(type));
    // Leaving here keeps the reference empty, so the next refusal tries again.
    if (!popup) return;
    QBUser::m_shopInducePopup = popup;
    popup->onDestoryCallback = PopupAction([] { QBUser::m_shopInducePopup = {}; });
}

namespace {

PopupUI* OpenShopPopup(ShopMenuType type) {
    PopupUI* popup = PopupUI::ShowPopup(PopupType::ShopPopup, std::make_shared<ShopPopupData>(type));
    // Only a real shop is kept: a stand-in template without the class cannot switch tabs.
    return dynamic_cast<ShopPopup*>(popup);
}

void SetShopTabMenu(PopupUI& popup, ShopMenuType type) {
    if (auto* shop = dynamic_cast<ShopPopup*>(&popup)) shop->SetTabMenu(type);
}

void OpenPackagePopup(const ShopData* row, bool isOkButtonVisible, std::function<void()> onDestoryCallback) {
    if (!row) return;
    // The row picks the layout: Normal uses the plain detail popup, every other kind the jewel
    // one.
    const PopupType kind = row->ShopDetailPopupType() == ShopDetailPopupType::Normal
                               ? PopupType::ShopDetailPopup
                               : PopupType::ShopDetailPopupJewel;
    PopupUI* popup = PopupUI::ShowPopup(kind, std::make_shared<ShopDetailPopupData>(row, isOkButtonVisible));
    // An empty callback leaves the popup's own onDestoryCallback as it was.
    if (popup && onDestoryCallback) popup->onDestoryCallback = PopupAction(std::move(onDestoryCallback));
}

}  // namespace

void InstallShopHooks() {
    QBUser::Hooks& hooks = QBUser::hooks();
    hooks.showShopInducePopup = &ShowShopInducePopup;
    hooks.showShopPopup = &OpenShopPopup;
    hooks.setShopTabMenu = &SetShopTabMenu;
    hooks.showShopPackagePopup = &OpenPackagePopup;
    hooks.showPackageDetailPopup = [](const ShopData& row) { QBUser::ShowShopPackagePopup(&row, false, {}); };
}

}  // namespace Tollbrook
