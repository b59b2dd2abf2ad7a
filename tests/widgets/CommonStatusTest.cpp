/*
 * Pins the number and name of the CommonStatus members and how text is turned back into one, so a
 * reordered or renamed member shows up.
 */
#include "widgets/CommonStatus.h"

#include <gtest/gtest.h>

#include <vector>

namespace Tollbrook {
namespace {

TEST(CommonStatus, MembersKeepTheirNumbersAndNames) {
    struct Case {
        CommonStatus status;
        int value;
        const char* name;
    };
    const std::vector<Case> cases = {
        {CommonStatus::Play, 0, "Play"},
        {CommonStatus::Cache, 1, "Cache"},
        {CommonStatus::Use, 2, "Use"},
        {CommonStatus::Valid, 3, "Valid"},
        {CommonStatus::ValidReward, 4, "ValidReward"},
        {CommonStatus::Complete, 5, "Complete"},
        {CommonStatus::EndOrder, 6, "EndOrder"},
        {CommonStatus::Move, 7, "Move"},
        {CommonStatus::None, 8, "None"},
    };
    // The loop alone would miss a member added without a row here; the count catches it.
    ASSERT_EQ(EnumCount<CommonStatus>(), cases.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.status), c.value);
        EXPECT_EQ(EnumToString(c.status), c.name);
        EXPECT_EQ(EnumParse<CommonStatus>(c.name), c.status);
    }
}

TEST(CommonStatus, ParsesWithoutRegardToCaseAndRefusesUnknownNames) {
    EXPECT_EQ(EnumParse<CommonStatus>(" validreward "), CommonStatus::ValidReward);
    // Digits are read as a member's number. None, the last, is 8, so 9 is refused.
    EXPECT_EQ(EnumParse<CommonStatus>("7"), CommonStatus::Move);
    EXPECT_EQ(EnumParse<CommonStatus>("9"), std::nullopt);
    EXPECT_EQ(EnumParse<CommonStatus>("Dragging"), std::nullopt);
}

}  // namespace
}  // namespace Tollbrook
