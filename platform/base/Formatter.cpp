#include "platform/base/Formatter.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/base/Log.h"

namespace platform {
namespace {

// These limits serve twice: as the default precision of G, and as the number of digits a real is
// cut to before F, N, P and custom formats see it.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

// A decimal number as digits d1 d2 ... with value 0.d1d2... x 10^scale; no trailing zeros, and zero has no
// digits. This is the shape .NET formats from, so its rounding rules carry over digit for digit.
struct Digits {
    bool negative = false;
    // Where the point falls relative to the digits: 1234.5 is "12345" with scale 4, and 0.05 is
    // "5" with scale -1.
    int scale = 0;
    int count = 0;
    // Not null-terminated by contract; count rules. The longest content is the 20 digits of a
    // 64-bit integer, since reals are asked for at most 17.
    char d[32] = {};

    char At(int i) const { return i < count ? d[i] : '\0'; }
    bool IsZero() const { return count == 0; }
    void StripTrailingZeros() {
        while (count > 0 && d[count - 1] == '0') --count;
        // Gives zero a single form, so layout code can use the scale without testing for zero
        // first.
        if (count == 0) scale = 0;
    }
};

// Takes the sign apart from the magnitude so that the most negative 64-bit value fits. The scale
// is set from the full digit count before zeros are stripped: 1200 becomes "12" with scale 4, and
// the layout code supplies the two zeros again.
Digits FromInteger(uint64_t magnitude, bool negative) {
    Digits n;
    n.negative = negative;
    char buffer[24] = {};
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    n.count = static_cast<int>(r.ptr - buffer);
    std::memcpy(n.d, buffer, static_cast<size_t>(n.count));
    n.scale = n.count;
    if (magnitude == 0) n.count = 0;
    n.StripTrailingZeros();
    return n;
}

// Correctly rounded to `precision` significant digits (to_chars is exact and locale-free).
Digits FromReal(double value, int precision) {
    // Needs a finite value, which AppendReal ensures by handling NaN and infinities first. With
    // precision 7, 1234.5 is written as 1.234500e+03; the point is dropped, the exponent 3 gives
    // scale 4, and stripping leaves "12345".
    Digits n;
    n.negative = std::signbit(value);
    char buffer[48];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                 std::chars_format::scientific, precision - 1);
    const char* p = buffer;
    const char* end = r.ptr;
    for (; p < end && *p != 'e'; ++p) {
        if (*p != '.') n.d[n.count++] = *p;
    }
    int exponent = 0;
    // from_chars accepts a minus sign but not a plus, so a plus has to be stepped over.
    if (p < end) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), end, exponent);
    // Scientific notation has one digit before the point and Digits has none, hence one more power
    // of ten.
    n.scale = exponent + 1;
    // In scientific notation the leading digit is 0 only when the whole value is zero.
    if (n.count > 0 && n.d[0] == '0') n.count = 0;
    n.StripTrailingZeros();
    return n;
}

// Keeps `pos` digits, rounding half away from zero; a number that rounds to zero loses its sign, as on
// the game's runtime (no "-0").
void RoundNumber(Digits& n, int pos) {
    // A negative `pos` leaves i at 0 without matching it, so the number becomes zero. With `pos` 0
    // the first digit still decides: 0.6 kept to no decimals becomes 1, while 0.4 becomes 0.
    int i = 0;
    while (i < pos && i < n.count) ++i;
    // The first dropped digit alone decides. Trailing nines are dropped rather than turned into
    // zeros, which keeps the no-trailing-zeros rule: 1.296 to two decimals goes from "1296" to
    // "13", later printed as 1.30.
    if (i == pos && i < n.count && n.d[i] >= '5') {
        while (i > 0 && n.d[i - 1] == '9') --i;
        if (i > 0) {
            n.d[i - 1]++;
        } else {
            // Every kept digit was a nine, or none was kept, so the carry makes a new leading
            // digit: 9.96 to one decimal becomes "1" with scale 2, which is 10.
            n.scale++;
            n.d[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && n.d[i - 1] == '0') --i;
    }
    if (i == 0) {
        n.scale = 0;
        n.negative = false;
    }
    n.count = i;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The minimum counts digits without the sign: value 5 with three digits and a plus sign gives
// "E+005".
void AppendExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += '-';
        value = -value;
    } else if (positiveSign) {
        out += '+';
    }
    char buffer[16];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    for (int pad = minDigits - static_cast<int>(r.ptr - buffer); pad > 0; --pad) out += '0';
    out.append(buffer, r.ptr);
}

