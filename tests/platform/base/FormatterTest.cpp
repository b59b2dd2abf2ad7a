/*
 * Checks how composite patterns such as "{0:#,##0}" turn typed arguments into text, including the
 * fallback for items that cannot be formatted. Most tests pass a table of pattern, arguments and
 * expected text to one shared loop. Warnings are observed through the process-wide log record,
 * which the fixture empties before each test, so a count covers only what was logged since the
 * last clear. Tests that check warnings case by case clear the record again inside their loop.
 */
#include "platform/base/Formatter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace platform {
namespace {

class FormatterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Echo is switched off here and not switched back on by this fixture; the recorded lines
        // are what the tests read.
        Log::echo(false);
        Log::ClearLines();
    }
    static size_t WarningCount() {
        size_t count = 0;
        for (const Log::Line& line : Log::lines()) {
            if (line.level == LogLevel::Warning) ++count;
        }
        return count;
    }
};

struct Case {
    std::string pattern;
    std::vector<FormatArg> args;
    std::string expected;
};

// EXPECT rather than ASSERT lets the remaining rows run after a mismatch, and the trace names the
// row that failed.
void ExpectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE("pattern \"" + c.pattern + "\" expecting \"" + c.expected + "\"");
        EXPECT_EQ(Formatter::Format(c.pattern, std::span<const FormatArg>(c.args)), c.expected);
    }
}

// The value is cut to seven significant digits first, then trailing zeros go. 12345678 needs eight
// digits before the point, so it becomes 1.234568E+07, while 1234567 stays plain. The largest
// float is really 3.40282346...E+38, so its seventh digit rounds down to 3; rounding the shorter
// text 3.4028235 half up would give 4. Negative zero loses its sign.
TEST_F(FormatterTest, DefaultTextOfFloatUsesSevenSignificantDigits) {
    const float tenth = 0.1f;
    ExpectCases({
        {"{0}", {tenth}, "0.1"},
        {"{0}", {tenth * 3}, "0.3"},
        {"{0}", {1234567.0f}, "1234567"},
        {"{0}", {12345678.0f}, "1.234568E+07"},
        {"{0}", {1e-5f}, "1E-05"},
        {"{0}", {0.0001f}, "0.0001"},
        {"{0}", {100.0f}, "100"},
        {"{0}", {-1.5f}, "-1.5"},
        {"{0}", {6.6666667f}, "6.666667"},
        {"{0}", {3.4028235e38f}, "3.402823E+38"},
        {"{0}", {-0.0f}, "0"},
        {"{0}", {std::numeric_limits<float>::quiet_NaN()}, "NaN"},
        {"{0}", {std::numeric_limits<float>::infinity()}, "Infinity"},
        {"{0}", {-std::numeric_limits<float>::infinity()}, "-Infinity"},
    });
}

// Fifteen digits hide the noise in 0.1 + 0.2, which is stored as 0.30000000000000004. 1E+15 has
// sixteen digits and so switches to an exponent, while 123456789012345 just fits. A float widened
// to double shows its error as 0.100000001490116, so an argument must remember which of the two
// types it came from.
TEST_F(FormatterTest, DefaultTextOfDoubleUsesFifteenSignificantDigits) {
    ExpectCases({
        {"{0}", {1e-05}, "1E-05"},
        {"{0}", {0.0001}, "0.0001"},
        {"{0}", {0.1 + 0.2}, "0.3"},
        {"{0}", {1.0 / 3}, "0.333333333333333"},
        {"{0}", {123456789012345.0}, "123456789012345"},
        {"{0}", {1e15}, "1E+15"},
        {"{0}", {-2.5e-10}, "-2.5E-10"},
        {"{0}", {1e100}, "1E+100"},
        {"{0}", {static_cast<double>(0.1f)}, "0.100000001490116"},
        {"{0}", {-0.0}, "0"},
        {"{0}", {std::nan("")}, "NaN"},
    });
}

