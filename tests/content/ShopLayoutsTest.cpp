/*
 * Drives the shop's popups the way a player meets them: a QBUser call opens one, named taps work
 * it, and the top of the popup stack tells what came next. One test follows a refused diamond
 * payment to the shop, the other a starter package purchase to its reward. Each opening and each
 * tap is followed by a second of game time before the stack is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "MetaTestScene.h"
#include "foundation/Config.h"
#include "layouts/GameStart.h"
#include "meta/RewardPopup.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIRoot.h"
#include "progression/QBUser.h"
#include "progression/ShopStorageManager.h"
#include "progression/Wealth.h"
#include "progression/tables/ShopTable.h"
#include "services/PopupUI.h"
#include "services/UIManager.h"
#include "shop/ShopDetailPopup.h"
#include "shop/ShopInducePopup.h"
#include "shop/ShopPopup.h"

namespace Tollbrook {
namespace {

// The shipped layouts, content and hooks, with a bare UI root to open the shop's popups over.
struct ShopScene : MetaTestScene {
    // Null means that no P is on top, either because the stack is empty or because another kind of
    // popup covers it. A P lower down is not found.
    template <class P>
    static P* Top() {
        const auto& stack = PopupUI::popupStack();
        return stack.empty() ? nullptr : dynamic_cast<P*>(stack.back().get());
    }
    // The name is looked up under this popup only, so "Close" can't hit another popup's button.
    // The tap may close the popup, so fetch the top again afterwards instead of reusing the old
    // pointer.
    void Tap(const PopupUI& popup, std::string_view name) {
        t.TapNamed(*popup.sceneObject()->transform(), name);
        t.RunFor(1.0);
    }
};

TEST(ShopLayouts, RefusedPaymentsOpenTheJewelOfferThenTheLackingCurrencyPopupThatLeadsToTheShop) {
    ShopScene s;
    QBUser::ShowShopInducePopup(WealthType::Diamond);
    s.t.RunFor(1.0);
    auto* offer = ShopScene::Top<ShopDetailPopup>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->popupType(), PopupType::ShopDetailPopupJewel);
    s.Tap(*offer, "Close");
    EXPECT_EQ(ShopScene::Top<ShopDetailPopup>(), nullptr);

    // The same call as before, now made after the jewel offer has been shown and closed: this time
    // it opens the ShopInducePopup.
    QBUser::ShowShopInducePopup(WealthType::Diamond);
    s.t.RunFor(1.0);
    auto* lacking = ShopScene::Top<ShopInducePopup>();
    ASSERT_NE(lacking, nullptr);
    EXPECT_FALSE(lacking->m_descLabel->text().empty());
    s.Tap(*lacking, "Shop");
    auto* shop = ShopScene::Top<ShopPopup>();
    ASSERT_NE(shop, nullptr);
    // The shop opens on the tab of the currency that was lacking.
    EXPECT_EQ(shop->tabMenu(), ShopMenuType::Diamond);
    s.Tap(*shop, "Close");
    EXPECT_FALSE(QBUser::m_shopPopup);
}

TEST(ShopLayouts, BuyingTheStarterPackageByTapGrantsAfterTheStoreApproves) {
    ShopScene s;
    const ShopData* row = ShopTable::GetData(Config::STARTER_PACK_SHOP_ID);
    ASSERT_NE(row, nullptr);
    QBUser::ShowShopPackagePopup(row, false);
    s.t.RunFor(1.0);
    auto* popup = ShopScene::Top<ShopDetailPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_gird->m_grid->transform()->childCount(), 3);
    EXPECT_FALSE(popup->m_confirmButtonObject->activeSelf());
    // Read before the tap because the test checks the gain, 5000 gold, and not a fixed total.
    const int64_t gold = Wealth::Instance()->Gold();
    s.Tap(*popup, "Buy");
    EXPECT_EQ(Wealth::Instance()->Gold(), gold + 5000);
    // Once bought, the row no longer counts as valid in the shop storage.
    EXPECT_FALSE(ShopStorageManager::Instance()->Valid(row));
    auto* reward = ShopScene::Top<RewardPopup>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(ShopScene::Top<ShopDetailPopup>(), nullptr);
}

}  // namespace
}  // namespace Tollbrook
