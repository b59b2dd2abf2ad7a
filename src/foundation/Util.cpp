/*
 * Turns table cells into number lists, makes weighted picks and converts times, colours and texts.
 * The list parsers share one path: CellText fetches the cell, SplitGroups cuts it at '|' and
 * SplitItems cuts each piece at '/' and parses the items. RandomIDs goes through RandomID to
 * RandomIndex with one platform::Random draw per group, while Random takes the same kind of rates
 * but falls back to the last index instead of -1. Bad input ends in a UtilError, except for list
 * items, which read 0.
 */
#include "foundation/Util.h"

#include "foundation/JSONObject.h"
#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"
#include "platform/base/Parse.h"
#include "platform/base/Random.h"
#include "platform/base/TextUtil.h"

namespace Tollbrook {
namespace {

int ParseIntItem(std::string_view item) {
    int32_t value = 0;
    // A failed item still yields a value, so the items after it keep their positions.
    return platform::TryParseInt32(item, value) ? value : 0;
}

float ParseFloatItem(std::string_view item) {
    float value = 0;
    return platform::TryParseFloat(item, value) ? value : 0.0f;
}

// The cell's text; nullopt when the row lacks the column. A stored number comes back as its text.
std::optional<std::string> CellText(const JSONObject& row, std::string_view column) {
    // An absent column and a cell without text are told apart here: the first is a normal nullopt,
    // the second throws below.
    if (row.Get(column).IsNothing()) return std::nullopt;
    std::optional<std::string> text = row.GetString(column);
    if (!text)
        throw UtilError(platform::Formatter::Format("list column '{0}' holds no text to split", column));
    return text;
}

template <class T, class ParseItem>
std::vector<T> SplitItems(std::string_view text, ParseItem parse) {
    std::vector<T> items;
    size_t begin = 0;
    // The item is pushed before the separator test, so n separators always give n + 1 items:
    // "1//3" gives {1, 0, 3} and "5/" gives {5, 0}.
    while (true) {
        const size_t end = text.find('/', begin);
        items.push_back(
            parse(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin)));
        if (end == std::string_view::npos) break;
        begin = end + 1;
    }
    return items;
}

template <class T, class ParseItem>
std::vector<std::vector<T>> SplitGroups(std::string_view text, ParseItem parse) {
    std::vector<std::vector<T>> groups;
    size_t begin = 0;
    while (true) {
        const size_t end = text.find('|', begin);
        // Each piece goes through SplitItems whole, so "1/2|3" gives {{1, 2}, {3}} and an empty
        // group becomes {0}.
        groups.push_back(SplitItems<T>(
            text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin), parse));
        if (end == std::string_view::npos) break;
        begin = end + 1;
    }
    return groups;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads two digits from `at`, which the caller must keep inside `hex`: "80" gives 128 / 255, about
// 0.502. `original` serves only the error message, since `hex` has already lost its "#".
float HexChannel(std::string_view hex, size_t at, std::string_view original) {
    const int high = HexDigit(hex[at]);
    const int low = HexDigit(hex[at + 1]);
    if (high < 0 || low < 0)
        throw UtilError(platform::Formatter::Format("colour text '{0}' is not hex", original));
    return static_cast<float>(high * 16 + low) / 255.0f;
}

}  // namespace

std::optional<std::vector<int>> Util::ParseIntList(const JSONObject& row, std::string_view column) {
    std::optional<std::string> text = CellText(row, column);
    if (!text) return std::nullopt;
    return SplitItems<int>(*text, ParseIntItem);
}

std::optional<std::vector<float>> Util::ParseFloatList(const JSONObject& row, std::string_view column) {
    std::optional<std::string> text = CellText(row, column);
    if (!text) return std::nullopt;
    return SplitItems<float>(*text, ParseFloatItem);
}

std::optional<std::vector<std::vector<int>>> Util::ParseIntList2d(const JSONObject& row,
                                                                  std::string_view column) {
    std::optional<std::string> text = CellText(row, column);
    if (!text) return std::nullopt;
    return SplitGroups<int>(*text, ParseIntItem);
}

std::optional<std::vector<std::vector<float>>> Util::ParseFloatList2d(const JSONObject& row,
                                                                      std::string_view column) {
    std::optional<std::string> text = CellText(row, column);
    if (!text) return std::nullopt;
    return SplitGroups<float>(*text, ParseFloatItem);
}

void Util::ThrowUndefinedInput() {
    throw UtilError("Input is undefined");
}

void Util::ThrowNoMember(std::string_view text) {
    throw UtilError(platform::Formatter::Format("Requested value '{0}' was not found.", text));
}

int Util::RandomIndex(std::span<const float> rates) {
    float r = platform::Random::Value();
    for (size_t i = 0; i < rates.size(); ++i) {
        if (r < rates[i]) return static_cast<int>(i);
        // Taking the passed rate off the draw equals comparing with a running sum. With rates
        // {0.2, 0.3} a draw of 0.4 leaves 0.2, which is below 0.3, so index 1 wins; a draw of 0.6
        // ends in -1.
        r -= rates[i];
    }
    return -1;
}