// A null argument and a null C string both give empty text between the brackets, and bools are
// written with a capital letter.
TEST_F(FormatterTest, DefaultTextOfOtherKinds) {
    ExpectCases({
        {"{0}", {std::numeric_limits<int64_t>::max()}, "9223372036854775807"},
        {"{0}", {std::numeric_limits<int64_t>::min()}, "-9223372036854775808"},
        {"{0}", {std::numeric_limits<uint64_t>::max()}, "18446744073709551615"},
        {"{0}", {-42}, "-42"},
        {"{0} {1}", {true, false}, "True False"},
        {"[{0}]", {FormatArg::Null()}, "[]"},
        {"[{0}]", {static_cast<const char*>(nullptr)}, "[]"},
        {"{0}/{1}", {"Atlas", std::string("Fruit")}, "Atlas/Fruit"},
        {"Achievement_Desc_{0}", {std::string_view("StageClear")}, "Achievement_Desc_StageClear"},
    });
}

// Floating values are reduced to their significant digits before grouping: 12345678.0f keeps seven
// digits and prints 12,345,680, while int64_t values keep all of theirs. Where the comma stands
// between digit places does not matter, since ###,#0 still groups by threes. A comma after the
// last digit place divides by 1000 instead, so 1234567 becomes 1234.567 and then 1,235. A negative
// value that rounds to zero, such as -0.4, prints no minus.
TEST_F(FormatterTest, GroupsThousandsWithCustomPattern) {
    ExpectCases({
        {"{0:#,##0}", {int64_t{1234567}}, "1,234,567"},
        {"{0:#,##0}", {std::numeric_limits<int64_t>::max()}, "9,223,372,036,854,775,807"},
        {"{0:#,##0}", {std::numeric_limits<int64_t>::min()}, "-9,223,372,036,854,775,808"},
        {"{0:#,##0}", {12345678.0f}, "12,345,680"},
        {"{0:#,##0}", {123456789012345678.0}, "123,456,789,012,346,000"},
        {"{0:#,##0}", {0}, "0"},
        {"{0:#,##0}", {0.0f}, "0"},
        {"{0:#,##0}", {999}, "999"},
        {"{0:#,##0}", {1000}, "1,000"},
        {"{0:#,##0}", {-1234}, "-1,234"},
        {"{0:#,##0}", {1234.5}, "1,235"},
        {"{0:#,##0}", {-2.5}, "-3"},
        {"{0:#,##0}", {-0.4}, "0"},
        {"{0:###,#0}", {1234567}, "1,234,567"},
        {"{0:###,#0}", {5}, "5"},
        {"{0:###,#0}", {0}, "0"},
        {"{0:#,##0}DAYS", {12}, "12DAYS"},
        {"{0:#,##0} {1}", {1500, "GOLD"}, "1,500 GOLD"},
        {"{0:#,##0}%", {50}, "50%"},
        {"{0:#,##0,}", {1234567}, "1,235"},
        {"{0:#,##0.##}", {1234.567}, "1,234.57"},
    });
}

// A # place vanishes when its digit is a trailing zero and a 0 place is kept, so 10 gives "10"
// under #0.## but 7 gives "7.00" under 0.00. Leading 0 places pad too: 3.25 under 00.0 is a
// midpoint, rounds away from zero and prints 03.3.
TEST_F(FormatterTest, CustomDecimalsDropTrailingZeros) {
    ExpectCases({
        {"{0:#0.##}", {4.5f}, "4.5"},
        {"{0:#0.##}", {6.666667f}, "6.67"},
        {"{0:#0.##}", {10.0f}, "10"},
        {"{0:#0.##}", {0.0f}, "0"},
        {"{0:#0.##}", {0.004f}, "0"},
        {"{0:#0.##}", {0.005}, "0.01"},
        {"{0:#0.##}", {-1.234}, "-1.23"},
        {"+{0:#0.##}s", {2.5f}, "+2.5s"},
        {"{0:0.00}", {3.14159}, "3.14"},
        {"{0:0.00}", {7}, "7.00"},
        {"{0:00.0}", {3.25f}, "03.3"},
    });
}

