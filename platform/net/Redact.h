#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// Keeps tokens, passwords, device ids and coupon codes out of the log.

// The text with every occurrence of each non-empty secret (also in its JSON-escaped form) replaced by
// "***". Where secrets overlap, the longest one starting at a place wins, so no tail of a secret leaks.
[[nodiscard]] std::string RedactSecrets(std::string_view text, const std::vector<std::string>& secrets);

// True for member names that carry a secret: any case, '_' and '-' ignored, containing "token",
// "password", "passwd", "secret" or "coupon", or being "code" or "deviceid".
[[nodiscard]] bool IsSecretMemberName(std::string_view name);

// A copy of the value in which every member with a secret name, at any depth, holds "***" instead.
[[nodiscard]] nlohmann::ordered_json RedactSecretMembers(const nlohmann::ordered_json& value);

}  // namespace platform
