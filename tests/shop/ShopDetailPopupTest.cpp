/*
 * Exercises the shop's detail popup from opening to payout. A test opens a table row through
 * QBUser, drives the click handler by name and lets the scene settle so that the scripted store's
 * answer arrives. It then compares wealth, purchase counters, labels and open popups. A real-money
 * row waits for the store's approval before granting, while a diamond-priced row is settled
 * without a store request. Purchase counters and wealth are singletons, so tests construct a
 * ShopTestScene before touching them.
 */
#include "shop/ShopDetailPopup.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "ShopTestScene.h"
#include "meta/RewardPopup.h"
#include "services/LangPack.h"
#include "shop/ShopInducePopup.h"

using namespace Tollbrook;
using Tollbrook::testing::ShopTestScene;

namespace {

// Goes through the same QBUser entry point as the game and then takes the top popup. The result
// can be null, so callers assert on it before reading fields. With info set, the popup opens in
// its information mode, with a confirm button in place of the buy button.
ShopDetailPopup* OpenDetail(int row, bool info = false) {
    QBUser::ShowShopPackagePopup(ShopTestScene::Row(row), info);
    return ShopTestScene::TopAs<ShopDetailPopup>();
}

// A row without a counter reads as 0, so a zero here does not tell an unbought row from one the
// storage has no counter for.
int Count(int row) {
    const auto counter = ShopStorageManager::Instance()->Get(ShopTestScene::Row(row));
    return counter ? counter->count() : 0;
}

TEST(ShopDetailPopup, ShowsPictureBonusAndVipGuestApartFromTheGrid) {
    ShopTestScene s;
    struct Case {
        int row;
        int texture;
        std::optional<std::string> bonus;
        // An empty value means no VIP guest. The label is compared in that case too, so text left
        // in it would fail the row.
        std::string vipValue;
        int gridCells;
    };
    // Row 2 holds a celebrity guest: it goes to the separate cell with "X1".
    const std::vector<Case> cases = {
        {1, 0, "300%", "", 3}, {2, 1, "500%", "X1", 2}, {4, 0, std::nullopt, "", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        ShopDetailPopup* popup = OpenDetail(c.row);
        ASSERT_NE(popup, nullptr);
        // Of the two pictures exactly the one at the row's texture index may be active, so a stale
        // second picture fails as well as a missing one.
        for (int i = 0; i < 2; ++i) EXPECT_EQ(popup->m_textures[i]->activeSelf(), i == c.texture) << i;
        EXPECT_EQ(popup->m_bonusObject->activeSelf(), c.bonus.has_value());
        if (c.bonus) {
            EXPECT_EQ(popup->m_bonusValueLabel->text(), *c.bonus);
        }
        EXPECT_EQ(popup->m_vipRewardCell->m_valueLabel->text(), c.vipValue);
        EXPECT_EQ(popup->m_gird->m_grid->transform()->childCount(), c.gridCells);
        // All cases share one scene. The popup is closed and settled here so that the next
        // OpenDetail finds its own popup on top.
        popup->HideUI();
        s.Settle();
    }
}

TEST(ShopDetailPopup, BuyAndConfirmModesAndTheLimitLine) {
    ShopTestScene s;
    ShopDetailPopup* buy = OpenDetail(Config::STARTER_PACK_SHOP_ID);
    ASSERT_NE(buy, nullptr);
    EXPECT_TRUE(buy->m_button->sceneObject()->activeSelf());
    EXPECT_TRUE(buy->m_button->Enabled());
    EXPECT_FALSE(buy->m_confirmButtonObject->activeSelf());
    // The limit line is a colour tag, the localised name of the limit type, then the count over
    // the limit. A fresh Account row with a limit of one gives "(0/1)".
    EXPECT_EQ(buy->m_descLabel->text(), "[e25b40]" + LangPack::Get("PurchaseLimit_Account") + "(0/1)");
    buy->HideUI();
    s.Settle();

    ShopDetailPopup* info = OpenDetail(Config::STARTER_PACK_SHOP_ID, true);
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->m_button->sceneObject()->activeSelf());
    EXPECT_TRUE(info->m_confirmButtonObject->activeSelf());
    EXPECT_EQ(info->m_descLabel->text(), "[e25b40]" + LangPack::Get("PurchaseLimit_Account") + "(0/1)");
    // Information mode buys nothing.
    info->CallMethod("onClick");
    // The scene is shared with the buy popup above, so a count of 0 also shows that merely opening
    // that one asked the store for nothing.
    EXPECT_EQ(s.store().requestCount(), 0);
}

TEST(ShopDetailPopup, UsedUpLimitDisablesTheButtonAndBuysNothing) {
    ShopTestScene s;
    // Records a purchase directly in the storage, without popup or store. This uses up the Day
    // limit of one before the popup opens, hence "(1/1)" below.
    ShopStorageManager::Instance()->Purchase(ShopTestScene::Row(Config::JEWEL_PACK_SHOP_ID));
    ShopDetailPopup* popup = OpenDetail(Config::JEWEL_PACK_SHOP_ID);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->m_button->Enabled());
    EXPECT_EQ(popup->m_descLabel->text(), "[e25b40]" + LangPack::Get("PurchaseLimit_Day") + "(1/1)");
    const int64_t diamonds = Wealth::Instance()->Diamond();
    // Calls the handler by name, which gets past the disabled button. The handler itself therefore
    // has to refuse a row at its limit.
    popup->CallMethod("onClick");
    s.Settle();
    EXPECT_EQ(s.store().requestCount(), 0);
    EXPECT_EQ(Wealth::Instance()->Diamond(), diamonds);
}