// Midpoints go away from zero here, so 2.5 gives 3, unlike the half-to-even rounding of
// Numbers::Round. A carry may lengthen the number, as 99999.5 becomes 100000.
TEST_F(FormatterTest, CustomRoundingWorksOnTheReducedDigits) {
    // 2.005 is stored just below the midpoint; fifteen digits make it a midpoint, which rounds away.
    ExpectCases({
        {"{0:0.00}", {2.005}, "2.01"},
        {"{0:F2}", {1.005}, "1.01"},
        // 0.125f is exact: a true midpoint, away from zero.
        {"{0:0.00}", {0.125f}, "0.13"},
        {"{0:0.00}", {-0.125f}, "-0.13"},
        {"{0:0}", {0.5}, "1"},
        {"{0:0}", {1.5}, "2"},
        {"{0:0}", {2.5}, "3"},
        // Seven digits of 1.2345675f are 1.234568 (its stored value is just above), then 1.23457.
        {"{0:0.00000}", {1.2345675f}, "1.23457"},
        {"{0:0}", {99999.5}, "100000"},
    });
}

// Inside the braces a percent sign scales by 100, so 0.1234 under 0.#% becomes 12.34 and then
// 12.3%. P does the same with a blank before the sign and two decimals unless a count is given.
TEST_F(FormatterTest, PercentInsideAFormatMultipliesAndAfterTheBraceIsLiteral) {
    ExpectCases({
        {"{0:0%}", {0.5}, "50%"},
        {"{0:0.#%}", {0.1234f}, "12.3%"},
        {"{0}%", {50}, "50%"},
        {"{0:P0}", {0.5}, "50 %"},
        {"{0:P}", {0.1234}, "12.34 %"},
        {"{0:P1}", {-0.5}, "-50.0 %"},
    });
}

// Sections separated by semicolons serve positive, negative and zero values in that order. The
// negative section supplies its own sign, so -5 gives "(5)" with no minus. -0.1 rounds to 0 under
// a single digit place and therefore ends in the zero section. Quotes and a backslash turn pattern
// characters into plain text.
TEST_F(FormatterTest, CustomSectionsAndLiterals) {
    ExpectCases({
        {"{0:#,##0;(#,##0);zero}", {-5}, "(5)"},
        {"{0:#,##0;(#,##0);zero}", {0}, "zero"},
        {"{0:#,##0;(#,##0);zero}", {1234}, "1,234"},
        {"{0:0;;zero}", {-0.1}, "zero"},
        {"{0:0' pts'}", {5}, "5 pts"},
        {"{0:0\"x\"}", {5}, "5x"},
        {"{0:0\\#}", {5}, "5#"},
        {"{0:[0]}", {5}, "[5]"},
        {"{0:0.00E+00}", {12345.0}, "1.23E+04"},
    });
}

// The width counts digits and leaves out the sign, so -1 under D2 is "-01". The int32_t minimum
// has no positive counterpart in its own type, so its magnitude cannot be had by a plain int32_t
// negation.
TEST_F(FormatterTest, DecimalFormatPadsIntegers) {
    ExpectCases({
        {"{0:D2}", {-1}, "-01"},
        {"{0:D2}", {5}, "05"},
        {"{0:D2}", {0}, "00"},
        {"{0:D2}", {123}, "123"},
        {"{0:d3}", {int64_t{-7}}, "-007"},
        {"{0:D}", {std::numeric_limits<int32_t>::min()}, "-2147483648"},
        {"{0:D2}:{1:D2}:{2:D2}", {1, 2, 3}, "01:02:03"},
        {"{0:D2} : {1:D2}", {9, 59}, "09 : 59"},
    });
}

// Hexadecimal shows the two's complement bits at the argument's own width: -1 gives eight Fs as
// int and sixteen as int64_t, so the integer size must survive into the argument. The letter's
// case sets the case of the digits or of the exponent mark. E writes at least three exponent
// digits, whereas G3 writes two and turns 1234.5 into 1.23E+03 because four integer digits exceed
// its precision.
TEST_F(FormatterTest, StandardNumberFormats) {
    ExpectCases({
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N0}", {1234.5}, "1,235"},
        {"{0:N}", {1234.5}, "1,234.50"},
        {"{0:n1}", {-9876.54f}, "-9,876.5"},
        {"{0:N2}", {-0.001}, "0.00"},
        {"{0:F2}", {1.5f}, "1.50"},
        {"{0:f2} S", {1.5f}, "1.50 S"},
        {"{0:F0}", {2.5}, "3"},
        {"{0:F}", {3}, "3.00"},
        {"{0:F3}", {0.0005}, "0.001"},
        {"{0:X}", {255}, "FF"},
        {"{0:x4}", {255}, "00ff"},
        {"{0:X}", {-1}, "FFFFFFFF"},
        {"{0:X}", {int64_t{-1}}, "FFFFFFFFFFFFFFFF"},
        {"{0:E}", {1234.5}, "1.234500E+003"},
        {"{0:e2}", {0.000123}, "1.23e-004"},
        {"{0:E1}", {0}, "0.0E+000"},
        {"{0:G3}", {1234.5}, "1.23E+03"},
        {"{0:G}", {0.5f}, "0.5"},
        {"{0:G}", {int64_t{1234567890123}}, "1234567890123"},
    });
}

