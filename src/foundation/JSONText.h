#pragma once

#include <string>
#include <string_view>

#include "foundation/JSONObject.h"

namespace Tollbrook {

// The game's own JSON reader and writer. Reading keeps the rules the tables and saved data rely on:
// a number token without a point is a 64-bit integer (0 when it does not parse), one with a point a
// double (0.0 when it does not parse), true and false only in lower case, every other bare word
// nothing, the last of a duplicated key wins, and an unknown escape is dropped with its character.
class JSONText {
public:
    // Nothing for empty, malformed or too deeply nested text; never throws.
    static JSONValue Read(std::string_view text);
    // Members in insertion order, no spaces; numbers as "{0}" prints them.
    static std::string Write(const JSONValue& value);
    static void Append(std::string& out, const JSONValue& value);
    static void AppendQuoted(std::string& out, std::string_view text);

    // The blanks the reader skips between tokens, and where a number token or a bare word ends.
    static bool IsBlank(char c) {
        return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
    }
    static bool EndsToken(char c) {
        return IsBlank(c) || c == '{' || c == '}' || c == '[' || c == ']' || c == ',' || c == ':' || c == '"';
    }
    // The value of one unquoted token (not empty) by the rules above.
    static JSONValue BareTokenValue(std::string_view token);

    // Nesting deeper than this is refused as malformed, so hostile text cannot exhaust the stack.
    static constexpr int kMaxDepth = 256;
};

}  // namespace Tollbrook
