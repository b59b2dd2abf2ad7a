/*
 * Drives the static popup openers on QBUser and checks the outcome on the popup stack. Each test
 * builds its own ShopTestScene, which installs the shop hooks the openers work through. A prompt
 * for lacking currency first offers the jewel package, counted against a daily limit in
 * ShopStorageManager, and once that is used up it shows a ShopInducePopup whose buttons lead on to
 * the shop. Closing takes two steps, HideUI and then Settle, and the checks on cleared references
 * and destroy callbacks come after both.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopTestScene.h"
#include "platform/base/FixedClock.h"
#include "services/LangPack.h"

using namespace Tollbrook;
using Tollbrook::testing::ShopTestScene;

namespace {

TEST(ShopOpeners, SecondCallSwitchesTheOpenShopsTabAndOpensNothing) {
    ShopTestScene s;
    QBUser::ShowShopPopup(ShopMenuType::Gold);
    ShopPopup* shop = ShopTestScene::TopAs<ShopPopup>();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->tabMenu(), ShopMenuType::Gold);
    EXPECT_EQ(QBUser::m_shopPopup.get(), shop);

    // The shop from the first call is still up, so the pointer taken above stays valid and must
    // now report the new tab; a count of 1 rules out a second shop stacked over it.
    QBUser::ShowShopPopup(ShopMenuType::StarGem);
    EXPECT_EQ(ShopTestScene::Open(PopupType::ShopPopup), 1);
    EXPECT_EQ(shop->tabMenu(), ShopMenuType::StarGem);

    // Once it is gone the reference is cleared and the next call opens a new shop at its tab.
    shop->HideUI();
    // HideUI only starts the closing. The reference in m_shopPopup is checked after the animation
    // time has run.
    s.Settle();
    EXPECT_FALSE(QBUser::m_shopPopup);
    QBUser::ShowShopPopup(ShopMenuType::Diamond);
    ASSERT_NE(ShopTestScene::TopAs<ShopPopup>(), nullptr);
    EXPECT_EQ(ShopTestScene::TopAs<ShopPopup>()->tabMenu(), ShopMenuType::Diamond);
}

TEST(ShopOpeners, PackagePopupKindFollowsTheRowAndItsCallbackRunsOnDestroy) {
    ShopTestScene s;
    // A null row opens nothing, and the callback fails the test if it is ever run, so a caller
    // cannot count on it as a completion signal in this case.
    QBUser::ShowShopPackagePopup(nullptr, false, [] { FAIL() << "no popup for no row"; });
    EXPECT_EQ(ShopTestScene::Top(), nullptr);

    struct Case {
        int row;
        PopupType kind;
    };
    for (const Case& c : {Case{Config::STARTER_PACK_SHOP_ID, PopupType::ShopDetailPopup},
                          Case{Config::JEWEL_PACK_SHOP_ID, PopupType::ShopDetailPopupJewel}}) {
        SCOPED_TRACE(c.row);
        int destroyed = 0;
        // The callback holds a reference to this iteration's counter. The popup is hidden and
        // settled before the iteration ends, so the callback runs while the counter still exists.
        QBUser::ShowShopPackagePopup(ShopTestScene::Row(c.row), true, [&] { ++destroyed; });
        ShopDetailPopup* popup = ShopTestScene::TopAs<ShopDetailPopup>();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->popupType(), c.kind);
        EXPECT_EQ(popup->m_shopData, ShopTestScene::Row(c.row));
        EXPECT_TRUE(popup->isOkButtonVisible);
        // Zero here and one after the hide shows that the callback belongs to the popup's end, not
        // to its opening.
        EXPECT_EQ(destroyed, 0);
        popup->HideUI();
        s.Settle();
        EXPECT_EQ(destroyed, 1);
    }
}

TEST(ShopPrompt, JewelOfferWhileTheCounterRowAllowsThenOneLackingCurrencyPopup) {
    ShopTestScene s;
    const ShopData* counter = ShopTestScene::Row(Config::SHOP_INDUCE_JEWEL_PACK_SHOP_ID);
    ASSERT_NE(counter, nullptr);
    // The rest of the test depends on this row allowing exactly one use a day. If the content
    // changes, it stops here instead of failing later with a puzzling popup count.
    ASSERT_EQ(counter->PurchaseLimitType(), PurchaseLimitType::Day);
    ASSERT_EQ(counter->PurchaseLimitValue(), 1);

    // The first short payment of the day offers the jewel package, whatever ran short.
    QBUser::ShowShopInducePopup(WealthType::Gold);
    ShopDetailPopup* offer = ShopTestScene::TopAs<ShopDetailPopup>();
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->popupType(), PopupType::ShopDetailPopupJewel);
    EXPECT_EQ(offer->m_shopData, ShopTestScene::Row(Config::JEWEL_PACK_SHOP_ID));
    EXPECT_FALSE(offer->isOkButtonVisible);
    // Opening the offer has already counted one use. With a limit of 1 the row is now full, so
    // later prompts on the same day fall through to the ShopInducePopup.
    EXPECT_EQ(ShopStorageManager::Instance()->Get(counter)->count(), 1);
    EXPECT_EQ(QBUser::Instance()->shopPackageInduceData(), nullptr);
    // Closed without buying: the use is spent all the same.
    offer->HideUI();
    s.Settle();

    QBUser::ShowShopInducePopup(WealthType::Diamond);
    // A repeated prompt while the popup is up must not stack another one, so two calls still leave
    // a count of 1.
    QBUser::ShowShopInducePopup(WealthType::Diamond);
    EXPECT_EQ(ShopTestScene::Open(PopupType::ShopInducePopup), 1);
    EXPECT_EQ(ShopTestScene::Open(PopupType::ShopDetailPopupJewel), 0);
    auto* lacking = ShopTestScene::TopAs<ShopInducePopup>();
    ASSERT_NE(lacking, nullptr);
    EXPECT_EQ(lacking->WealthType, WealthType::Diamond);
    EXPECT_EQ(lacking->m_descLabel->text(), LangPack::Get("ShopInducePopup_Diamond"));
    lacking->HideUI();
    s.Settle();
    EXPECT_FALSE(QBUser::m_shopInducePopup);
    // With the old popup gone and its reference cleared, a prompt opens a new one. The day has not
    // changed, so it is still not the jewel offer.
    QBUser::ShowShopInducePopup(WealthType::StarGem);
    EXPECT_EQ(ShopTestScene::Open(PopupType::ShopInducePopup), 1);
    ShopTestScene::Top()->HideUI();
    s.Settle();

    // A new calendar day offers the jewel package again.
    s.t.clock().AdvanceSeconds(24 * 3600.0);
    // A full 24 hours lands on the next calendar day whatever the starting time, so the daily
    // counter has room for one use again.
    QBUser::ShowShopInducePopup(WealthType::Gold);
    EXPECT_EQ(ShopTestScene::Open(PopupType::ShopDetailPopupJewel), 1);
}

TEST(ShopPrompt, LackingCurrencyButtonsOpenTheShopAtTheRightTab) {
    struct Case {
        WealthType lacking;
        const char* method;
        ShopMenuType tab;
    };
    // onClick leads to the tab of the currency that ran short, while onClickFree leads to Other;
    // Diamond appears twice to show that the button decides, not only the currency.
    const std::vector<Case> cases = {{WealthType::Gold, "onClick", ShopMenuType::Gold},
                                     {WealthType::Diamond, "onClick", ShopMenuType::Diamond},
                                     {WealthType::StarGem, "onClick", ShopMenuType::StarGem},
                                     {WealthType::Diamond, "onClickFree", ShopMenuType::Other}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.lacking)) + " " + c.method);
        // A new scene per case resets the counters and the popup stack, so no shop left open by
        // the previous case can satisfy the checks.
        ShopTestScene s;
        // The day's jewel offer is spent first.
        ShopStorageManager::Instance()->Purchase(ShopTestScene::Row(Config::SHOP_INDUCE_JEWEL_PACK_SHOP_ID));
        QBUser::ShowShopInducePopup(c.lacking);
        auto* lacking = ShopTestScene::TopAs<ShopInducePopup>();
        ASSERT_NE(lacking, nullptr);
        lacking->CallMethod(c.method);
        s.Settle();
        EXPECT_EQ(ShopTestScene::Open(PopupType::ShopInducePopup), 0);
        auto* shop = ShopTestScene::TopAs<ShopPopup>();
        ASSERT_NE(shop, nullptr);
        EXPECT_EQ(shop->tabMenu(), c.tab);
    }
}

TEST(ShopPrompt, WithoutInstalledHooksARefusedPaymentOpensNothing) {
    ShopTestScene s;
    // The scene's constructor has just installed the hooks, so they are replaced with empty ones
    // after it. The jewel offer is still unspent here, which means the first call would otherwise
    // open a popup.
    QBUser::hooks() = QBUser::Hooks{};
    QBUser::ShowShopInducePopup(WealthType::Gold);
    QBUser::ShowShopPopup(ShopMenuType::Gold);
    EXPECT_EQ(ShopTestScene::Top(), nullptr);
}

}  // namespace
