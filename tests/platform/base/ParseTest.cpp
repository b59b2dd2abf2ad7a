/*
 * Checks the text-to-value functions, which report success through their result and write the
 * value through a reference. Blanks around the text are accepted, but the rest must match the
 * grammar entirely, so trailing characters make the call fail. The integer, floating and bool
 * grammars differ, chiefly in that thousands commas are read by the double parser and refused by
 * the int32 one.
 */
#include "platform/base/Parse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace platform {
namespace {

// One sign may stand directly before the digits, and commas or a decimal point are refused even
// when the value would be whole.
TEST(Parse, Int32AcceptsBlanksAndOneSign) {
    struct Case {
        std::string text;
        bool ok;
        int32_t value;
    };
    const std::vector<Case> cases = {
        {"12", true, 12},
        {" 12 ", true, 12},
        {"\t-7\n", true, -7},
        {"+5", true, 5},
        {"-0", true, 0},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, std::numeric_limits<int32_t>::min()},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999999", false, 0},
        {"12a", false, 0},
        {"1,000", false, 0},
        {"1.0", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"-", false, 0},
        {"+-1", false, 0},
        {"1 2", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        // Starting from 99 shows that a refused text also overwrites the output, with 0.
        int32_t value = 99;
        EXPECT_EQ(TryParseInt32(c.text, value), c.ok);
        EXPECT_EQ(value, c.value);
    }
}

// 9223372036854775808 is one too many as a positive number but valid after a minus, so the sign
// has to take part in the range check.
TEST(Parse, Int64CoversTheWholeRange) {
    int64_t value = 0;
    EXPECT_TRUE(TryParseInt64("9223372036854775807", value));
    EXPECT_EQ(value, std::numeric_limits<int64_t>::max());
    EXPECT_TRUE(TryParseInt64(" -9223372036854775808 ", value));
    EXPECT_EQ(value, std::numeric_limits<int64_t>::min());
    EXPECT_FALSE(TryParseInt64("9223372036854775808", value));
    EXPECT_FALSE(TryParseInt64("-9223372036854775809", value));
    EXPECT_TRUE(TryParseInt64("4294967296", value));
    EXPECT_EQ(value, int64_t{4294967296});
}

// Commas may follow a digit in the integer part and are dropped without checking group sizes, so
// "1,,0" is 10; one at the start or after the decimal point is an error. An exponent mark needs
// digits after it. Too small a value succeeds as 0, while too large a one fails. Hexadecimal and
// "inf", which strtod would take, are refused.
TEST(Parse, DoubleFollowsTheDefaultFloatStyle) {
    struct Case {
        std::string text;
        bool ok;
        double value;
    };
    const std::vector<Case> cases = {
        {"+5", true, 5.0},
        {".5", true, 0.5},
        {"5.", true, 5.0},
        {"1e3", true, 1000.0},
        {"1E+3", true, 1000.0},
        {"2.5e-3", true, 0.0025},
        {"1,000", true, 1000.0},
        {"1,000.5", true, 1000.5},
        {"1,,0", true, 10.0},
        {" 12 ", true, 12.0},
        {"-0.05", true, -0.05},
        {"0.1", true, 0.1},
        {"000123.4500", true, 123.45},
        {"1e-400", true, 0.0},
        {"12a", false, 0},
        {",1", false, 0},
        {"1.000,5", false, 0},
        {"1e", false, 0},
        {"1e+", false, 0},
        {".", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"1e400", false, 0},
        {"0x10", false, 0},
        {"inf", false, 0},
        {"1 000", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        double value = 99;
        EXPECT_EQ(TryParseDouble(c.text, value), c.ok);
        // The comparison is exact, so a parsed "0.1" must be the same double as the literal, not
        // merely close to it.
        EXPECT_EQ(value, c.value);
    }
}

TEST(Parse, FloatRoundsOnceToSinglePrecision) {
    float value = 0;
    // Halfway between two floats by a hair: rounding through double first would land on the even one.
    EXPECT_TRUE(TryParseFloat("1.00000005960464477539062500001", value));
    // The text lies just above 1 + 2^-24, the midpoint between 1 and the next float. A double
    // cannot hold the final digit, so going through it would leave an exact tie and yield 1.
    EXPECT_EQ(value, std::nextafter(1.0f, 2.0f));
    EXPECT_TRUE(TryParseFloat("0.1", value));
    EXPECT_EQ(value, 0.1f);
    EXPECT_TRUE(TryParseFloat("3.4028235e38", value));
    EXPECT_EQ(value, std::numeric_limits<float>::max());
    // Overflow is judged against the float range: 1e39 would fit a double but fails here, while
    // 1e-50 lies below the smallest float and succeeds as 0.
    EXPECT_FALSE(TryParseFloat("1e39", value));
    EXPECT_TRUE(TryParseFloat("1e-50", value));
    EXPECT_EQ(value, 0.0f);
}

TEST(Parse, FloatReadsTheSpecialWordsInAnyCase) {
    float value = 0;
    for (const char* text : {"NaN", "nan", " NAN "}) {
        SCOPED_TRACE(text);
        EXPECT_TRUE(TryParseFloat(text, value));
        // NaN is unequal to itself, so it cannot share the equality check used for the infinities.
        EXPECT_TRUE(std::isnan(value));
    }
    struct Case {
        const char* text;
        float value;
    };
    const std::vector<Case> cases = {
        {"Infinity", std::numeric_limits<float>::infinity()},
        {"+Infinity", std::numeric_limits<float>::infinity()},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"-Infinity", -std::numeric_limits<float>::infinity()},
        {" -INFINITY\t", -std::numeric_limits<float>::infinity()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_TRUE(TryParseFloat(c.text, value));
        EXPECT_EQ(value, c.value);
    }
    // Only the full words count: a shortened "Inf" or extra letters after "NaN" are refused.
    EXPECT_FALSE(TryParseFloat("Inf", value));
    EXPECT_FALSE(TryParseFloat("NaNa", value));
}

TEST(Parse, BoolAcceptsTrueAndFalseInAnyCase) {
    struct Case {
        std::string text;
        bool ok;
        bool value;
    };
    const std::vector<Case> cases = {
        {"True", true, true}, {"false", true, false}, {" TRUE ", true, true}, {"fAlSe\n", true, false},
        {"1", false, false},  {"yes", false, false},  {"", false, false},     {"Tru", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        // Starting from true shows that a refused text such as "yes" or "1" sets the output to
        // false.
        bool value = true;
        EXPECT_EQ(TryParseBool(c.text, value), c.ok);
        EXPECT_EQ(value, c.value);
    }
}

}  // namespace
}  // namespace platform