// Call it after RoundNumber: -0.001 under F2 has become zero by then and prints "0.00" without a
// sign.
void AppendSign(std::string& out, const Digits& n) {
    if (n.negative && !n.IsZero()) out += '-';
}

// Integer part (grouped by three if asked) and `decimals` fraction digits.
void AppendFixed(std::string& out, const Digits& n, int decimals, bool group) {
    // Expects a number already rounded to `decimals`, because digits beyond that are silently not
    // printed.
    int digPos = n.scale;
    int idx = 0;
    if (digPos > 0) {
        for (int i = 0; i < digPos; ++i) {
            // A comma goes in wherever a multiple of three integer digits is still to come: with
            // seven digits, before the second and the fifth, as in 1,234,567.
            if (group && i > 0 && (digPos - i) % 3 == 0) out += ',';
            // Stripped trailing zeros are put back here once the stored digits run out.
            out += idx < n.count ? n.d[idx++] : '0';
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        // A negative scale means zeros between the point and the first digit: 0.005 has scale -2,
        // so two zeros precede the 5.
        if (digPos < 0) {
            const int zeros = std::min(-digPos, decimals);
            out.append(static_cast<size_t>(zeros), '0');
            decimals -= zeros;
        }
        for (; decimals > 0; --decimals) out += idx < n.count ? n.d[idx++] : '0';
    }
}

void AppendGeneral(std::string& out, const Digits& n, int maxDigits, char expChar) {
    int digPos = n.scale;
    bool scientific = false;
    // Plain notation covers scales from -3 up to maxDigits. 0.0001 has scale -3 and prints in
    // full; 0.00001 has scale -4 and prints as 1E-05.
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    int idx = 0;
    AppendSign(out, n);
    if (digPos > 0) {
        do {
            out += idx < n.count ? n.d[idx++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    // The point appears only if something follows it, so whole numbers print without one.
    if (idx < n.count || digPos < 0) {
        out += '.';
        for (; digPos < 0; ++digPos) out += '0';
        while (idx < n.count) out += n.d[idx++];
    }
    if (scientific) AppendExponent(out, n.scale - 1, expChar, 2, true);
}

// The caller must have rounded to decimals + 1 digits. 1234.5 under E2 arrives as "123" with scale
// 4 and prints 1.23E+003.
void AppendScientific(std::string& out, const Digits& n, int decimals, char expChar) {
    AppendSign(out, n);
    int idx = 0;
    out += n.count > 0 ? n.d[idx++] : '0';
    if (decimals > 0) {
        out += '.';
        for (; decimals > 0; --decimals) out += idx < n.count ? n.d[idx++] : '0';
    }
    // Zero has scale 0, which would otherwise give an exponent of -1.
    AppendExponent(out, n.IsZero() ? 0 : n.scale - 1, expChar, 3, true);
}

struct Standard {
    char letter = 0;
    // Kept apart from 0, because F means two decimals while F0 means none.
    int precision = -1;  // none given
};

// A letter with up to two digits is a standard format; anything else is custom.
bool ParseStandard(std::string_view format, Standard& standard) {
    // Says only whether the format has the standard shape. An unknown letter such as "Q" still
    // gives true and is refused later by the number writers, so it counts as a bad format and not
    // as custom literal text.
    if (format.empty()) {
        standard = {'G', -1};
        return true;
    }
    const char c = format[0];
    if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
    if (format.size() > 3) return false;
    int precision = -1;
    for (size_t i = 1; i < format.size(); ++i) {
        if (!IsDigit(format[i])) return false;
        // The first digit replaces the -1 marker and later ones shift it: "F12" gives 1, then 12.
        precision = (precision < 0 ? 0 : precision * 10) + (format[i] - '0');
    }
    standard = {c, precision};
    return true;
}

// Standard formats shared by integers and reals; D and X are handled by the integer path.
bool AppendStandardNumber(std::string& out, Digits n, Standard s, int defaultGeneralDigits) {
    // Clears the bit in which ASCII upper and lower case differ; ParseStandard has already made
    // sure this is a letter. The original case is still needed below to choose between E and e.
    const char upper = static_cast<char>(s.letter & ~0x20);
    switch (upper) {
        case 'F':
        case 'N': {
            const int decimals = s.precision < 0 ? 2 : s.precision;
            // The scale counts integer digits, so adding the decimals gives the digits to keep:
            // 1234.567 under F2 keeps 4 + 2 and becomes 1234.57.
            RoundNumber(n, n.scale + decimals);
            AppendSign(out, n);
            AppendFixed(out, n, decimals, upper == 'N');
            return true;
        }
        case 'P': {
            const int decimals = s.precision < 0 ? 2 : s.precision;
            // Multiplies by 100 by moving the point, without any arithmetic error: 0.256 prints as
            // 25.60 %. This must come before rounding, so that the decimals are those of the
            // percentage.
            if (!n.IsZero()) n.scale += 2;
            RoundNumber(n, n.scale + decimals);
            AppendSign(out, n);
            AppendFixed(out, n, decimals, true);
            out += " %";
            return true;
        }
        case 'E': {
            const int decimals = s.precision < 0 ? 6 : s.precision;
            // The extra digit is the one before the point.
            RoundNumber(n, decimals + 1);
            AppendScientific(out, n, decimals, s.letter == 'E' ? 'E' : 'e');
            return true;
        }
        case 'G': {
            // G0 means the same as a plain G. The digit limit is also the threshold for scientific
            // notation, so 12345 under G3 rounds to "123" and, with scale 5 above 3, prints
            // 1.23E+04.
            int digits = s.precision <= 0 ? defaultGeneralDigits : s.precision;
            RoundNumber(n, digits);
            AppendGeneral(out, n, digits, s.letter == 'G' ? 'E' : 'e');
            return true;
        }
        default:
            return false;
    }
}

// Sections of a custom format split by ';' outside quotes; an empty or missing section means the first.
size_t FindSection(std::string_view format, int section) {
    // Returns an offset into the format, and 0 doubles as the fallback. In "0;(0);-" section 1
    // starts at 2 and section 2 at 6; in "0;;-" section 1 is empty and gives 0.
    if (section == 0) return 0;
    size_t src = 0;
    while (src < format.size()) {
        const char ch = format[src++];
        if (ch == '\'' || ch == '"') {
            while (src < format.size() && format[src++] != ch) {
            }
        } else if (ch == '\\') {
            if (src < format.size()) ++src;
        } else if (ch == ';') {
            if (--section != 0) continue;
            if (src < format.size() && format[src] != ';') return src;
            return 0;
        }
    }
    return 0;
}

// Custom number formats: "0", "#", ".", ",", "%", "E0", quoted and escaped literals, ';' sections.
void AppendCustom(std::string& out, Digits n, std::string_view format) {
    // Sections are 0 for positive, 1 for negative and 2 for zero numbers. The work is done in two
    // scans: the first measures the placeholders and rounds, the second writes the text.
    size_t section = FindSection(format, n.IsZero() ? 2 : n.negative ? 1 : 0);
    int digitCount, decimalPos, firstDigit, lastDigit, scaleAdjust;
    bool thousandSeps, scientific;
    // Runs at most twice. When rounding turns the number into zero, the zero section takes over
    // and has to be measured afresh: 0.001 under "0.00;-0.00;zero" prints "zero". On the second
    // round the number is zero already, so the loop ends.
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        // The largest int marks that no '0' placeholder has been seen yet.
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scaleAdjust = 0;
        thousandSeps = false;
        scientific = false;
        int thousandPos = -1, thousandCount = 0;
        size_t src = section;
        while (src < format.size() && format[src] != ';') {
            const char ch = format[src++];
            switch (ch) {
                case '#':
                    ++digitCount;
                    break;
                case '0':
                    if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // Commas before the first placeholder or after the point have no effect. A run
                    // of commas at one position is counted, since its meaning depends on whether
                    // the point follows directly.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                    // Quoted text is skipped so that a '0', '#' or ';' inside it counts as a
                    // literal. The writing scan has to step over the same characters, or the two
                    // would disagree.
                    while (src < format.size() && format[src++] != ch) {
                    }
                    break;
                case '\\':
                    if (src < format.size()) ++src;
                    break;
                case 'E':
                case 'e':
                    // An E is an exponent only when followed by 0, +0 or -0; otherwise it is
                    // literal text. Its zeros are consumed here so they don't count as digit
                    // placeholders.
                    if ((src < format.size() && format[src] == '0') ||
                        (src + 1 < format.size() && (format[src] == '+' || format[src] == '-') &&
                         format[src + 1] == '0')) {
                        while (++src < format.size() && format[src] == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default:
                    break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas directly before the point each divide by 1000, while commas between
            // placeholders switch grouping on. "0,," prints 1234567 as 1; "#,##0" prints it as
            // 1,234,567.
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;
            } else {
                thousandSeps = true;
            }
        }
        if (!n.IsZero()) {
            n.scale += scaleAdjust;
            // In scientific form each placeholder holds one significant digit; otherwise only
            // those after the point limit the digits, so the integer part is kept whole however
            // few placeholders it has.
            const int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
            RoundNumber(n, pos);
            if (n.IsZero()) {
                const size_t zeroSection = FindSection(format, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            n.negative = false;
            n.scale = 0;
        }
        break;
    }

    // Both become positions counted from the point: the least number of integer digits, and minus
    // the least number of decimals. For "#,##0.00" the raw values 3 and 6 with the point at 4 turn
    // into 1 and -2.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos, adjust;
    if (scientific) {
        // Digits fill the placeholders from the first one on, and the exponent makes up the
        // difference. Under "0.00E0", 1234.5 prints 1.23E3, the exponent being scale 4 minus one
        // integer placeholder.
        digPos = decimalPos;
        adjust = 0;
    } else {
        digPos = n.scale > decimalPos ? n.scale : decimalPos;
        // Positive: integer digits that have no placeholder. Negative: placeholders to pass before
        // the first real digit, including those after the point for a small number such as 0.05.
        adjust = n.scale - decimalPos;
    }
    // Group separators go after the digit whose position (counted from the point) is 4, 7, 10, ...
    // within the digits that will be printed.
    const int totalDigits = digPos + (adjust < 0 ? adjust : 0);
    // Forced leading zeros take part in grouping, but unused '#' places don't: 12 under "#,##0"
    // counts two digits and gets no comma.
    const int groupedDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
    auto separatorAfter = [&](int position) {
        return thousandSeps && position > 1 && (position - 1) % 3 == 0 && position - 1 < groupedDigits;
    };

    // A negative section of its own brings its own marking: -5 under "0;(0)" prints (5). When that
    // section is missing or empty, FindSection falls back to offset 0 and the minus is written.
    if (n.negative && section == 0) out += '-';
    bool decimalWritten = false;
    int idx = 0;
    size_t src = section;
    while (src < format.size() && format[src] != ';') {
        char ch = format[src++];
        // The point also triggers this, so that ".00" prints 12.5 as 12.50 although it has no
        // integer placeholder.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // More integer digits than placeholders: they all go before the first placeholder.
            while (adjust > 0) {
                out += idx < n.count ? n.d[idx++] : '0';
                if (separatorAfter(digPos)) out += ',';
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                if (adjust < 0) {
                    ++adjust;
                    // An unfilled place prints a zero only from the first '0' placeholder on: 7
                    // gives 007 under "000" but 7 under "###".
                    ch = digPos <= firstDigit ? '0' : '\0';
                } else {
                    // Once the digits run out, zeros continue only as far as the last '0'
                    // placeholder: 1.5 prints 1.50 under "0.00" and 1.5 under "0.0#".
                    ch = idx < n.count ? n.d[idx++] : digPos > lastDigit ? '0' : '\0';
                }
                if (ch != '\0') {
                    out += ch;
                    if (separatorAfter(digPos)) out += ',';
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point needs a forced decimal or a remaining digit after it, so 5 under
                // "0.##" prints as 5.
                if (lastDigit < 0 || (decimalPos < digitCount && idx < n.count)) {
                    out += '.';
                    decimalWritten = true;
                }
                break;
            case '%':
                out += '%';
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (src < format.size() && format[src] != ch) out += format[src++];
                if (src < format.size()) ++src;
                break;
            case '\\':
                if (src < format.size()) out += format[src++];
                break;
            case 'E':
            case 'e': {
                bool positiveSign = false;
                int minDigits = 0;
                if (scientific) {
                    if (src < format.size() && format[src] == '0') {
                        ++minDigits;
                    } else if (src + 1 < format.size() && format[src] == '+' && format[src + 1] == '0') {
                        positiveSign = true;
                    } else if (!(src + 1 < format.size() && format[src] == '-' && format[src + 1] == '0')) {
                        out += ch;
                        break;
                    }
                    while (++src < format.size() && format[src] == '0') ++minDigits;
                    if (minDigits > 10) minDigits = 10;
                    AppendExponent(out, n.IsZero() ? 0 : n.scale - decimalPos, ch, minDigits, positiveSign);
                    // Only one exponent is written; a later E is copied as text together with its
                    // sign and zeros, which keeps those zeros from being treated as placeholders.
                    scientific = false;
                } else {
                    out += ch;
                    if (src < format.size() && (format[src] == '+' || format[src] == '-'))
                        out += format[src++];
                    while (src < format.size() && format[src] == '0') out += format[src++];
                }
                break;
            }
            default:
                out += ch;
                break;
        }
    }
}

void AppendHex(std::string& out, uint64_t bits, int precision, bool upper) {
    char buffer[17];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, bits, 16);
    // to_chars writes hex letters in lower case, so X needs this pass and x doesn't.
    if (upper) {
        for (char* p = buffer; p < r.ptr; ++p) {
            if (*p >= 'a' && *p <= 'f') *p = static_cast<char>(*p - 'a' + 'A');
        }
    }
    for (int pad = precision - static_cast<int>(r.ptr - buffer); pad > 0; --pad) out += '0';
    out.append(buffer, r.ptr);
}

bool AppendInteger(std::string& out, const FormatArg& value, std::string_view format) {
    bool negative = false;
    uint64_t magnitude = 0;
    uint64_t bits = 0;
    switch (value.kind()) {
        case FormatArg::Kind::Int32:
        case FormatArg::Kind::Int64: {
            const int64_t v = value.signedValue();
            negative = v < 0;
            // Negating in unsigned arithmetic is well defined even for the smallest int64, whose
            // magnitude doesn't fit the signed type.
            magnitude = negative ? 0 - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
            // Hex prints the two's complement bits at the argument's width: an Int32 of -1 gives
            // FFFFFFFF, not sixteen Fs. FormatArg stores narrower signed types as Int32, so a
            // short of -1 gives the same.
            bits =
                value.kind() == FormatArg::Kind::Int32 ? static_cast<uint32_t>(v) : static_cast<uint64_t>(v);
            break;
        }
        default:
            magnitude = value.unsignedValue();
            bits = magnitude;
            break;
    }
    Standard s;
    if (!ParseStandard(format, s)) {
        AppendCustom(out, FromInteger(magnitude, negative), format);
        return true;
    }
    const char upper = static_cast<char>(s.letter & ~0x20);
    if (upper == 'D') {
        // The precision counts digits without the sign, so -5 under D2 prints -05.
        if (negative) out += '-';
        char buffer[24];
        const auto r = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
        for (int pad = s.precision - static_cast<int>(r.ptr - buffer); pad > 0; --pad) out += '0';
        out.append(buffer, r.ptr);
        return true;
    }
    if (upper == 'X') {
        AppendHex(out, bits, s.precision, s.letter == 'X');
        return true;
    }
    // With no precision the limit equals the number's own digit count, so nothing is rounded and
    // the general form can't turn scientific. Zero has scale 0 and uses 1 instead.
    Digits n = FromInteger(magnitude, negative);
    // "G" without a precision prints every digit of an integer.
    return AppendStandardNumber(out, n, s, n.scale > 0 ? n.scale : 1);
}

bool AppendReal(std::string& out, double value, bool single, std::string_view format) {
    // Non-finite values ignore the format, even one that reals otherwise refuse, and must leave
    // here before FromReal looks for digits.
    if (std::isnan(value)) {
        out += "NaN";
        return true;
    }
    if (std::isinf(value)) {
        out += value > 0 ? "Infinity" : "-Infinity";
        return true;
    }
    const int baseDigits = single ? kFloatDigits : kDoubleDigits;
    Standard s;
    if (!ParseStandard(format, s)) {
        AppendCustom(out, FromReal(value, baseDigits), format);
        return true;
    }
    const char upper = static_cast<char>(s.letter & ~0x20);
    // F, N and P stay at this limit however many decimals are asked for, and zeros fill the rest:
    // the float 16777216 under F0 prints 16777220.
    int precision = baseDigits;
    // Asking for more digits than the type's default reaches for its round-trip digits, as .NET does.
    if (upper == 'E' && s.precision > baseDigits - 1) precision = single ? 9 : 17;
    // A float 0.1 shows the effect: 0.1 under G7, but 0.100000001 under G9.
    if (upper == 'G' && s.precision > baseDigits) precision = single ? 9 : 17;
    // D and X, which integers accept, are refused here along with unknown letters.
    if (upper != 'F' && upper != 'N' && upper != 'P' && upper != 'E' && upper != 'G') return false;
    return AppendStandardNumber(out, FromReal(value, precision), s, baseDigits);
}

size_t CodePointCount(std::string_view text) {
    size_t count = 0;
    for (char c : text) {
        // UTF-8 continuation bytes have the top bits 10, so counting the other bytes counts code
        // points.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
    }
    return count;
}

// Reads "{index[,width][:format]}" starting at the '{'. Returns false on a syntax error.
struct Item {
    size_t index = 0;
    int width = 0;
    bool leftAlign = false;
    // A view into the pattern, with doubled braces still doubled; AppendItems undoubles them when
    // formatEscaped is set.
    std::string_view format;
    bool formatEscaped = false;
    size_t end = 0;  // one past the closing brace
};

bool ParseItem(std::string_view pattern, size_t start, Item& item) {
    size_t p = start + 1;
    const size_t n = pattern.size();
    // The index must follow the brace directly: "{ 0}" is not an item, although spaces are
    // accepted after the index.
    if (p >= n || !IsDigit(pattern[p])) return false;
    size_t index = 0;
    while (p < n && IsDigit(pattern[p])) {
        index = index * 10 + static_cast<size_t>(pattern[p++] - '0');
        // Checked on each digit, so a long run of digits is refused before the number can
        // overflow; the width below follows the same rule.
        if (index >= 1000000) return false;
    }
    item.index = index;
    while (p < n && pattern[p] == ' ') ++p;
    if (p < n && pattern[p] == ',') {
        ++p;
        while (p < n && pattern[p] == ' ') ++p;
        if (p < n && pattern[p] == '-') {
            item.leftAlign = true;
            ++p;
        }
        if (p >= n || !IsDigit(pattern[p])) return false;
        int width = 0;
        while (p < n && IsDigit(pattern[p])) {
            width = width * 10 + (pattern[p++] - '0');
            if (width >= 1000000) return false;
        }
        item.width = width;
        while (p < n && pattern[p] == ' ') ++p;
    }
    if (p < n && pattern[p] == ':') {
        const size_t formatStart = ++p;
        while (true) {
            if (p >= n) return false;
            if (pattern[p] == '}') {
                // A doubled brace is taken as an escape before a closing one is considered: in
                // "{0:0}}}" the first two belong to the format and the third ends the item.
                if (p + 1 < n && pattern[p + 1] == '}') {
                    item.formatEscaped = true;
                    p += 2;
                    continue;
                }
                break;
            }
            if (pattern[p] == '{') {
                if (p + 1 < n && pattern[p + 1] == '{') {
                    item.formatEscaped = true;
                    p += 2;
                    continue;
                }
                return false;
            }
            ++p;
        }
        item.format = pattern.substr(formatStart, p - formatStart);
    }
    if (p >= n || pattern[p] != '}') return false;
    item.end = p + 1;
    return true;
}

void WarnBadItem(std::string_view pattern, std::string_view item, std::string_view reason) {
    std::string message = "Formatter: ";
    message.append(reason).append(" \"").append(item).append("\" in pattern \"").append(pattern).append("\"");
    Log::Warning(message);
}

// Lenient: a bad item stays literal and the first one is logged. Strict: the first bad item undoes what was
// appended and gives false, quietly.
bool AppendItems(std::string& out, std::string_view pattern, std::span<const FormatArg> args, bool strict) {
    // Text already in `out` belongs to the caller, so a strict failure cuts back to this length
    // and not to empty.
    const size_t mark = out.size();
    const auto fail = [&] {
        out.resize(mark);
        return false;
    };
    bool warned = false;
    const size_t n = pattern.size();
    size_t i = 0;
    while (i < n) {
        const char c = pattern[i];
        if (c == '}') {
            out += '}';
            if (i + 1 < n && pattern[i + 1] == '}') {
                i += 2;
                continue;
            }
            if (strict) return fail();
            if (!warned) WarnBadItem(pattern, "}", "stray brace");
            warned = true;
            ++i;
            continue;
        }
        if (c != '{') {
            // Copy the run of plain text up to the next brace in one go.
            size_t next = i + 1;
            while (next < n && pattern[next] != '{' && pattern[next] != '}') ++next;
            out.append(pattern.substr(i, next - i));
            i = next;
            continue;
        }
        if (i + 1 < n && pattern[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        Item item;
        if (!ParseItem(pattern, i, item)) {
            // The brace stays as text and the rest is read again as plain pattern.
            if (strict) return fail();
            out += '{';
            if (!warned) WarnBadItem(pattern, pattern.substr(i, 1), "stray brace");
            warned = true;
            ++i;
            continue;
        }
        const std::string_view itemText = pattern.substr(i, item.end - i);
        if (item.index >= args.size()) {
            if (strict) return fail();
            out += itemText;
            if (!warned) WarnBadItem(pattern, itemText, "index past the arguments");
            warned = true;
            i = item.end;
            continue;
        }
        std::string_view format = item.format;
        // Declared outside the branch because `format` may point into it until AppendNumber has
        // run.
        char unescaped[128];
        if (item.formatEscaped) {
            size_t length = 0;
            for (size_t k = 0; k < item.format.size() && length < sizeof unescaped; ++k) {
                unescaped[length++] = item.format[k];
                // ParseItem accepts braces inside a format only in pairs, so the one after a brace
                // is its double and is skipped.
                if ((item.format[k] == '{' || item.format[k] == '}') && k + 1 < item.format.size()) ++k;
            }
            format = std::string_view(unescaped, length);
        }
        const size_t start = out.size();
        if (!Formatter::AppendNumber(out, args[item.index], format)) {
            if (strict) return fail();
            out += itemText;
            if (!warned) WarnBadItem(pattern, itemText, "format does not fit the value");
            warned = true;
            i = item.end;
            continue;
        }
        // Width is measured on the finished text and in code points, so accented letters don't
        // shorten the padding. Text that is already wide enough is left whole, never cut.
        const size_t printed = CodePointCount(std::string_view(out).substr(start));
        if (item.width > 0 && printed < static_cast<size_t>(item.width)) {
            const size_t pad = static_cast<size_t>(item.width) - printed;
            if (item.leftAlign) {
                out.append(pad, ' ');
            } else {
                // The text is already in place, so right alignment slides it along: 42 under
                // "{0,5}" gets three spaces before it.
                out.insert(start, pad, ' ');
            }
        }
        i = item.end;
    }
    return true;
}

}  // namespace

void Formatter::AppendText(std::string& out, const FormatArg& value) {
    switch (value.kind()) {
        case FormatArg::Kind::Null:
            return;
        case FormatArg::Kind::Bool:
            out += value.boolValue() ? "True" : "False";
            return;
        case FormatArg::Kind::Text:
            out += value.text();
            return;
        case FormatArg::Kind::Float:
            // An empty format is read as G, which gives 7 significant digits here and 15 for a
            // double.
            AppendReal(out, value.floatValue(), true, {});
            return;
        case FormatArg::Kind::Double:
            AppendReal(out, value.doubleValue(), false, {});
            return;
        case FormatArg::Kind::Int32:
        case FormatArg::Kind::Int64: {
            char buffer[24];
            const auto r = std::to_chars(buffer, buffer + sizeof buffer, value.signedValue());
            out.append(buffer, r.ptr);
            return;
        }
        case FormatArg::Kind::UInt32:
        case FormatArg::Kind::UInt64: {
            char buffer[24];
            const auto r = std::to_chars(buffer, buffer + sizeof buffer, value.unsignedValue());
            out.append(buffer, r.ptr);
            return;
        }
    }
}

std::string Formatter::ToText(const FormatArg& value) {
    std::string out;
    AppendText(out, value);
    return out;
}

bool Formatter::AppendNumber(std::string& out, const FormatArg& value, std::string_view format) {
    const size_t mark = out.size();
    bool ok = true;
    switch (value.kind()) {
        // Like .NET, text, bools and null ignore the format.
        case FormatArg::Kind::Null:
        case FormatArg::Kind::Bool:
        case FormatArg::Kind::Text:
            AppendText(out, value);
            break;
        case FormatArg::Kind::Float:
            ok = AppendReal(out, value.floatValue(), true, format);
            break;
        case FormatArg::Kind::Double:
            ok = AppendReal(out, value.doubleValue(), false, format);
            break;
        // The four integer kinds end up here, which is why AppendInteger can treat whatever isn't
        // signed as unsigned.
        default:
            ok = AppendInteger(out, value, format);
            break;
    }
    // AppendItems relies on this: after a refusal it writes the item's own text at the same place.
    if (!ok) out.resize(mark);
    return ok;
}

std::string Formatter::FormatNumber(const FormatArg& value, std::string_view format) {
    std::string out;
    if (!AppendNumber(out, value, format)) {
        std::string message = "Formatter: format \"";
        message.append(format).append("\" does not fit the value");
        Log::Warning(message);
        AppendText(out, value);
    }
    return out;
}

void Formatter::AppendFormat(std::string& out, std::string_view pattern, std::span<const FormatArg> args) {
    // The lenient mode has no failing path, so the result carries no information.
    static_cast<void>(AppendItems(out, pattern, args, false));
}

bool Formatter::TryAppendFormat(std::string& out, std::string_view pattern, std::span<const FormatArg> args) {
    return AppendItems(out, pattern, args, true);
}

std::string Formatter::Format(std::string_view pattern, std::span<const FormatArg> args) {
    // Formatted into a kept buffer first, so the returned text is sized once: a short one (a count, a
    // timer) fits the string's inline space and allocates nothing, which a label set every frame needs.
    // Nothing Format calls formats again, so one buffer per thread is enough.
    thread_local std::string scratch;
    constexpr size_t kKeptCapacity = 4096;
    scratch.clear();
    AppendFormat(scratch, pattern, args);
    // A copy, not a move, so that the buffer keeps its capacity for the next call on this thread.
    std::string out(scratch);
    // One unusually long text would otherwise hold its memory for the rest of the thread's life.
    if (scratch.capacity() > kKeptCapacity) {
        scratch.clear();
        scratch.shrink_to_fit();
    }
    return out;
}

std::string Formatter::Format(std::string_view pattern, std::initializer_list<FormatArg> args) {
    return Format(pattern, std::span<const FormatArg>(args.begin(), args.size()));
}

}  // namespace platform
