#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// .NET TryParse in the invariant culture; never reads the machine locale. On failure the output is set
// to zero (false for bools), as .NET does.

// Integer style: surrounding blanks and one leading sign; no group separators; overflow fails.
[[nodiscard]] bool TryParseInt32(std::string_view text, int32_t& result);
[[nodiscard]] bool TryParseInt64(std::string_view text, int64_t& result);

// Default float style: surrounding blanks, a leading sign, "." decimals, an exponent, "," group separators
// in the integer part, and the words "NaN", "Infinity", "+Infinity", "-Infinity" in any case. A value
// beyond the type's range fails, as on the game's runtime; a value too small to represent reads as zero.
[[nodiscard]] bool TryParseFloat(std::string_view text, float& result);
[[nodiscard]] bool TryParseDouble(std::string_view text, double& result);

// "True" or "False" in any case, with surrounding blanks.
[[nodiscard]] bool TryParseBool(std::string_view text, bool& result);

}  // namespace platform