TEST(ShopDetailPopup, RealMoneyRowGrantsOnlyOnceTheStoreApproves) {
    ShopTestScene s;
    ShopDetailPopup* popup = OpenDetail(Config::JEWEL_PACK_SHOP_ID);
    ASSERT_NE(popup, nullptr);
    // The purchase closes the popup, so the raw pointer must not be used after Settle. This
    // reference turns false once the popup is gone and can still be tested then.
    platform::Ref<PopupUI> ref(popup);
    const int64_t diamonds = Wealth::Instance()->Diamond();
    const int64_t gems = Wealth::Instance()->StarGem();

    popup->CallMethod("onClick");
    // A second tap while the store is asked sends nothing more.
    popup->CallMethod("onClick");
    EXPECT_EQ(s.store().requestCount(), 1);
    // The expected id is built from row 3, so this test relies on JEWEL_PACK_SHOP_ID naming that
    // same row, as does the reward text at the end.
    EXPECT_EQ(s.store().lastProductId(), ShopDetailPopup::ProductId(*ShopTestScene::Row(3)));
    EXPECT_TRUE(popup->isPurchasing());
    EXPECT_FALSE(popup->m_button->Enabled());
    // Until the store answers, neither the wealth nor the counter may move. Counting early would
    // use up the day's limit for a purchase that might still be refused.
    EXPECT_EQ(Wealth::Instance()->Diamond(), diamonds);
    EXPECT_EQ(Count(Config::JEWEL_PACK_SHOP_ID), 0);

    s.Settle();
    EXPECT_EQ(Wealth::Instance()->Diamond(), diamonds + 500);
    EXPECT_EQ(Wealth::Instance()->StarGem(), gems + 30);
    EXPECT_EQ(Count(Config::JEWEL_PACK_SHOP_ID), 1);
    EXPECT_FALSE(ref);
    auto* reward = ShopTestScene::TopAs<RewardPopup>();
    ASSERT_NE(reward, nullptr);
    EXPECT_EQ(reward->m_descLabel->text(), "Thank you! " + ShopTestScene::Row(3)->name() + " is yours.");
}

TEST(ShopDetailPopup, RefusedOrCancelledPurchaseGrantsNothingAndFreesTheButton) {
    for (platform::PurchaseResult outcome :
         {platform::PurchaseResult::Refused, platform::PurchaseResult::Cancelled}) {
        SCOPED_TRACE(std::string(platform::PurchaseResultName(outcome)));
        ShopTestScene s;
        // The scripted outcome applies to one request. The second click further down is approved
        // without a new script.
        s.store().Script(outcome);
        ShopDetailPopup* popup = OpenDetail(Config::STARTER_PACK_SHOP_ID);
        ASSERT_NE(popup, nullptr);
        platform::Ref<PopupUI> ref(popup);
        const int64_t gold = Wealth::Instance()->Gold();
        popup->CallMethod("onClick");
        s.Settle();
        // Unlike an approved purchase, a failed one leaves the popup open, which is why the raw
        // pointer may be used below.
        ASSERT_TRUE(ref);
        EXPECT_FALSE(popup->isPurchasing());
        EXPECT_TRUE(popup->m_button->Enabled());
        EXPECT_EQ(Wealth::Instance()->Gold(), gold);
        EXPECT_EQ(Count(Config::STARTER_PACK_SHOP_ID), 0);
        EXPECT_EQ(ShopTestScene::Open(PopupType::RewardPopup), 0);
        // The player may try again, and this time the store approves.
        popup->CallMethod("onClick");
        s.Settle();
        EXPECT_EQ(Wealth::Instance()->Gold(), gold + 5000);
    }
}