int Util::RandomID(std::span<const int> ids, std::span<const float> rates) {
    const int index = RandomIndex(rates);
    if (index == -1 || static_cast<size_t>(index) >= ids.size()) return -1;
    return ids[static_cast<size_t>(index)];
}

std::vector<int> Util::RandomIDs(const std::vector<std::vector<int>>& ids,
                                 const std::vector<std::vector<float>>& rates) {
    // Checked before the first draw, so a refused call leaves the random sequence where it was.
    // Surplus rate groups are ignored.
    if (rates.size() < ids.size())
        throw UtilError(platform::Formatter::Format("RandomIDs: {0} id groups but only {1} rate groups",
                                                    ids.size(), rates.size()));
    std::vector<int> picks;
    picks.reserve(ids.size());
    for (size_t i = 0; i < ids.size(); ++i) picks.push_back(RandomID(ids[i], rates[i]));
    return picks;
}

int Util::Random(std::span<const float> rates) {
    const float r = platform::Random::Value();
    float sum = 0;
    for (size_t i = 0; i < rates.size(); ++i) {
        sum += rates[i];
        if (r < sum) return static_cast<int>(i);
    }
    // Reached when the rates sum to no more than the draw: {0.2, 0.3} with a draw of 0.9 gives 1,
    // where RandomIndex would give -1.
    return rates.empty() ? 0 : static_cast<int>(rates.size()) - 1;
}

std::string Util::GetTimeText(TextType type, float seconds) {
    using platform::Numbers;
    // For 3725 seconds inHour is 125, so h = 1, m = 2 and s = 5. MMSS therefore shows "02:05" and
    // drops the hour, and SS shows "5".
    const float inHour = Numbers::Remainder(seconds, 3600.0f);
    const int h = Numbers::TruncateToInt32(Numbers::Floor(seconds / 3600.0f));
    const int m = Numbers::TruncateToInt32(Numbers::Floor(inHour / 60.0f));
    const int s = Numbers::TruncateToInt32(Numbers::Floor(Numbers::Remainder(inHour, 60.0f)));
    switch (type) {
        case TextType::HHMMSS:
            return platform::Formatter::Format("{0:D2}:{1:D2}:{2:D2}", h, m, s);
        case TextType::HHMM:
            return platform::Formatter::Format("{0:D2} : {1:D2}", h, m);
        case TextType::MMSS:
            return platform::Formatter::Format("{0:D2}:{1:D2}", m, s);
        case TextType::SS:
            return seconds >= 0 ? platform::Formatter::Format("{0}", s) : std::string();
    }
    return {};
}

platform::Color Util::hexToColor(std::string_view hex) {
    std::string digits;
    digits.reserve(hex.size());
    for (char c : hex)
        if (c != '#') digits.push_back(c);
    if (digits.size() < 6)
        throw UtilError(platform::Formatter::Format("colour text '{0}' has fewer than six hex digits", hex));
    const float r = HexChannel(digits, 0, hex);
    const float g = HexChannel(digits, 2, hex);
    const float b = HexChannel(digits, 4, hex);
    // Alpha is read only when there are exactly eight digits; with any other count the digits
    // after the sixth are ignored and the colour is opaque.
    const float a = digits.size() == 8 ? HexChannel(digits, 6, hex) : 1.0f;
    return {r, g, b, a};
}

int Util::Sum(int v) {
    using platform::Numbers;
    // The product wraps before it is halved: Sum(4) is 20 / 2 = 10, but Sum(65536) wraps to 65536
    // and gives 32768.
    return Numbers::Divide(Numbers::WrapMultiply(v, Numbers::WrapAdd(v, 1)), 2);
}

platform::Vector3 Util::BezierCurve(float t, platform::Vector3 p0, platform::Vector3 p1) {
    // t is not clamped, so a value outside 0 to 1 runs past the end points along the same line.
    return p0 * (1.0f - t) + p1 * t;
}

platform::Vector3 Util::BezierCurve(float t, platform::Vector3 p0, platform::Vector3 p1,
                                    platform::Vector3 p2) {
    // Blends the two partial blends once more; at t = 0.5 the weights of p0, p1 and p2 are 0.25,
    // 0.5 and 0.25.
    return BezierCurve(t, BezierCurve(t, p0, p1), BezierCurve(t, p1, p2));
}

std::optional<std::string> Util::GetUTF16Encoding(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    return platform::TextUtil::FromUtf16(platform::TextUtil::ToUtf16(*text));
}

std::optional<std::string> Util::GetUTF8Encoding(std::optional<std::string_view> text) {
    if (!text) return std::nullopt;
    std::string out;
    out.reserve(text->size());
    size_t pos = 0;
    char32_t codePoint = 0;
    while (platform::TextUtil::NextCodePoint(*text, pos, codePoint))
        platform::TextUtil::AppendUtf8(out, codePoint);
    return out;
}

}  // namespace Tollbrook
