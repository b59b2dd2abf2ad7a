/*
 * Checks helpers for UTF-8 text held in std::string, from walking and cutting by code point to
 * UTF-16 conversion, case, trimming and Base64. Malformed bytes do not stop the code point
 * functions, which treat each bad byte as one U+FFFD, whereas Base64 decoding refuses bad input by
 * returning an empty optional.
 */
#include "platform/base/TextUtil.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

const std::string kFFFD = "\xEF\xBF\xBD";

TEST(TextUtil, CountsCodePointsNotBytes) {
    struct Case {
        std::string text;
        size_t count;
    };
    // The bad byte case is written as two literals because a hex escape takes in all hex digits
    // that follow it, and the letter b is one.
    const std::vector<Case> cases = {
        {"", 0},
        {"abc", 3},
        {"h\xC3\xA9llo", 5},              // é
        {"\xE6\x97\xA5\xE6\x9C\xAC", 2},  // 日本
        {"\xF0\x9F\x8D\x93!", 2},         // strawberry emoji
        {"a\xFF"
         "b",
         3},                  // bad byte
        {"\xE6\x97", 2},      // cut sequence: each byte is one U+FFFD
        {"\xC0\xAF", 2},      // overlong
        {"\xED\xA0\x80", 3},  // encoded surrogate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextUtil::CodePointCount(c.text), c.count);
    }
}

TEST(TextUtil, SubstringByCodePointsKeepsCharactersWhole) {
    // Six code points in 13 bytes: two of three bytes, three of one and one of four. Index 5 is
    // therefore the emoji, although it starts at byte 9.
    const std::string text =
        "\xE6\x97\xA5\xE6\x9C\xAC"
        "abc\xF0\x9F\x8D\x93";
    EXPECT_EQ(TextUtil::SubstringByCodePoints(text, 0, 1), "\xE6\x97\xA5");
    EXPECT_EQ(TextUtil::SubstringByCodePoints(text, 1, 2),
              "\xE6\x9C\xAC"
              "a");
    EXPECT_EQ(TextUtil::SubstringByCodePoints(text, 5), "\xF0\x9F\x8D\x93");
    // A count that runs past the end is cut short, and a start past the end gives an empty string.
    EXPECT_EQ(TextUtil::SubstringByCodePoints(text, 4, 100), "c\xF0\x9F\x8D\x93");
    EXPECT_EQ(TextUtil::SubstringByCodePoints(text, 9, 1), "");
}

TEST(TextUtil, IteratesCodePointsWithReplacement) {
    const std::string text = "a\xC3\xA9\xFF\xF0\x9F\x8D\x93";
    std::vector<char32_t> seen;
    // A byte position that each call moves on to the next code point; the call returns false once
    // the text is used up.
    size_t pos = 0;
    char32_t cp;
    while (TextUtil::NextCodePoint(text, pos, cp)) seen.push_back(cp);
    EXPECT_EQ(seen, (std::vector<char32_t>{U'a', 0xE9, 0xFFFD, 0x1F353}));
}

TEST(TextUtil, Utf16RoundTripReplacesLoneSurrogatesAndBadBytes) {
    // U+1F353 needs two UTF-16 units. Less 0x10000 it is 0xF353, whose upper bits 0x3C give 0xD83C
    // and whose lower ten bits 0x353 give 0xDF53.
    EXPECT_EQ(TextUtil::ToUtf16("h\xC3\xA9\xF0\x9F\x8D\x93"), (std::u16string{u'h', 0xE9, 0xD83C, 0xDF53}));
    EXPECT_EQ(TextUtil::FromUtf16(std::u16string{u'h', 0xE9, 0xD83C, 0xDF53}), "h\xC3\xA9\xF0\x9F\x8D\x93");
    // The unit after a lone high surrogate must not be swallowed with it, so the b stays.
    EXPECT_EQ(TextUtil::FromUtf16(std::u16string{u'a', 0xD83C, u'b'}), "a" + kFFFD + "b");
    EXPECT_EQ(TextUtil::FromUtf16(std::u16string{0xDF53, u'x', 0xD83C}), kFFFD + "x" + kFFFD);
    EXPECT_EQ(TextUtil::FromUtf16(TextUtil::ToUtf16("ok\xFF")), "ok" + kFFFD);
}

