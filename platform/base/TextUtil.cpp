/*
 * Implements UTF-8 helpers around one decoder: counting, cutting, trimming and the conversion to
 * UTF-16 all step through text with NextCodePoint, so they agree on where characters begin,
 * malformed input included. AppendUtf8 is the encoder for the way back. Case mapping, comparing,
 * splitting and replacing work on plain bytes, and Base64 treats its strings as raw data. No call
 * keeps state for the next; trimming and cutting return views, which are valid only while the
 * caller's text lives.
 */
#include "platform/base/TextUtil.h"

#include <cstdint>

namespace platform {
namespace {

// Tests fixed ranges, so the C locale has no say and the bytes of a multi-byte character, all 0x80
// or above, pass unchanged.
char LowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char UpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The inverse of kBase64Alphabet, so the two must change together: 'a' gives 0 + 26 = 26 and '9'
// gives 9 + 52 = 61. '=' gives -1 as well, so padding has to be handled before this is called.
int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsBase64Blank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Decodes the code point ending at `end` (exclusive), for trimming from the back.
size_t PreviousStart(std::string_view text, size_t end) {
    // `end` must be above 0, which TrimEnd checks before calling.
    size_t start = end - 1;
    int back = 0;
    // Walks back over continuation bytes (10xxxxxx), three at the most because a UTF-8 sequence
    // has no more than four bytes.
    while (start > 0 && back < 3 && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
        --start;
        ++back;
    }
    size_t pos = start;
    char32_t cp;
    // The start counts only if decoding from it lands exactly on `end`. E3 80 80 decodes as one
    // three-byte space; in 41 80 the decode of 41 stops one byte early, so the stray 80 is taken
    // alone.
    if (TextUtil::NextCodePoint(text, pos, cp) && pos == end) return start;
    return end - 1;
}

}  // namespace

// The lead byte gives the length and the top bits, and each continuation byte adds six more: E2 82
// AC goes 0x2, 0x82, 0x20AC. A true result means `pos` has moved, which the loops built on this
// need in order to end.
bool TextUtil::NextCodePoint(std::string_view text, size_t& pos, char32_t& codePoint) {
    if (pos >= text.size()) return false;
    // Plain char may be signed, and a lead such as 0xE2 would then be negative and pass for ASCII.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(pos);
    if (lead < 0x80) {
        codePoint = lead;
        ++pos;
        return true;
    }
    int length;
    char32_t cp;
    // The smallest value that needs this length. C0 80 would decode to 0, below 0x80, and is
    // refused as overlong.
    char32_t minimum;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, cp = lead & 0x07, minimum = 0x10000;
    } else {
        codePoint = kReplacement;
        ++pos;
        return true;
    }
    // A sequence cut off by the end of the text is given up one byte at a time: a final E2 82
    // yields two U+FFFD.
    if (pos + static_cast<size_t>(length) > text.size()) {
        codePoint = kReplacement;
        ++pos;
        return true;
    }
    for (int i = 1; i < length; ++i) {
        const unsigned char next = byte(pos + static_cast<size_t>(i));
        // Only the lead is skipped, so valid text behind it survives: E2 41 42 gives U+FFFD, 'A',
        // 'B'.
        if ((next & 0xC0) != 0x80) {
            codePoint = kReplacement;
            ++pos;
            return true;
        }
        cp = (cp << 6) | (next & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not characters.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        codePoint = kReplacement;
        ++pos;
        return true;
    }
    codePoint = cp;
    pos += static_cast<size_t>(length);
    return true;
}

void TextUtil::AppendUtf8(std::string& out, char32_t cp) {
    // Replacing what UTF-8 cannot encode up front keeps the appended bytes well formed for any
    // input.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

size_t TextUtil::CodePointCount(std::string_view text) {
    size_t count = 0, pos = 0;
    char32_t cp;
    while (NextCodePoint(text, pos, cp)) ++count;
    return count;
}

// The first loop finds the starting byte and the second the end; both stop early when the text
// runs out. For "aéb" with start 1 and count 1, `pos` goes to 1 and then 3, which cuts out the two
// bytes of "é".
std::string_view TextUtil::SubstringByCodePoints(std::string_view text, size_t start, size_t count) {
    size_t pos = 0;
    char32_t cp;
    for (size_t i = 0; i < start && NextCodePoint(text, pos, cp); ++i) {
    }
    const size_t begin = pos;
    for (size_t i = 0; i < count && NextCodePoint(text, pos, cp); ++i) {
    }
    return text.substr(begin, pos - begin);
}

std::u16string TextUtil::ToUtf16(std::string_view text) {
    std::u16string out;
    // Enough for any input: no sequence yields more UTF-16 units than it has bytes, as four bytes
    // make two units and a bad byte makes one.
    out.reserve(text.size());
    size_t pos = 0;
    char32_t cp;
    while (NextCodePoint(text, pos, cp)) {
        if (cp < 0x10000) {
            out += static_cast<char16_t>(cp);
        } else {
            // U+1F600 leaves 0xF600; its top bits 0x3D make D83D and its low ten bits 0x200 make
            // DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        }
    }
    return out;
}

std::string TextUtil::FromUtf16(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t unit = text[i];
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            // The low half was used up with the high one.
            ++i;
        } else {
            // A lone surrogate of either half is replaced by AppendUtf8.
            AppendUtf8(out, unit);
        }
    }
    return out;
}

std::string TextUtil::ToUpperInvariant(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = UpperAscii(c);
    return out;
}

std::string TextUtil::ToLowerInvariant(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = LowerAscii(c);
    return out;
}

bool TextUtil::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && CompareIgnoreCase(a, b) == 0;
}

