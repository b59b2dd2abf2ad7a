/*
 * Follows the single waiting shop offer on QBUser: a new offer replaces the old one, and showing
 * it passes the row to the detail popup hook and empties the slot.
 */
#include "progression/QBUser.h"

#include <gtest/gtest.h>

#include <vector>

#include "ShopFixture.h"

using namespace Tollbrook;

namespace {

class QBUserShopOfferTest : public ::testing::Test {
protected:
    // The shop fixture is built before this body and destroyed after the destructor's, so both
    // resets run while the rows an offer points to still exist.
    QBUserShopOfferTest() { QBUser::ResetRunStateForTest(); }
    ~QBUserShopOfferTest() override { QBUser::ResetRunStateForTest(); }

    ShopFixture f;
};

TEST_F(QBUserShopOfferTest, LatestOfferReplacesTheEarlierOne) {
    QBUser* user = QBUser::Instance();
    user->SetShopPackageInduceData(f.Row(Config::STARTER_PACK_SHOP_ID));
    // Compares pointers: the slot refers to the table's own row, not a copy.
    EXPECT_EQ(user->shopPackageInduceData(), f.Row(Config::STARTER_PACK_SHOP_ID));
    user->SetShopPackageInduceData(f.Row(Config::JEWEL_PACK_SHOP_ID));
    ASSERT_NE(user->shopPackageInduceData(), nullptr);
    EXPECT_EQ(user->shopPackageInduceData()->id(), Config::JEWEL_PACK_SHOP_ID);
}

TEST_F(QBUserShopOfferTest, ShowingTheOfferOpensItsDetailOnceAndForgetsIt) {
    std::vector<const ShopData*> shown;
    QBUser::hooks().showPackageDetailPopup = [&](const ShopData& row) { shown.push_back(&row); };
    QBUser* user = QBUser::Instance();
    user->SetShopPackageInduceData(f.Row(Config::JEWEL_PACK_SHOP_ID));

    user->ShowShopPackageInducePopup();
    // Finds the slot already emptied by the first call, so the hook is not called again.
    user->ShowShopPackageInducePopup();

    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], f.Row(Config::JEWEL_PACK_SHOP_ID));
    EXPECT_EQ(shown[0]->ShopDetailPopupType(), ShopDetailPopupType::Jewel);
    EXPECT_EQ(user->shopPackageInduceData(), nullptr);
}

TEST_F(QBUserShopOfferTest, OfferSetWhileShowingWaitsForTheNextVisit) {
    QBUser* user = QBUser::Instance();
    // A popup that queues another offer as it opens leaves that offer waiting.
    QBUser::hooks().showPackageDetailPopup = [&](const ShopData&) {
        user->SetShopPackageInduceData(f.Row(Config::STARTER_PACK_SHOP_ID));
    };
    user->SetShopPackageInduceData(f.Row(Config::JEWEL_PACK_SHOP_ID));
    // The slot must be emptied before the hook runs. Emptying it afterwards would wipe the starter
    // offer that the hook has just set.
    user->ShowShopPackageInducePopup();
    EXPECT_EQ(user->shopPackageInduceData(), f.Row(Config::STARTER_PACK_SHOP_ID));
}

}  // namespace
