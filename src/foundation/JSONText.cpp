/*
 * Converts between JSON text and JSONValue trees. Reading is recursive descent over one shared
 * cursor: ReadValue picks a branch from the first character, and ReadObject and ReadArray call it
 * again for what they hold. A false at a deeper level passes straight up to JSONText::Read, which
 * then returns an empty value, so callers never see half a tree. Writing walks the tree in Append,
 * which calls itself for members and elements and leaves text to AppendQuoted.
 */
#include "foundation/JSONText.h"

#include <cstdint>
#include <memory>

#include "platform/base/Formatter.h"
#include "platform/base/Parse.h"

namespace Tollbrook {
namespace {

// Takes both letter cases; the -1 lets ReadHex4 tell a wrong character from the digit 0.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Writes one to four bytes, the lead byte carrying the top bits and each later byte six more:
// 0x20AC becomes E2 82 AC. The range is not checked here. ReadEscapedCodePoint keeps to it by
// swapping lone surrogates for 0xFFFD, and a surrogate pair cannot exceed 0x10FFFF.
void AppendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// Holds a view, not a copy, so the text must outlive the reader. The cursor never passes the end
// of the text, which the subtractions from m_s.size() rely on.
class Reader {
public:
    explicit Reader(std::string_view text) : m_s(text) {}

    // Accepts exactly one value with blanks around it; "1 2" fails because the cursor is not at
    // the end after the first value.
    bool ReadDocument(JSONValue& out) {
        SkipBlanks();
        if (AtEnd()) return false;
        if (!ReadValue(out, 0)) return false;
        SkipBlanks();
        return AtEnd();
    }

private:
    bool AtEnd() const { return m_pos >= m_s.size(); }
    // Needs AtEnd() to be false; the index is not checked.
    char Peek() const { return m_s[m_pos]; }
    void SkipBlanks() {
        while (!AtEnd() && JSONText::IsBlank(Peek())) ++m_pos;
    }

    // The depth counts the containers already open. Only the object and array branches add to it,
    // so plain values inside the deepest allowed container still read.
    bool ReadValue(JSONValue& out, int depth) {
        if (AtEnd()) return false;
        const char c = Peek();
        if (c == '{') return ReadObject(out, depth + 1);
        if (c == '[') return ReadArray(out, depth + 1);
        if (c == '"') {
            std::string text;
            if (!ReadString(text)) return false;
            out = JSONValue(std::move(text));
            return true;
        }
        // The token runs up to the next blank or structural character and is judged whole, so a
        // misspelt word such as "tru" gives nothing without failing the document.
        const size_t start = m_pos;
        while (!AtEnd() && !JSONText::EndsToken(Peek())) ++m_pos;
        const std::string_view token = m_s.substr(start, m_pos - start);
        // BareTokenValue looks at the first character unchecked, so an empty token has to stop
        // here. "[1,]" fails at this point, with the cursor on the closing bracket.
        if (token.empty()) return false;  // a structural character where a value belongs
        out = JSONText::BareTokenValue(token);
        return true;
    }

    bool ReadObject(JSONValue& out, int depth) {
        // The outermost container arrives with depth 1, so 256 nested levels pass and the 257th is
        // refused.
        if (depth > JSONText::kMaxDepth) return false;
        ++m_pos;  // {
        auto map = std::make_shared<JSONMap>();
        SkipBlanks();
        // The empty object is settled before the loop, since the loop insists on a key each time
        // round. That is also why a comma before the closing brace is refused.
        if (!AtEnd() && Peek() == '}') {
            ++m_pos;
            out = JSONValue(std::move(map));
            return true;
        }
        std::string key;
        for (;;) {
            SkipBlanks();
            if (AtEnd() || Peek() != '"') return false;
            // ReadString appends to its argument, so the reused key must be emptied or it would
            // still begin with the previous one.
            key.clear();
            if (!ReadString(key)) return false;
            SkipBlanks();
            if (AtEnd() || Peek() != ':') return false;
            ++m_pos;
            SkipBlanks();
            JSONValue value;
            if (!ReadValue(value, depth)) return false;
            map->Set(key, std::move(value));
            SkipBlanks();
            if (AtEnd()) return false;
            if (Peek() == ',') {
                ++m_pos;
                continue;
            }
            if (Peek() != '}') return false;
            ++m_pos;
            out = JSONValue(std::move(map));
            return true;
        }
    }

