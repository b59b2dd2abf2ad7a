/*
 * Loads coupon rows and checks the lookup by UUID and by row id, which are separate numbers.
 */
#include "progression/tables/CouponTable.h"

#include <gtest/gtest.h>

#include "TableFixture.h"

using namespace Tollbrook;

TEST(CouponTable, RedeemedAnswerFindsTheFirstRowWithThatUuid) {
    TableFixture content;
    content.Load<CouponTable>(
        "ID\tUUID\tRewardPoolID\n"
        "1\t5001\t700\n"
        "2\t5002\t701\n"
        "3\t5001\t702\n");
    // Rows 1 and 3 share 5001; the first wins, so the reward pool is 700, not 702.
    const CouponData* coupon = CouponTable::GetDataWithUUID(5001);
    ASSERT_NE(coupon, nullptr);
    EXPECT_EQ(coupon->id(), 1);
    EXPECT_EQ(coupon->RewardPoolID(), 700);
    ASSERT_NE(CouponTable::GetData(2), nullptr);
    EXPECT_EQ(CouponTable::GetData(2)->UUID(), 5002);
    // An answer no row has grants nothing.
    EXPECT_EQ(CouponTable::GetDataWithUUID(9999), nullptr);
    EXPECT_EQ(CouponTable::GetData(4), nullptr);
}