int TextUtil::CompareIgnoreCase(std::string_view a, std::string_view b) {
    const size_t n = a.size() < b.size() ? a.size() : b.size();
    for (size_t i = 0; i < n; ++i) {
        // Unsigned bytes put non-ASCII text after ASCII whether or not char is signed.
        const auto x = static_cast<unsigned char>(LowerAscii(a[i]));
        const auto y = static_cast<unsigned char>(LowerAscii(b[i]));
        if (x != y) return x < y ? -1 : 1;
    }
    if (a.size() == b.size()) return 0;
    // With an equal common part the shorter text sorts first, so "ab" comes before "abc".
    return a.size() < b.size() ? -1 : 1;
}

bool TextUtil::IsWhiteSpace(char32_t cp) {
    if (cp == ' ' || (cp >= 0x09 && cp <= 0x0D) || cp == 0x85 || cp == 0xA0 || cp == 0x1680) return true;
    if (cp >= 0x2000 && cp <= 0x200A) return true;
    return cp == 0x2028 || cp == 0x2029 || cp == 0x202F || cp == 0x205F || cp == 0x3000;
}

std::string_view TextUtil::TrimStart(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size()) {
        size_t next = pos;
        char32_t cp;
        // Decodes into `next`, so `pos` stays in front of the first character that is not blank.
        NextCodePoint(text, next, cp);
        if (!IsWhiteSpace(cp)) break;
        pos = next;
    }
    return text.substr(pos);
}

std::string_view TextUtil::TrimEnd(std::string_view text) {
    size_t end = text.size();
    while (end > 0) {
        const size_t start = PreviousStart(text, end);
        size_t pos = start;
        char32_t cp;
        NextCodePoint(text, pos, cp);
        if (!IsWhiteSpace(cp)) break;
        end = start;
    }
    return text.substr(0, end);
}

std::string_view TextUtil::Trim(std::string_view text) {
    return TrimEnd(TrimStart(text));
}

// Searches for a byte, so the separator should be ASCII; a higher value could cut a character in
// two. "a,,b" gives "a", "", "b", and an empty text gives one empty piece.
std::vector<std::string> TextUtil::Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t found = text.find(separator, start);
        if (found == std::string_view::npos) {
            parts.emplace_back(text.substr(start));
            return parts;
        }
        parts.emplace_back(text.substr(start, found - start));
        start = found + 1;
    }
}

std::string TextUtil::ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty `from` would match at `start` without moving it, and the loop would not end.
    if (from.empty()) return std::string(text);
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    while (true) {
        const size_t found = text.find(from, start);
        if (found == std::string_view::npos) break;
        out.append(text.substr(start, found - start)).append(to);
        // Continues behind the match, so inserted text is not searched again: "aaa" with "aa" to
        // "b" gives "ba".
        start = found + from.size();
    }
    out.append(text.substr(start));
    return out;
}

std::string TextUtil::Base64Encode(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Written as i + 2 < size because size - 2 would wrap around for inputs under two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        const uint32_t v = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16 |
                           static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8 |
                           static_cast<unsigned char>(bytes[i + 2]);
        out += kBase64Alphabet[v >> 18];
        out += kBase64Alphabet[(v >> 12) & 63];
        out += kBase64Alphabet[(v >> 6) & 63];
        out += kBase64Alphabet[v & 63];
    }
    const size_t rest = bytes.size() - i;
    // One leftover byte makes two symbols and "==", two make three symbols and "=": "M" becomes
    // "TQ==" and "Ma" becomes "TWE=".
    if (rest > 0) {
        uint32_t v = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (rest == 2) v |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        out += kBase64Alphabet[v >> 18];
        out += kBase64Alphabet[(v >> 12) & 63];
        out += rest == 2 ? kBase64Alphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::optional<std::string> TextUtil::Base64Decode(std::string_view text) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    uint32_t accumulator = 0;
    int bits = 0;
    size_t symbols = 0;
    size_t padding = 0;
    for (char c : text) {
        if (IsBase64Blank(c)) continue;
        ++symbols;
        if (c == '=') {
            ++padding;
            continue;
        }
        // Data after padding is malformed.
        if (padding > 0) return std::nullopt;
        const int value = Base64Value(c);
        if (value < 0) return std::nullopt;
        // Old bits fall off the top of the unsigned value, which does no harm because fewer than
        // eight are still unread at this point.
        accumulator = (accumulator << 6) | static_cast<uint32_t>(value);
        bits += 6;
        // For "TWFu" the count runs 6, 12 to 4, 10 to 2, 8 to 0, giving three bytes.
        if (bits >= 8) {
            bits -= 8;
            out += static_cast<char>((accumulator >> bits) & 0xFF);
        }
    }
    // Padding counts as symbols, so "TQ" without its "==" is refused. Empty or all-blank text
    // passes and decodes to an empty string.
    if (symbols % 4 != 0 || padding > 2) return std::nullopt;
    // The padding must exactly fill the last group.
    const size_t dataInLastGroup = symbols == 0 ? 0 : 4 - padding;
    if (padding > 0 && dataInLastGroup < 2) return std::nullopt;
    return out;
}

}  // namespace platform