    // Follows ReadObject without the keys: the empty list is settled first, and after a comma
    // another value must come.
    bool ReadArray(JSONValue& out, int depth) {
        if (depth > JSONText::kMaxDepth) return false;
        ++m_pos;  // [
        auto list = std::make_shared<JSONList>();
        SkipBlanks();
        if (!AtEnd() && Peek() == ']') {
            ++m_pos;
            out = JSONValue(std::move(list));
            return true;
        }
        for (;;) {
            SkipBlanks();
            JSONValue value;
            if (!ReadValue(value, depth)) return false;
            list->push_back(std::move(value));
            SkipBlanks();
            if (AtEnd()) return false;
            if (Peek() == ',') {
                ++m_pos;
                continue;
            }
            if (Peek() != ']') return false;
            ++m_pos;
            out = JSONValue(std::move(list));
            return true;
        }
    }

    // Four hex digits at the cursor as a code unit, or -1.
    int32_t ReadHex4() {
        if (m_s.size() - m_pos < 4) return -1;
        int32_t unit = 0;
        for (int k = 0; k < 4; ++k) {
            const int d = HexDigit(m_s[m_pos + static_cast<size_t>(k)]);
            if (d < 0) return -1;
            unit = unit * 16 + d;
        }
        m_pos += 4;
        return unit;
    }

    // Starts on the opening quote and ends just past the closing one. Stretches without escapes
    // are appended in one piece, raw line breaks and other control characters included. When the
    // text ends before the closing quote it returns false with out partly filled.
    bool ReadString(std::string& out) {
        ++m_pos;  // opening quote
        for (;;) {
            const size_t run = m_pos;
            while (!AtEnd() && Peek() != '"' && Peek() != '\\') ++m_pos;
            out.append(m_s.substr(run, m_pos - run));
            if (AtEnd()) return false;
            if (Peek() == '"') {
                ++m_pos;
                return true;
            }
            ++m_pos;  // backslash
            if (AtEnd()) return false;
            const char e = Peek();
            ++m_pos;
            switch (e) {
                case '"':
                    out.push_back('"');
                    break;
                case '\\':
                    out.push_back('\\');
                    break;
                case '/':
                    out.push_back('/');
                    break;
                case 'b':
                    out.push_back('\b');
                    break;
                case 'f':
                    out.push_back('\f');
                    break;
                case 'n':
                    out.push_back('\n');
                    break;
                case 'r':
                    out.push_back('\r');
                    break;
                case 't':
                    out.push_back('\t');
                    break;
                case 'u':
                    ReadEscapedCodePoint(out);
                    break;
                default:
                    // Dropped with its character; skip the rest of a multi-byte character as well.
                    while (!AtEnd() && (static_cast<unsigned char>(Peek()) & 0xC0) == 0x80) ++m_pos;
                    break;
            }
        }
    }

    // Code points above 0xFFFF arrive as two escapes, a high and a low surrogate, each carrying
    // ten bits. For D83D and DE00 the sum is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
    void ReadEscapedCodePoint(std::string& out) {
        const int32_t unit = ReadHex4();
        if (unit < 0) return;  // "\u" without four hex digits is an unknown escape: dropped
        uint32_t cp = static_cast<uint32_t>(unit);
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            const size_t save = m_pos;
            if (m_s.size() - m_pos >= 6 && m_s[m_pos] == '\\' && m_s[m_pos + 1] == 'u') {
                m_pos += 2;
                const int32_t low = ReadHex4();
                // The lower bound also rejects the -1 of a failed ReadHex4.
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    AppendUtf8(out, 0x10000 + ((cp - 0xD800) << 10) + (static_cast<uint32_t>(low) - 0xDC00));
                    return;
                }
                m_pos = save;
            }
            cp = 0xFFFD;  // a lone surrogate has no UTF-8 form
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            cp = 0xFFFD;
        }
        AppendUtf8(out, cp);
    }

    std::string_view m_s;
    size_t m_pos = 0;
};

}  // namespace

