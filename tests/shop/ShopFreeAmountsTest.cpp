/*
 * Checks the amounts that free shop rows pay out, calling the QBUser calculations directly without
 * opening a popup. Free gold grows with the business days summed over the towns, and free star
 * gems grow with the row's purchase count. Both add rate times count to the price and then
 * truncate.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShopTestScene.h"
#include "foundation/JSONObject.h"
#include "platform/base/Formatter.h"
#include "progression/TownManager.h"

using namespace Tollbrook;
using Tollbrook::testing::ShopTestScene;

namespace {

// Builds a row outside the shop table, so a test can choose price and rate. The doubled braces are
// the formatter's escape for literal JSON braces.
ShopData Row(int id, int price, float rate, const char* limit) {
    return ShopData(JSONObject(platform::Formatter::Format(
        R"({{"ID":{0},"ShopMenuType":"Other","PriceType":"AD","Price":{1},"PriceIncreaseRate":{2},)"
        R"("PurchaseLimitType":"{3}","PurchaseLimitValue":5,"ResultPopupType":"RewardPopup",)"
        R"("Index":0,"ShopDetailPopupType":"Normal"}})",
        id, price, rate, limit)));
}

// Puts the whole total on the first town and 0 on the rest, so the sum equals days however many
// towns exist. An empty dictionary would leave nothing set, hence the caller's assertion.
void SetBusinessDays(int days) {
    bool first = true;
    for (const auto& entry : TownManager::Instance()->Dict()) {
        entry.second->BusinessDays(first ? days : 0);
        first = false;
    }
}

TEST(ShopFreeAmounts, GoldGrowsWithAllTownsBusinessDays) {
    ShopTestScene s;
    ASSERT_FALSE(TownManager::Instance()->Dict().empty());
    const ShopData gold = Row(13, 1000, 150.5f, "None");
    struct Case {
        int days;
        int amount;
    };
    // The product is truncated only after the sum: 1000 + 1053.5 gives 2053.
    for (const Case& c : {Case{0, 1000}, Case{7, 2053}, Case{1, 1150}}) {
        SCOPED_TRACE(c.days);
        SetBusinessDays(c.days);
        // For one day, 1000 + 150.5 gives 1150.5, which truncates to 1150. The rate is exact in
        // binary, so float rounding does not blur the result.
        EXPECT_EQ(QBUser::Instance()->GetShopFreeGold(&gold), c.amount);
    }
    EXPECT_EQ(QBUser::Instance()->GetShopFreeGold(nullptr), 0);
}

TEST(ShopFreeAmounts, StarGemsGrowWithTheRowsPurchaseCount) {
    ShopTestScene s;
    // Real rows, so the purchase counters know them.
    const ShopData* gems = ShopTestScene::Row(15);
    ASSERT_NE(gems, nullptr);
    QBUser* user = QBUser::Instance();
    EXPECT_EQ(user->GetShopFreeGem(nullptr), 0);
    EXPECT_EQ(user->GetShopFreeGem(gems), gems->Price());

    // Shares id 15 with the real row and so reads that row's counter. Three purchases give 5 + 0.5
    // * 3 = 6.5, cut to 6.
    const ShopData example = Row(15, 5, 0.5f, "Day");
    for (int i = 0; i < 3; ++i) ShopStorageManager::Instance()->Purchase(gems);
    ASSERT_EQ(ShopStorageManager::Instance()->Get(gems)->count(), 3);
    // Price 5, rate 0.5, three purchases: 6.
    EXPECT_EQ(user->GetShopFreeGem(&example), 6);

    // A Day counter from an earlier day reads 0, so only the price is left.
    s.t.clock().AdvanceSeconds(24 * 3600.0);
    // The reset to 0 holds for a Day limit, so the test confirms the row's type before relying on
    // it.
    ASSERT_EQ(gems->PurchaseLimitType(), PurchaseLimitType::Day);
    EXPECT_EQ(user->GetShopFreeGem(gems), gems->Price());
    EXPECT_EQ(user->GetShopFreeGem(&example), 5);
}

}  // namespace