// A positive width pads on the left, a negative one on the right, and longer text is never cut.
// Width counts characters rather than bytes: the accented word has six bytes but five characters,
// so width 6 adds one blank.
TEST_F(FormatterTest, AlignmentPadsToTheWidth) {
    ExpectCases({
        {"{0,5}", {42}, "   42"},
        {"{0,-5}|", {42}, "42   |"},
        {"{0,2}", {12345}, "12345"},
        {"{0,6}", {"h\xC3\xA9llo"}, " h\xC3\xA9llo"},
        {"{0,8:#,##0}", {1234567}, "1,234,567"},
        {"{0,10:#,##0}", {1234567}, " 1,234,567"},
        {"{0, -4 :D2}|", {3}, "03  |"},
    });
}

// Doubled braces collapse to one, so {{{0}}} reads as an escaped brace, an item and another
// escaped brace.
TEST_F(FormatterTest, BracesEscapeAndBracketsArePlainText) {
    ExpectCases({
        {"{{0}}", {1}, "{0}"},
        {"{{{0}}}", {7}, "{7}"},
        {"[[ba6fff]{0}[-]/{1}][-]", {3, 5}, "[[ba6fff]3[-]/5][-]"},
        {"[7ee915]{0}[-][e7d9bf]/{1}[-]", {1, 2}, "[7ee915]1[-][e7d9bf]/2[-]"},
        {"[ffb80b]NEW STAGE.{0}[-]\nGRAND OPEN", {4}, "[ffb80b]NEW STAGE.4[-]\nGRAND OPEN"},
        {"({1}/{0})", {10, 3}, "(3/10)"},
        {"no items", {}, "no items"},
    });
    EXPECT_EQ(WarningCount(), 0u);
}

// A bad item is copied through as written while good neighbours are still formatted, so "{0} {1}"
// with one argument gives "5 {1}".
TEST_F(FormatterTest, BadItemsStayLiteralAndWarnOnce) {
    const std::vector<Case> cases = {
        {"{0:D2}", {1.5}, "{0:D2}"}, {"{0:X}", {1.5f}, "{0:X}"}, {"{1}", {5}, "{1}"},
        {"{0} {1}", {5}, "5 {1}"},   {"{0", {5}, "{0"},          {"a}b{0}", {5}, "a}b5"},
        {"{x}", {5}, "{x}"},         {"{0:Q}", {5}, "{0:Q}"},    {"{0,}", {5}, "{0,}"},
        {"{ {0}", {5}, "{ 5"},       {"{-1}", {5}, "{-1}"},      {"{0}{1}{2}", {}, "{0}{1}{2}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pattern \"" + c.pattern + "\"");
        Log::ClearLines();
        EXPECT_EQ(Formatter::Format(c.pattern, std::span<const FormatArg>(c.args)), c.expected);
        // The warning belongs to the call, not the item: "{0}{1}{2}" without arguments has three
        // bad items and still logs one line.
        EXPECT_EQ(WarningCount(), 1u);
        EXPECT_TRUE(Log::Contains(c.pattern, LogLevel::Warning));
    }
}

// This form is all or nothing. "{0} and {1}" with one argument has a good first item, yet the
// output must return to "old:" with no part of it left, and the false result replaces the warning.
TEST_F(FormatterTest, TryAppendFormatRefusesBadItemsQuietlyAndKeepsTheText) {
    struct TryCase {
        std::string pattern;
        std::vector<FormatArg> args;
        bool ok;
        std::string out;
    };
    const std::vector<TryCase> cases = {
        {"Gold {0:#,##0}", {1234.5}, true, "old:Gold 1,235"},
        {"{0,4:D2}!", {7}, true, "old:  07!"},
        {"Gold {0:D2}", {1.5}, false, "old:"},
        {"{0} and {1}", {5}, false, "old:"},
        {"{0}}", {5}, false, "old:"},
        {"x {0", {5}, false, "old:"},
    };
    for (const TryCase& c : cases) {
        SCOPED_TRACE("pattern \"" + c.pattern + "\"");
        Log::ClearLines();
        std::string out = "old:";
        EXPECT_EQ(Formatter::TryAppendFormat(out, c.pattern, std::span<const FormatArg>(c.args)), c.ok);
        EXPECT_EQ(out, c.out);
        EXPECT_EQ(WarningCount(), 0u);
    }
}