TEST(TextUtil, InvariantCaseTouchesOnlyAscii) {
    EXPECT_EQ(TextUtil::ToUpperInvariant("Gem_x \xC3\xA9"), "GEM_X \xC3\xA9");
    EXPECT_EQ(TextUtil::ToLowerInvariant("ShopPackage"), "shoppackage");
    EXPECT_TRUE(TextUtil::EqualsIgnoreCase("GOLD", "gold"));
    EXPECT_FALSE(TextUtil::EqualsIgnoreCase("gold", "golds"));
    // These are the two cases of one accented letter, which stay different because only ASCII
    // letters are folded.
    EXPECT_FALSE(TextUtil::EqualsIgnoreCase("\xC3\xA9", "\xC3\x89"));
    EXPECT_EQ(TextUtil::CompareIgnoreCase("apple", "BANANA"), -1);
    EXPECT_EQ(TextUtil::CompareIgnoreCase("Pear", "pear"), 0);
    EXPECT_EQ(TextUtil::CompareIgnoreCase("pears", "PEAR"), 1);
}

TEST(TextUtil, TrimRemovesAsciiAndUnicodeSpaces) {
    EXPECT_EQ(TextUtil::Trim("  \t value\r\n"), "value");
    // The spaces are U+00A0 and U+3000 in front and U+2003 behind, each several bytes long.
    EXPECT_EQ(TextUtil::Trim("\xC2\xA0\xE3\x80\x80value\xE2\x80\x83"), "value");
    EXPECT_EQ(TextUtil::TrimStart("  a b  "), "a b  ");
    EXPECT_EQ(TextUtil::TrimEnd("  a b  "), "  a b");
    EXPECT_EQ(TextUtil::Trim("   "), "");
    EXPECT_EQ(TextUtil::Trim("\xC3\xA9 "), "\xC3\xA9");
    // A stray continuation byte is not a space, even though U+00A0 is.
    EXPECT_EQ(TextUtil::Trim(" \xA0 "), std::string("\xA0"));
}

TEST(TextUtil, SplitKeepsEmptyPieces) {
    EXPECT_EQ(TextUtil::Split("1,2,,3", ','), (std::vector<std::string>{"1", "2", "", "3"}));
    // There is one piece more than there are separators, so empty text gives one empty piece
    // rather than none.
    EXPECT_EQ(TextUtil::Split("", ','), (std::vector<std::string>{""}));
    EXPECT_EQ(TextUtil::Split(",a,", ','), (std::vector<std::string>{"", "a", ""}));
}

TEST(TextUtil, ReplaceAllAndAffixes) {
    EXPECT_EQ(TextUtil::ReplaceAll("1,234,567", ",", ""), "1234567");
    // Matches are taken from the left without overlap: the first two letters become b and the
    // third is left over.
    EXPECT_EQ(TextUtil::ReplaceAll("aaa", "aa", "b"), "ba");
    // An empty search text would match everywhere, so the input comes back unchanged.
    EXPECT_EQ(TextUtil::ReplaceAll("abc", "", "x"), "abc");
    EXPECT_TRUE(TextUtil::StartsWith("QB/Popup/Pause", "QB/"));
    EXPECT_FALSE(TextUtil::StartsWith("QB", "QB/"));
    EXPECT_TRUE(TextUtil::EndsWith("icon_lock", "_lock"));
}

TEST(TextUtil, Base64RoundTrips) {
    struct Case {
        std::string bytes, text;
    };
    // The lengths cover zero, one and two padding signs. The last row gives its length because a
    // zero byte would otherwise end the literal, and its result uses both / and +.
    const std::vector<Case> cases = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
        {std::string("\x00\xFF\xFE", 3), "AP/+"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextUtil::Base64Encode(c.bytes), c.text);
        const std::optional<std::string> decoded = TextUtil::Base64Decode(c.text);
        ASSERT_TRUE(decoded);
        EXPECT_EQ(*decoded, c.bytes);
    }
    // White space around and inside the encoded text is skipped.
    EXPECT_EQ(TextUtil::Base64Decode(" Zm9v\r\nYmFy\t"), "foobar");
}

TEST(TextUtil, Base64RejectsBadText) {
    // Covers missing or short padding, padding before the end, padding with too few digits, and
    // characters outside the standard alphabet, including the - and _ of the URL form.
    for (const char* text :
         {"Zm9", "Zm9v!", "Zg=", "Z===", "Zg==Zg==", "Zm=v", "====", "Zm9v-_", "Zg\xC3\xA9="}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(TextUtil::Base64Decode(text));
    }
}

}  // namespace
}  // namespace platform
