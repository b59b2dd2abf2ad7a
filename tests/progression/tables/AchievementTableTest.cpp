/*
 * Loads achievement rows from tab-separated text and checks the typed cells, the lookup by id and
 * the errors for unknown kinds. Rows are reached through static calls on the table class, so they
 * belong to no table object and have to be cleared between uses.
 */
#include "progression/tables/AchievementTable.h"

#include <gtest/gtest.h>

#include "TableFixture.h"

using namespace Tollbrook;

namespace {

constexpr std::string_view kHeader =
    "ID\tAchievementType\tRepeatType\tTargetID\tGoal\tGoalIncrease\tRewardPoolID\n";

TEST(AchievementTable, LoadsEveryColumnAndFindsTheFirstRowOfAnId) {
    TableFixture f;
    f.Load<AchievementTable>(std::string(kHeader) +
                             "7\tsellsidedish\tRepeat\t12\t40\t15\t3001\n"
                             "8\tGuest\tonce\t0\t1\t0\t3002\n"
                             "7\tGuest\tOnce\t0\t1\t0\t3003\n");
    // Both rows with id 7 are kept, which makes three; only the lookup prefers the first.
    ASSERT_EQ(AchievementTable::Datas().size(), 3u);
    const AchievementData* row = AchievementTable::GetData(7);
    ASSERT_NE(row, nullptr);
    // Kind names match in any case: the cell says "sellsidedish".
    EXPECT_EQ(row->AchievementType(), AchievementType::SellSideDish);
    EXPECT_EQ(row->RepeatType(), RepeatType::Repeat);
    EXPECT_EQ(row->TargetID(), 12);
    EXPECT_EQ(row->Goal(), 40);
    EXPECT_EQ(row->GoalIncrease(), 15);
    EXPECT_EQ(row->RewardPoolID(), 3001);
    EXPECT_EQ(AchievementTable::GetData(8)->RepeatType(), RepeatType::Once);
    EXPECT_EQ(AchievementTable::GetData(9), nullptr);
    AchievementTable::Clear();
}

TEST(AchievementTable, UnknownKindsAreTableErrorsNamingTheCell) {
    struct Case {
        const char* row;
        const char* column;
    };
    // The last case has an empty kind cell, which is refused like an unknown name.
    for (const Case& c : {Case{"5\tSellSomething\tOnce\t0\t1\t0\t1\n", "AchievementType"},
                          Case{"5\tGuest\tSometimes\t0\t1\t0\t1\n", "RepeatType"},
                          Case{"5\t\tOnce\t0\t1\t0\t1\n", "AchievementType"}}) {
        SCOPED_TRACE(c.row);
        TableFixture f;
        ExpectCellError([&] { f.Load<AchievementTable>(std::string(kHeader) + c.row); }, "Achievements", 5,
                        c.column);
        // A failed load leaves no rows behind.
        EXPECT_TRUE(AchievementTable::Datas().empty());
    }
}

// Inserting a name before GainGold would shift it from 18 and fail here; new names also change the
// count.
TEST(AchievementTable, CountedEventsKeepTheirNumbers) {
    EXPECT_EQ(EnumCount<AchievementType>(), 26u);
    EXPECT_EQ(static_cast<int>(AchievementType::OpenTown), 0);
    EXPECT_EQ(static_cast<int>(AchievementType::GainGold), 18);
    EXPECT_EQ(static_cast<int>(AchievementType::Guest), 25);
    EXPECT_EQ(EnumParse<AchievementType>("celebrityinvitation"), AchievementType::CelebrityInvitation);
}

}  // namespace