// A number format on text or a bool is skipped without a warning, in contrast to D2 on 1.5, which
// counts as a bad item.
TEST_F(FormatterTest, FormatsOfTextAndBoolAreIgnored) {
    ExpectCases({
        {"{0:D2}", {"abc"}, "abc"},
        {"{0:#,##0}", {true}, "True"},
    });
    EXPECT_EQ(WarningCount(), 0u);
}

TEST_F(FormatterTest, NaNIgnoresTheNumberFormat) {
    ExpectCases({
        {"{0:#,##0}", {std::nan("")}, "NaN"},
        {"{0:F2}", {-std::numeric_limits<float>::infinity()}, "-Infinity"},
    });
}

TEST_F(FormatterTest, VariadicFormTakesMixedArguments) {
    const std::string name = "Mango";
    EXPECT_EQ(Formatter::Format("{0} x{1} = {2:#,##0} ({3})", name, 3, 4500.0f, true),
              "Mango x3 = 4,500 (True)");
    EXPECT_EQ(Formatter::Format("{0}_{1}", std::string_view("outro"), 2u), "outro_2");
    EXPECT_EQ(Formatter::Format("plain"), "plain");
    // A braced list has no type for a parameter pack to deduce, so this call relies on an overload
    // that takes the arguments as a list.
    EXPECT_EQ(Formatter::Format("{0}", {int64_t{-5}}), "-5");
}

// Guards the per-frame use of one string: clear() keeps its storage, and the unchanged data
// pointer and capacity show that appending did not reallocate it. In the expected text one of the
// two blanks is literal and the other pads "1,235" to six.
TEST_F(FormatterTest, AppendReusesTheCallersCapacity) {
    std::string label;
    label.reserve(64);
    const char* data = label.data();
    const size_t capacity = label.capacity();
    for (int frame = 0; frame < 3; ++frame) {
        label.clear();
        Formatter::AppendFormat(label, "{0:D2}:{1:D2} {2,6:#,##0} {3}", 5, 7 + frame, 1234.5f, 0.25f);
        EXPECT_EQ(label, "05:0" + std::to_string(7 + frame) + "  1,235 0.25");
        EXPECT_EQ(label.data(), data);
        EXPECT_EQ(label.capacity(), capacity);
    }
}

TEST_F(FormatterTest, FormatKeepsLongTextsWhole) {
    const std::string big(10000, 'x');
    EXPECT_EQ(Formatter::Format("<{0}>", big), "<" + big + ">");
    // A short call straight after a long one must show nothing of the earlier text.
    EXPECT_EQ(Formatter::Format("{0}", 7), "7");
    EXPECT_EQ(Formatter::Format("{0}{0}", big).size(), 2 * big.size());
}

TEST_F(FormatterTest, FormatNumberFormatsOneValue) {
    EXPECT_EQ(Formatter::FormatNumber(int64_t{1234567}, "#,##0"), "1,234,567");
    EXPECT_EQ(Formatter::FormatNumber(0.5f, "P0"), "50 %");
    EXPECT_EQ(Formatter::FormatNumber(7, "D3"), "007");
    EXPECT_EQ(WarningCount(), 0u);
    // FormatNumber answers a refused format with the default text and a warning; AppendNumber
    // below returns false and leaves the string as it was.
    EXPECT_EQ(Formatter::FormatNumber(1.5, "D2"), "1.5");
    EXPECT_EQ(WarningCount(), 1u);
    std::string out = "x";
    EXPECT_FALSE(Formatter::AppendNumber(out, 1.5, "D2"));
    EXPECT_EQ(out, "x");
    EXPECT_EQ(Formatter::ToText(0.1f), "0.1");
}

}  // namespace
}  // namespace platform
