/*
 * Gives a sample enum a name table and checks parsing, printing and counting through it.
 */
#include "foundation/EnumNames.h"

#include <gtest/gtest.h>

namespace Tollbrook {
// Value 2 is left undefined, which gives the parser a number inside the range to refuse.
enum class Sample { Gold = 0, Diamond = 1, StarGem = 3 };
template <>
struct EnumNames<Sample> {
    static constexpr std::pair<Sample, std::string_view> members[] = {
        {Sample::Gold, "Gold"}, {Sample::Diamond, "Diamond"}, {Sample::StarGem, "StarGem"}};
};
}  // namespace Tollbrook

using namespace Tollbrook;

// Spaces around a name are ignored, and a number is accepted only if a member has it: "3" gives
// StarGem, "2" gives nothing.
TEST(EnumNames, ParsesNamesWithoutRegardToCaseAndNumbersOfDefinedMembers) {
    struct Case {
        const char* text;
        std::optional<Sample> want;
    };
    for (const Case& c : std::vector<Case>{{"Gold", Sample::Gold},
                                           {"  stargem ", Sample::StarGem},
                                           {"DIAMOND", Sample::Diamond},
                                           {"3", Sample::StarGem},
                                           {"2", std::nullopt},
                                           {"Silver", std::nullopt},
                                           {"", std::nullopt}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(EnumParse<Sample>(c.text), c.want);
    }
}

TEST(EnumNames, WritesCanonicalNamesAndNumbersForUnnamedValues) {
    EXPECT_EQ(EnumToString(Sample::StarGem), "StarGem");
    EXPECT_EQ(EnumToString(static_cast<Sample>(7)), "7");
    // The count is that of the named members, 3, not the highest value plus one, which would be 4.
    EXPECT_EQ(EnumCount<Sample>(), 3u);
}
