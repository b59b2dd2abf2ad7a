/*
 * Checks how a label turns its source text into what is shown: markup is stripped, colours become
 * runs, lines are wrapped or cut, and the result is measured. Every test constructs a
 * TestApplication before it touches a label or the static helpers. Text goes in through the
 * setters, and the processed text, printed text and sizes are read back with no frame step in
 * between, so the getters must be up to date straight after a change. Most tests are tables run
 * through one loop, with a trace that names the failing case.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UILabel.h"

using namespace platform;

namespace {

// The default 1000 x 1000 box gives the tests that ignore wrapping plenty of room. Font size 20 is
// what the expected numbers in the tables rest on, so changing the default breaks them.
UILabel* MakeLabel(UILabelOverflow overflow, int width = 1000, int height = 1000, int fontSize = 20) {
    auto* label = SceneObject::Create("label", nullptr, SceneObject::kUILayer)->AddComponent<UILabel>();
    label->SetDimensions(width, height);
    label->fontSize(fontSize);
    label->overflowMethod(overflow);
    return label;
}

}  // namespace

// Only a bracket with exactly six hex digits, or [-], is markup. In "[[ba6fff]3[-]/5][-]" the
// first bracket opens no tag and stays, the colour tag and its [-] go, and the last [-] goes
// although no colour is open, which leaves "[3/5]". Characters are code points: the last case
// keeps five bytes but counts 3.
TEST(UILabel, StripsColourMarkupAndKeepsOtherBracketsAsText) {
    TestApplication t;
    struct Case {
        const char* text;
        const char* processed;
        int characters;
    };
    const std::vector<Case> cases = {
        {"plain", "plain", 5},
        {"[ff0000]red[-] text", "red text", 8},
        {"[ff0000]a[00ff00]b[-]c[-]d", "abcd", 4},
        {"[[ba6fff]3[-]/5][-]", "[3/5]", 5},
        {"[b]bold[/b]", "[b]bold[/b]", 11},
        {"[12345]x[-]", "[12345]x", 8},
        {"[gg0000]x", "[gg0000]x", 9},
        {"[-][-]", "", 0},
        {"[FFaa00]\xC3\xA9t\xC3\xA9[-]", "\xC3\xA9t\xC3\xA9", 3},
    };
    UILabel* label = MakeLabel(UILabelOverflow::ResizeFreely);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        label->text(c.text);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_EQ(label->processedText(), c.processed);
        EXPECT_EQ(UILabel::StripMarkup(c.text), c.processed);
        EXPECT_EQ(label->characterCount(), c.characters);
    }
}

// Runs index the processed text, not the source: "ab" begins at 1, "cd" at 3 and "e" at 5. A [-]
// returns to the enclosing colour, so "e" is red again in a run of its own. The uncoloured "x" and
// "f" get no run.
TEST(UILabel, NestedColoursGiveRunsOfTheInnermostColour) {
    TestApplication t;
    UILabel* label = MakeLabel(UILabelOverflow::ResizeFreely);
    label->text("x[ff0000]ab[0000ff]cd[-]e[-]f");
    ASSERT_EQ(label->processedText(), "xabcdef");
    const auto& runs = label->runs();
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(label->processedText().substr(runs[0].begin, runs[0].length), "ab");
    EXPECT_EQ(runs[0].color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(label->processedText().substr(runs[1].begin, runs[1].length), "cd");
    EXPECT_EQ(runs[1].color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(label->processedText().substr(runs[2].begin, runs[2].length), "e");
    EXPECT_EQ(runs[2].color, (Color{1, 0, 0, 1}));
}

// Spacing counts between neighbours only: "abc" with 2 is 3 * 10 + 2 * 2 = 34, and two lines with
// 5 are 20 + 5 + 20 = 45. A trailing newline opens another line, so "a\n" is 40 high, while empty
// text has no height at all.
TEST(UILabel, PrintedSizeCountsCodePointsLinesAndSpacingButNotMarkup) {
    TestApplication t;
    struct Case {
        const char* text;
        int spacingX, spacingY;
        Vector2 size;
    };
    // Font size 20: ASCII advances 10, other code points 20.
    const std::vector<Case> cases = {
        {"", 0, 0, {0, 0}},
        {"abcd", 0, 0, {40, 20}},
        {"[ff0000]abcd[-]", 0, 0, {40, 20}},
        {"ab\nabcdef", 0, 0, {60, 40}},
        {"ab\nabcdef", 0, 5, {60, 45}},
        {"abc", 2, 0, {34, 20}},
        {"\xE6\x97\xA5\xE6\x9C\xAC", 0, 0, {40, 20}},
        {"a\n", 0, 0, {10, 40}},
        {"[[ba6fff]3[-]/5][-]", 0, 0, {50, 20}},
    };
    UILabel* label = MakeLabel(UILabelOverflow::ResizeFreely);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The label is shared by the cases, so both spacings are set each time; otherwise the 5
        // from one row would leak into the next.
        label->spacingX(c.spacingX);
        label->spacingY(c.spacingY);
        label->text(c.text);
        EXPECT_EQ(label->printedSize(), c.size);
        EXPECT_EQ(label->width(), static_cast<int>(c.size.x));
        EXPECT_EQ(label->height(), static_cast<int>(c.size.y));
    }
}

// At 10 per character, a width of 60 holds "aa bb" (50) but not "aa bb cc" (80), so the line
// breaks there and the space is dropped. A height of 45 holds two lines of 20, a height of 25 just
// one. Shrinking "abcdefgh" from 80 x 20 into 40 x 10 ends at font size 10.
TEST(UILabel, OverflowModesFitTheTextToTheRectangle) {
    TestApplication t;
    struct Case {
        const char* name;
        UILabelOverflow overflow;
        int width, height;
        const char* text;
        const char* printed;
        Vector2 printedSize;
        int finalFontSize;
        int widgetWidth, widgetHeight;
    };
    // Font size 20, so ASCII is 10 wide and a line 20 high.
    const std::vector<Case> cases = {
        {"resize freely never wraps",
         UILabelOverflow::ResizeFreely,
         10,
         10,
         "aaaa bbbb",
         "aaaa bbbb",
         {90, 20},
         20,
         90,
         20},
        {"resize height wraps at a space",
         UILabelOverflow::ResizeHeight,
         60,
         10,
         "aaaa bbbb",
         "aaaa\nbbbb",
         {40, 40},
         20,
         60,
         40},
        {"resize height cuts a long word",
         UILabelOverflow::ResizeHeight,
         30,
         10,
         "abcdefg",
         "abc\ndef\ng",
         {30, 60},
         20,
         30,
         60},
        {"clamp drops lines below the height",
         UILabelOverflow::ClampContent,
         60,
         45,
         "aa bb cc dd",
         "aa bb\ncc dd",
         {50, 40},
         20,
         60,
         45},
        {"clamp keeps one line in a low box",
         UILabelOverflow::ClampContent,
         60,
         25,
         "aa bb cc dd",
         "aa bb",
         {50, 20},
         20,
         60,
         25},
        {"shrink leaves a fitting text",
         UILabelOverflow::ShrinkContent,
         100,
         20,
         "abcd",
         "abcd",
         {40, 20},
         20,
         100,
         20},
        {"shrink lowers the size until it fits",
         UILabelOverflow::ShrinkContent,
         40,
         10,
         "abcdefgh",
         "abcdefgh",
         {40, 10},
         10,
         40,
         10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The resize modes overwrite the widget's own size, so each case starts from a new label
        // with its own rectangle.
        UILabel* label = MakeLabel(c.overflow, c.width, c.height);
        label->text(c.text);
        EXPECT_EQ(label->printedText(), c.printed);
        EXPECT_EQ(label->printedSize(), c.printedSize);
        EXPECT_EQ(label->finalFontSize(), c.finalFontSize);
        EXPECT_EQ(label->width(), c.widgetWidth);
        EXPECT_EQ(label->height(), c.widgetHeight);
    }
}

// The nine characters need 90, which fits 200 on one line but not 50. Setting the width alone must
// wrap the text again and update the height, without the text being assigned anew.
TEST(UILabel, ChangingTheWidthReflowsAWrappedLabel) {
    TestApplication t;
    UILabel* label = MakeLabel(UILabelOverflow::ResizeHeight, 200, 10);
    label->text("aaaa bbbb");
    EXPECT_EQ(label->height(), 20);
    label->width(50);
    EXPECT_EQ(label->printedText(), "aaaa\nbbbb");
    EXPECT_EQ(label->height(), 40);
}

// A sequence that is cut short counts byte by byte: "a" followed by two bytes of a three-byte
// sequence gives 3. A complete four-byte sequence counts as 1.
TEST(UILabel, BrokenUtf8CountsEachStrayByteOnce) {
    TestApplication t;
    struct Case {
        std::string text;
        int codePoints;
    };
    const std::vector<Case> cases = {
        {"\xC3", 1},
        {"a\xE6\x97", 3},
        {"\x80\x80", 2},
        {"\xF0\x9F\x98\x80", 1},
    };
    for (const Case& c : cases) {
        // The byte lengths 1, 3, 2 and 4 differ, so the length is enough to tell which case
        // failed.
        SCOPED_TRACE(c.text.size());
        EXPECT_EQ(UILabel::CountCodePoints(c.text), c.codePoints);
    }
}
