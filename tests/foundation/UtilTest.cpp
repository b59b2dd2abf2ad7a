/*
 * Checks the Util helpers that turn table cells, text and numbers into lists, enumeration values,
 * picks, time text, colours and curve points. Most tests run a table of cases through one helper,
 * and SCOPED_TRACE names the failing case. The random tests start an application with scripted
 * draws, push the draws first and then call the helper, so the expected pick follows from a known
 * number. The cell tests share one JSON row whose columns each hold a different shape of cell.
 */
#include "foundation/Util.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "foundation/JSONObject.h"
#include "platform/base/ScriptedRandom.h"
#include "platform/testing/TestApplication.h"

namespace Tollbrook {

// The gap at 2 matters: the text "2" is a readable number that no member holds, so parsing it must
// fail.
enum class Coin { Gold = 0, Diamond = 1, StarGem = 3 };

template <>
struct EnumNames<Coin> {
    static constexpr std::pair<Coin, std::string_view> members[] = {
        {Coin::Gold, "Gold"}, {Coin::Diamond, "Diamond"}, {Coin::StarGem, "StarGem"}};
};

namespace {

platform::TestOptions Scripted() {
    platform::TestOptions options;
    // With this set, the helpers take the numbers pushed through t.random().Push, in the order
    // they were pushed.
    options.scriptedRandom = true;
    return options;
}

// A row as the table conversion makes it: numbers and truth values stored as such, the rest as text.
JSONObject Row() {
    // There is no column called "missing", and "nothing" is null; the tests expect both to read as
    // no list at all.
    return JSONObject(R"({"flat":"3/7/12","bad":"3/x/12","empty":"","blanks":" 4 / 5 ","trail":"1/2/",
                          "number":5,"fraction":"1.5","floats":"0.5/0.25","groups":"1/2|3","openGroup":"1/2|",
                          "truth":true,"nothing":null})");
}

TEST(Util, ParsesIntegerListCells) {
    const JSONObject row = Row();
    struct Case {
        const char* column;
        std::optional<std::vector<int>> expected;
    };
    // A part that is not a whole number becomes 0 and keeps its place, so "3/x/12" gives 3, 0, 12
    // and the empty end of "1/2/" gives a third element 0. An empty cell is therefore one 0, not
    // an empty list; only an absent or null cell gives nullopt.
    const std::vector<Case> cases = {
        {"flat", std::vector<int>{3, 7, 12}},
        {"bad", std::vector<int>{3, 0, 12}},
        {"empty", std::vector<int>{0}},
        {"blanks", std::vector<int>{4, 5}},
        {"trail", std::vector<int>{1, 2, 0}},
        {"number", std::vector<int>{5}},
        {"fraction", std::vector<int>{0}},
        {"missing", std::nullopt},
        {"nothing", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(Util::ParseIntList(row, c.column), c.expected);
    }
}

TEST(Util, ParsesFloatListsAndGroups) {
    const JSONObject row = Row();
    EXPECT_EQ(Util::ParseFloatList(row, "floats"), (std::vector<float>{0.5f, 0.25f}));
    EXPECT_EQ(Util::ParseFloatList(row, "bad"), (std::vector<float>{3, 0, 12}));
    EXPECT_EQ(Util::ParseFloatList(row, "missing"), std::nullopt);

    struct Case {
        const char* column;
        std::optional<std::vector<std::vector<int>>> expected;
    };
    // The bar parts the groups and the slash parts the numbers within one. In "1/2|" the empty
    // text after the bar is read like an empty cell, which gives the group {0}.
    const std::vector<Case> cases = {
        {"groups", std::vector<std::vector<int>>{{1, 2}, {3}}},
        {"openGroup", std::vector<std::vector<int>>{{1, 2}, {0}}},
        {"empty", std::vector<std::vector<int>>{{0}}},
        {"number", std::vector<std::vector<int>>{{5}}},
        {"missing", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(Util::ParseIntList2d(row, c.column), c.expected);
    }
    EXPECT_EQ(Util::ParseFloatList2d(row, "groups"), (std::vector<std::vector<float>>{{1, 2}, {3}}));
}

TEST(Util, ListCellHoldingATruthValueIsAnError) {
    const JSONObject row = Row();
    EXPECT_THROW((void)Util::ParseIntList(row, "truth"), UtilError);
    EXPECT_THROW((void)Util::ParseFloatList2d(row, "truth"), UtilError);
}

TEST(Util, ParsesEnumerationNamesWithoutRegardToCase) {
    struct Case {
        const char* text;
        Coin expected;
    };
    // Digits are matched against the member's value, not its position: "3" is StarGem although it
    // is the third name listed.
    const std::vector<Case> cases = {
        {"gold", Coin::Gold},       {"GOLD", Coin::Gold}, {" Gold ", Coin::Gold},
        {"stargem", Coin::StarGem}, {"3", Coin::StarGem}, {"1", Coin::Diamond},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Util::Parse<Coin>(c.text), c.expected);
    }
}

TEST(Util, EnumerationParseRefusesEmptyTextAndUnknownNames) {
    try {
        (void)Util::Parse<Coin>("");
        FAIL() << "empty text parsed";
    } catch (const UtilError& e) {
        EXPECT_STREQ(e.what(), "Input is undefined");
    }
    EXPECT_THROW((void)Util::Parse<Coin>(std::optional<std::string>()), UtilError);
    // Two blanks are not the same as empty text: they get the error that quotes the input, not
    // "Input is undefined".
    for (const char* text : {"Golden", "2", "  "}) {
        SCOPED_TRACE(text);
        try {
            (void)Util::Parse<Coin>(text);
            FAIL() << "parsed";
        } catch (const UtilError& e) {
            // The message must hold the input exactly as passed, blanks included, between single
            // quotes.
            EXPECT_NE(std::string(e.what()).find(std::string("'") + text + "'"), std::string::npos)
                << e.what();
        }
    }
}

TEST(Util, RandomIndexWalksRatesWithOneDraw) {
    struct Case {
        std::vector<float> rates;
        float draw;
        int expected;
    };
    // A rate is picked when the draw lies strictly below the sum of the rates so far. With 0.5 and
    // 0.5, a draw of 0.5 is not below the first sum, so index 1 is picked.
    const std::vector<Case> cases = {
        {{0.5f, 0.5f}, 0.3f, 0},  {{0.5f, 0.5f}, 0.5f, 1},
        {{0.5f, 0.5f}, 0.99f, 1}, {{0.5f, 0.5f}, 1.0f, -1},  // a draw of exactly 1 passes rates summing to 1
        {{0.2f, 0.3f}, 0.6f, -1},                            // beyond a sum below 1
        {{0.2f, 0.3f}, 0.0f, 0},  {{}, 0.0f, -1},
        {{0.0f, 1.0f}, 0.0f, 1},  // a rate of 0 is never picked
    };
    platform::TestApplication t(Scripted());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        t.random().Push(c.draw);
        EXPECT_EQ(Util::RandomIndex(c.rates), c.expected);
    }
    // Nothing may be left in the queue: the call with no rates must use up its draw too, or later
    // picks would shift.
    EXPECT_EQ(t.random().remaining(), 0u);
}

TEST(Util, RandomIdPicksParallelIdsAndRefusesIndicesBeyondThem) {
    platform::TestApplication t(Scripted());
    const std::vector<int> ids = {10, 20};
    // There is one more rate than ids. A draw of 0.15 lies between 0.1 and 0.2 and gives the
    // second id, 20; a draw of 0.5 falls to the third rate, which has no id, and gives -1.
    const std::vector<float> rates = {0.1f, 0.1f, 0.8f};
    struct Case {
        float draw;
        int expected;
    };
    for (const Case& c : std::vector<Case>{{0.05f, 10}, {0.15f, 20}, {0.5f, -1}, {1.0f, -1}}) {
        SCOPED_TRACE(c.draw);
        t.random().Push(c.draw);
        EXPECT_EQ(Util::RandomID(ids, rates), c.expected);
    }
}

TEST(Util, RandomIdsDrawsOncePerGroupInOrder) {
    platform::TestApplication t(Scripted());
    t.random().Push(0.7f);
    t.random().Push(0.1f);
    t.random().Push(0.9f);
    const std::vector<std::vector<int>> ids = {{1, 2}, {3, 4}, {5}};
    const std::vector<std::vector<float>> rates = {{0.5f, 0.5f}, {0.25f, 0.75f}, {0.5f}};
    // 0.7 passes 0.5 and picks 2, 0.1 lies below 0.25 and picks 3, and 0.9 passes the only rate of
    // the last group, which leaves -1 in its place.
    EXPECT_EQ(Util::RandomIDs(ids, rates), (std::vector<int>{2, 3, -1}));

    // Three groups of ids against one group of rates is an error, not a shorter result.
    EXPECT_THROW((void)Util::RandomIDs(ids, {{0.5f, 0.5f}}), UtilError);
}

TEST(Util, CumulativePickFallsBackToTheLastIndex) {
    platform::TestApplication t(Scripted());
    struct Case {
        std::vector<float> rates;
        float draw;
        int expected;
    };
    // Unlike RandomIndex, a draw past the sum gives the last index: 0.9 against a sum of 0.5 gives
    // 1. No rates gives 0, which is not a valid index into the empty list.
    const std::vector<Case> cases = {
        {{0.2f, 0.3f}, 0.1f, 0}, {{0.2f, 0.3f}, 0.25f, 1}, {{0.2f, 0.3f}, 0.9f, 1}, {{}, 0.5f, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        t.random().Push(c.draw);
        EXPECT_EQ(Util::Random(c.rates), c.expected);
    }
}

TEST(Util, TimeTextForEveryKind) {
    struct Case {
        TextType type;
        float seconds;
        const char* expected;
    };
    // Fractions of a second are dropped. Below zero, hours and minutes round down while the
    // remainder keeps its sign: -3725 seconds is -1.03 hours, so -2, then -62.08 minutes, so -63
    // and a remainder of -3, then -5 seconds. Kind SS has no leading zero and gives empty text for
    // a negative time, as does an unknown kind.
    const std::vector<Case> cases = {
        {TextType::HHMMSS, 3725.8f, "01:02:05"},
        {TextType::HHMMSS, 59.9f, "00:00:59"},
        {TextType::HHMMSS, 360000.0f, "100:00:00"},
        {TextType::HHMMSS, -1.0f, "-01:-01:-01"},
        {TextType::HHMMSS, -3725.0f, "-02:-03:-05"},
        {TextType::HHMM, 3725.8f, "01 : 02"},
        {TextType::HHMM, 7200.0f, "02 : 00"},
        {TextType::HHMM, -60.0f, "-01 : -01"},
        {TextType::MMSS, 3725.0f, "02:05"},
        {TextType::MMSS, -75.0f, "-02:-15"},
        {TextType::SS, 75.0f, "15"},
        {TextType::SS, 0.0f, "0"},
        {TextType::SS, -1.0f, ""},
        {static_cast<TextType>(7), 75.0f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumName(c.type)) + " " + std::to_string(c.seconds));
        EXPECT_EQ(Util::GetTimeText(c.type, c.seconds), c.expected);
    }
}

TEST(Util, HexColourReadsSixOrEightDigits) {
    struct Case {
        const char* text;
        platform::Color expected;
    };
    // Every # is dropped wherever it stands, then each pair of digits becomes a channel over 255:
    // "d0" is 13 * 16 = 208. Without a full fourth pair, alpha is 1.
    const std::vector<Case> cases = {
        {"#ffd04d", {1.0f, 208 / 255.0f, 77 / 255.0f, 1.0f}},
        {"ffd97a", {1.0f, 217 / 255.0f, 122 / 255.0f, 1.0f}},
        {"FFD97A80", {1.0f, 217 / 255.0f, 122 / 255.0f, 128 / 255.0f}},
        {"#ff#d97a", {1.0f, 217 / 255.0f, 122 / 255.0f, 1.0f}},
        {"ffd97a8", {1.0f, 217 / 255.0f, 122 / 255.0f, 1.0f}},  // seven digits: the seventh is ignored
        {"000000ff", {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Util::hexToColor(c.text), c.expected);
    }
    // "#fff" has too few digits once the # is gone, and "12345g" shows that a pair with one good
    // digit is refused as well.
    for (const char* bad : {"", "#fff", "ffzz00", "12345g"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW((void)Util::hexToColor(bad), UtilError);
    }
}

TEST(Util, TriangularNumbersWrapAround) {
    EXPECT_EQ(Util::Sum(0), 0);
    EXPECT_EQ(Util::Sum(4), 10);
    // The formula n * (n + 1) / 2 is applied to negative numbers too: -3 * -2 / 2 = 3.
    EXPECT_EQ(Util::Sum(-3), 3);
    // 65536 * 65537 wraps to 65536 in 32 bits; halved toward zero.
    EXPECT_EQ(Util::Sum(65536), 32768);
}

TEST(Util, BezierPointsAreUnclampedInterpolations) {
    const platform::Vector3 p0{0, 0, 0}, p1{2, 4, 0}, p2{4, 0, 0};
    EXPECT_EQ(Util::BezierCurve(0.25f, p0, p1), (platform::Vector3{0.5f, 1, 0}));
    EXPECT_EQ(Util::BezierCurve(2.0f, p0, p1), (platform::Vector3{4, 8, 0}));
    // At 0.5 the weights are 0.25, 0.5 and 0.25, so x is 0.5 * 2 + 0.25 * 4 = 2 and y is 0.5 * 4 =
    // 2.
    EXPECT_EQ(Util::BezierCurve(0.5f, p0, p1, p2), (platform::Vector3{2, 2, 0}));
    EXPECT_EQ(Util::BezierCurve(0.0f, p0, p1, p2), p0);
}

TEST(Util, TextReencodingKeepsGoodTextAndReplacesBadBytes) {
    EXPECT_EQ(Util::GetUTF16Encoding(std::nullopt), std::nullopt);
    EXPECT_EQ(Util::GetUTF16Encoding("Kettlewood \xED\x95\x9C\xF0\x9F\x8D\x8B"),
              "Kettlewood \xED\x95\x9C\xF0\x9F\x8D\x8B");
    // The byte FF cannot occur in UTF-8 and becomes U+FFFD, written as EF BF BD. The literal is
    // split because "b" is a hex digit and would otherwise be read as part of the escape.
    EXPECT_EQ(Util::GetUTF16Encoding("a\xFF"
                                     "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(Util::GetUTF8Encoding("a\xFF"
                                    "b"),
              "a\xEF\xBF\xBD"
              "b");
    EXPECT_EQ(Util::GetUTF8Encoding(std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace Tollbrook