// The first character alone decides whether the token is a number, so "+5" and ".5" count as bare
// words and give nothing. After that only the point matters: an exponent without one, as in
// "1E+30", takes the integer path.
JSONValue JSONText::BareTokenValue(std::string_view token) {
    const char c = token[0];
    if (c == '-' || (c >= '0' && c <= '9')) {
        if (token.find('.') == std::string_view::npos) {
            int64_t n = 0;
            if (!platform::TryParseInt64(token, n)) n = 0;
            return JSONValue(n);
        }
        double d = 0.0;
        if (!platform::TryParseDouble(token, d)) d = 0.0;
        return JSONValue(d);
    }
    if (token == "true") return JSONValue(true);
    if (token == "false") return JSONValue(false);
    return JSONValue();  // null, and every other bare word
}

JSONValue JSONText::Read(std::string_view text) {
    JSONValue value;
    Reader reader(text);
    // When text follows a complete value, value is already filled, so a fresh empty one is
    // returned instead. Callers cannot tell a failure from the text "null".
    if (!reader.ReadDocument(value)) return JSONValue();
    return value;
}

std::string JSONText::Write(const JSONValue& value) {
    std::string out;
    Append(out, value);
    return out;
}

// Escapes the quote, the backslash and everything below 0x20; the rest, multi-byte UTF-8 included,
// is copied byte for byte.
void JSONText::AppendQuoted(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out.push_back('"');
    for (const char c : text) {
        switch (c) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\b':
                out += "\\b";
                break;
            case '\f':
                out += "\\f";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\t':
                out += "\\t";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    out += "\\u00";
                    out.push_back(kHex[(c >> 4) & 0xF]);
                    out.push_back(kHex[c & 0xF]);
                } else {
                    out.push_back(c);
                }
        }
    }
    out.push_back('"');
}

// Adds to out without clearing it, which lets the recursion build one string. Depth is not limited
// here, so a tree deeper than kMaxDepth gives text that Read refuses, and a container must not
// hold itself.
void JSONText::Append(std::string& out, const JSONValue& value) {
    std::visit(
        [&out](const auto& v) {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::monostate>) {
                out += "null";
            } else if constexpr (std::is_same_v<V, bool>) {
                out += v ? "true" : "false";
            } else if constexpr (std::is_same_v<V, std::string>) {
                AppendQuoted(out, v);
            } else if constexpr (std::is_same_v<V, platform::DateTime>) {
                // JSON has no date type, so a date goes out as a quoted string and reads back as a
                // string, not a DateTime.
                AppendQuoted(out, v.ToString());
            } else if constexpr (std::is_same_v<V, JSONMapPtr>) {
                if (!v) {
                    out += "null";
                    return;
                }
                out.push_back('{');
                bool first = true;
                for (const auto& [key, member] : *v) {
                    if (!first) out.push_back(',');
                    first = false;
                    AppendQuoted(out, key);
                    out.push_back(':');
                    Append(out, member);
                }
                out.push_back('}');
            } else if constexpr (std::is_same_v<V, JSONListPtr>) {
                if (!v) {
                    out += "null";
                    return;
                }
                out.push_back('[');
                bool first = true;
                for (const JSONValue& element : *v) {
                    if (!first) out.push_back(',');
                    first = false;
                    Append(out, element);
                }
                out.push_back(']');
            } else if constexpr (std::is_same_v<V, float> || std::is_same_v<V, double>) {
                // The searches below begin here, so an 'E' or a point in text written earlier
                // cannot be mistaken for part of this number.
                const size_t start = out.size();
                platform::Formatter::AppendFormat(out, "{0}", v);
                // "1E+30" has no point, so it would read back as a whole number that does not parse, that
                // is 0: the mantissa gets one.
                const size_t exponent = out.find('E', start);
                // "1E+30" becomes "1.0E+30", which BareTokenValue sends down the double path.
                if (exponent != std::string::npos && out.find('.', start) == std::string::npos)
                    out.insert(exponent, ".0");
            } else {
                platform::Formatter::AppendFormat(out, "{0}", v);
            }
        },
        value.value);
}

}  // namespace Tollbrook
