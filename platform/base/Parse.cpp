/*
 * Turns text into integers, reals and bools without consulting the locale. Each parser first
 * writes the failure value to the output, trims blanks, and stores a parsed value only once the
 * text has been accepted. Integers are accumulated digit by digit against a limit, while reals are
 * rewritten into a plain form in a stack buffer and handed to from_chars. One template serves both
 * widths of each kind, with the output type choosing the range.
 */
#include "platform/base/Parse.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>

namespace platform {
namespace {

// The blanks .NET trims when parsing numbers.
bool IsBlank(char c) {
    // The range from tab to carriage return also covers line feed, vertical tab and form feed.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

// Folds only A to Z, so the result does not depend on the locale; other bytes must match exactly.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Sign and digits only; the magnitude is built in uint64 so no signed arithmetic can overflow.
template <typename Int>
bool ParseInteger(std::string_view text, Int& result) {
    result = 0;
    text = TrimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return false;
    using Unsigned = std::make_unsigned_t<Int>;
    // A negative number may be one larger in magnitude: 2147483648 is allowed for int32 only after
    // a minus sign.
    const uint64_t limit = static_cast<uint64_t>(std::numeric_limits<Int>::max()) + (negative ? 1u : 0u);
    uint64_t magnitude = 0;
    for (char c : text) {
        if (!IsDigit(c)) return false;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        // Tests before multiplying, so the magnitude never passes the limit. For int32, 214748364
        // followed by 7 passes, as (2147483647 - 7) / 10 is 214748364, but 8 lowers the bound to
        // 214748363 and fails.
        if (magnitude > (limit - digit) / 10) return false;
        magnitude = magnitude * 10 + digit;
    }
    const Unsigned bits = static_cast<Unsigned>(magnitude);
    // Negating in the unsigned type lets the minimum value through, whose magnitude has no signed
    // counterpart.
    result = static_cast<Int>(negative ? static_cast<Unsigned>(0u - bits) : bits);
    return true;
}

template <typename Real>
bool ParseSpecialWord(std::string_view text, Real& result) {
    if (EqualsIgnoreCase(text, "NaN")) {
        result = std::numeric_limits<Real>::quiet_NaN();
        return true;
    }
    if (EqualsIgnoreCase(text, "Infinity") || EqualsIgnoreCase(text, "+Infinity")) {
        result = std::numeric_limits<Real>::infinity();
        return true;
    }
    if (EqualsIgnoreCase(text, "-Infinity")) {
        result = -std::numeric_limits<Real>::infinity();
        return true;
    }
    return false;
}

// Rewrites the number as digits, point and one exponent: "0.05" becomes ".5e-1", with the skipped
// zero after the point moved into the exponent. The sign is kept apart and applied at the end.
template <typename Real>
bool ParseReal(std::string_view text, Real& result) {
    result = 0;
    text = TrimBlanks(text);
    if (ParseSpecialWord(text, result)) return true;

    // Copy the number without its group separators or leading zeros into a plain form that from_chars
    // reads; from_chars parses straight into the target type, so a float is rounded once.
    char buffer[512];
    size_t length = 0;
    size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }
    bool sawDigit = false, sawPoint = false, sawNonZero = false;
    long long integerDigits = 0;  // kept integer digits, from the first non-zero one
    long long fractionZeros = 0;  // zeros after the point before the first non-zero digit
    for (; pos < text.size(); ++pos) {
        const char c = text[pos];
        if (IsDigit(c)) {
            sawDigit = true;
            if (c != '0') sawNonZero = true;
            if (!sawNonZero) {
                if (sawPoint) ++fractionZeros;
                continue;
            }
            if (!sawPoint) ++integerDigits;
            // Digits past the buffer only refine a long fraction; integer digits are too many to fit any
            // type's range.
            if (length + 1 >= sizeof buffer - 24) {
                if (sawPoint) continue;
                return false;
            }
            buffer[length++] = c;
        } else if (c == '.' && !sawPoint) {
            sawPoint = true;
            // Commas are skipped wherever they follow a digit in the integer part, without
            // checking group sizes, so "1,2,3" reads as 123.
            buffer[length++] = '.';
        } else if (c == ',' && sawDigit && !sawPoint) {
            continue;
        } else {
            break;
        }
    }
    // The decimal exponent of the first non-zero digit, plus one.
    const long long leadExponent = integerDigits > 0 ? integerDigits : -fractionZeros;
    // Rejects empty text, a lone sign and a lone point.
    if (!sawDigit) return false;

    long long exponent = 0;
    if (pos < text.size() && (text[pos] == 'e' || text[pos] == 'E')) {
        size_t p = pos + 1;
        bool expNegative = false;
        if (p < text.size() && (text[p] == '+' || text[p] == '-')) {
            expNegative = text[p] == '-';
            ++p;
        }
        if (p < text.size() && IsDigit(text[p])) {
            for (; p < text.size() && IsDigit(text[p]); ++p) {
                // Growth stops once the exponent reaches 100000000, so a long run of digits cannot
                // overflow it; the remaining digits are still consumed.
                if (exponent < 100000000) exponent = exponent * 10 + (text[p] - '0');
            }
            if (expNegative) exponent = -exponent;
            pos = p;
        }
    }
    // Anything left over fails the parse, including an 'e' with no digits after it, since pos then
    // still points at the 'e'.
    if (pos != text.size()) return false;
    // With no non-zero digit the buffer holds no digits to parse, so zero is made here and "-0"
    // keeps its sign.
    if (!sawNonZero) {
        result = negative ? -Real(0) : Real(0);
        return true;
    }

    buffer[length++] = 'e';
    // Zeros skipped after the point move the digits down.
    const auto written = std::to_chars(buffer + length, buffer + sizeof buffer, exponent - fractionZeros);
    if (written.ec != std::errc()) return false;
    const char* plain = buffer;
    const size_t plainLength = static_cast<size_t>(written.ptr - buffer);

    Real value = 0;
    const auto parsed = std::from_chars(plain, plain + plainLength, value, std::chars_format::general);
    if (parsed.ptr != plain + plainLength) return false;
    if (parsed.ec == std::errc::result_out_of_range) {
        // Overflow fails; underflow reads as zero.
        if (leadExponent + exponent > 0) return false;
        value = 0;
    } else if (parsed.ec != std::errc() || std::isinf(value)) {
        return false;
    }
    result = negative ? -value : value;
    return true;
}

}  // namespace

bool TryParseInt32(std::string_view text, int32_t& result) {
    return ParseInteger(text, result);
}
bool TryParseInt64(std::string_view text, int64_t& result) {
    return ParseInteger(text, result);
}
bool TryParseFloat(std::string_view text, float& result) {
    return ParseReal(text, result);
}
bool TryParseDouble(std::string_view text, double& result) {
    return ParseReal(text, result);
}

bool TryParseBool(std::string_view text, bool& result) {
    // Setting false first serves both the failure case and the text "False", which then needs only
    // the return value.
    result = false;
    text = TrimBlanks(text);
    if (EqualsIgnoreCase(text, "True")) {
        result = true;
        return true;
    }
    return EqualsIgnoreCase(text, "False");
}

}  // namespace platform