TEST(ShopDetailPopup, ApprovalAfterThePopupHasGoneStillGrants) {
    ShopTestScene s;
    ShopDetailPopup* popup = OpenDetail(Config::JEWEL_PACK_SHOP_ID);
    ASSERT_NE(popup, nullptr);
    const int64_t diamonds = Wealth::Instance()->Diamond();
    popup->CallMethod("onClick");
    // Closes the popup between the request and the store's answer. The grant must not depend on
    // the popup, and the test does not touch its pointer from here on.
    PopupUI::HideAllPopup();
    s.Settle();
    EXPECT_EQ(Wealth::Instance()->Diamond(), diamonds + 500);
    EXPECT_EQ(Count(Config::JEWEL_PACK_SHOP_ID), 1);
}

TEST(ShopDetailPopup, DiamondPricedRowCountsAgainstItsLimit) {
    ShopTestScene s;
    const int row = 16;  // a Day limit of 1
    ASSERT_EQ(ShopTestScene::Row(row)->priceType(), PriceType::Diamond);
    ShopDetailPopup* popup = OpenDetail(row);
    ASSERT_NE(popup, nullptr);
    popup->CallMethod("onClick");
    s.Settle();
    // Diamonds are spent locally, so the store sees no request, yet the purchase still reaches the
    // counter. One purchase fills the limit of one, and Valid turns false.
    EXPECT_EQ(s.store().requestCount(), 0);
    EXPECT_EQ(Count(row), 1);
    EXPECT_FALSE(ShopStorageManager::Instance()->Valid(ShopTestScene::Row(row)));
}

// Localised texts are patterns here; whatever a translator wrote, the handlers run to the end.
TEST(ShopDetailPopup, BadPlaceholdersInLocalisedTextsStayAsText) {
    struct Case {
        const char* key;
        const char* text;
    };
    // The patterns mix an index with no matching argument, such as {7}, with braces that are never
    // closed, such as "{x " and "{0".
    const std::vector<Case> cases = {{"PurchaseLimit_Day", "Limit {7} {x "},
                                     {"PurchaseCompletedDesc", "{1} got {0"},
                                     {"ShopInducePopup_Gold", "{0} {"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ShopTestScene s;
        // Takes a copy of the whole dictionary, changes one key and installs it again, so the
        // other texts stay usable while the popups open.
        LangPack::Dictionary texts = LangPack::dictionary();
        texts[c.key] = c.text;
        LangPack::dictionary(texts);

        ShopDetailPopup* popup = OpenDetail(Config::JEWEL_PACK_SHOP_ID);
        ASSERT_NE(popup, nullptr);
        EXPECT_NO_THROW(popup->CallMethod("onClick"));
        EXPECT_NO_THROW(s.Settle());
        EXPECT_EQ(Count(Config::JEWEL_PACK_SHOP_ID), 1);
        auto* reward = ShopTestScene::TopAs<RewardPopup>();
        ASSERT_NE(reward, nullptr);
        EXPECT_FALSE(reward->m_descLabel->text().empty());
        // Clears the reward popup so that the next TopAs looks at the lacking-currency popup.
        PopupUI::HideAllPopup();

        // With its package offer used up, the prompt falls back to ShopInducePopup, whose text is
        // under test. Otherwise the package would be offered instead.
        ShopStorageManager::Instance()->Purchase(ShopTestScene::Row(Config::SHOP_INDUCE_JEWEL_PACK_SHOP_ID));
        EXPECT_NO_THROW(QBUser::ShowShopInducePopup(WealthType::Gold));
        auto* lacking = ShopTestScene::TopAs<ShopInducePopup>();
        ASSERT_NE(lacking, nullptr);
        EXPECT_FALSE(lacking->m_descLabel->text().empty());
    }
    // The limit line keeps the bad part and still fills the count.
    ShopTestScene s;
    LangPack::Dictionary texts = LangPack::dictionary();
    texts["PurchaseLimit_Day"] = "Limit {x ";
    LangPack::dictionary(texts);
    // LimitText needs no open popup, just the row. The new scene has no purchases, so the count
    // part must read "(0/1)" even though the pattern before it is malformed.
    const std::string line = ShopDetailPopup::LimitText(*ShopTestScene::Row(Config::JEWEL_PACK_SHOP_ID));
    EXPECT_NE(line.find("{x"), std::string::npos) << line;
    EXPECT_NE(line.find("(0/1)"), std::string::npos) << line;
}

}  // namespace
