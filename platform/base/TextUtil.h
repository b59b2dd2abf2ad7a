#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// UTF-8 text helpers. Characters are code points; a malformed byte counts as one U+FFFD. Case mapping is
// the invariant ASCII one.
class TextUtil {
public:
    static constexpr char32_t kReplacement = 0xFFFD;

    // Decodes the code point at `pos` and moves past it; false at the end. A bad sequence gives U+FFFD
    // and moves one byte.
    static bool NextCodePoint(std::string_view text, size_t& pos, char32_t& codePoint);
    static void AppendUtf8(std::string& out, char32_t codePoint);
    static size_t CodePointCount(std::string_view text);
    // `count` code points from code point `start`, clamped to the text; a view into `text`.
    static std::string_view SubstringByCodePoints(std::string_view text, size_t start,
                                                  size_t count = std::string_view::npos);

    // Bad bytes become U+FFFD; lone surrogates become U+FFFD on the way back.
    static std::u16string ToUtf16(std::string_view text);
    static std::string FromUtf16(std::u16string_view text);

    static std::string ToUpperInvariant(std::string_view text);
    static std::string ToLowerInvariant(std::string_view text);
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    // <0, 0 or >0, comparing bytes after ASCII lower-casing.
    static int CompareIgnoreCase(std::string_view a, std::string_view b);

    static bool IsWhiteSpace(char32_t codePoint);
    static std::string_view Trim(std::string_view text);
    static std::string_view TrimStart(std::string_view text);
    static std::string_view TrimEnd(std::string_view text);

    // Every piece between separators, empty pieces included (as string.Split(char)).
    static std::vector<std::string> Split(std::string_view text, char separator);
    // An empty `from` leaves the text unchanged.
    static std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
    static bool StartsWith(std::string_view text, std::string_view prefix) {
        return text.starts_with(prefix);
    }
    static bool EndsWith(std::string_view text, std::string_view suffix) { return text.ends_with(suffix); }

    // Standard alphabet, "=" padding, no line breaks.
    static std::string Base64Encode(std::string_view bytes);
    // Skips blanks; nullopt for a bad character, bad padding or a length that is not a multiple of four.
    static std::optional<std::string> Base64Decode(std::string_view text);
};

}  // namespace platform
