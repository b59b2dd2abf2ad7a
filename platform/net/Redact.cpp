/*
 * Masks secrets in two independent ways. RedactSecrets works on plain text and needs the secret
 * values themselves, while RedactSecretMembers walks a JSON tree and goes by member names, which
 * IsSecretMemberName judges after normalizing them. Both return a masked copy and leave their
 * input as it was.
 */
#include "platform/net/Redact.h"

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

namespace platform {
namespace {

constexpr std::string_view kMask = "***";

std::string JsonEscaped(const std::string& text) {
    const std::string quoted =
        nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // A dumped string starts and ends with a quote, so there are at least two characters to cut
    // off.
    return quoted.substr(1, quoted.size() - 2);
}

std::string NormalizedName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (const char c : name) {
        if (c == '_' || c == '-') continue;
        out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return out;
}

}  // namespace

std::string RedactSecrets(std::string_view text, const std::vector<std::string>& secrets) {
    std::vector<std::string> forms;
    for (const std::string& secret : secrets) {
        if (secret.empty()) continue;
        forms.push_back(secret);
        std::string escaped = JsonEscaped(secret);
        // A secret holding a quote or backslash looks different inside logged JSON, so that
        // spelling is searched for as well.
        if (escaped != secret) forms.push_back(std::move(escaped));
    }
    // Longest first, so the first match at a place is the longest one.
    std::stable_sort(forms.begin(), forms.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });

    std::string out;
    out.reserve(text.size());
    std::size_t at = 0;
    // With secrets "abc" and "abcdef", the text "xabcdefy" becomes "x***y"; trying "abc" first
    // would leave "def" readable. The scan resumes after the match, so the mask itself isn't
    // searched again.
    while (at < text.size()) {
        const std::string_view rest = text.substr(at);
        const auto match = std::find_if(forms.begin(), forms.end(),
                                        [&](const std::string& form) { return rest.starts_with(form); });
        if (match != forms.end()) {
            out += kMask;
            at += match->size();
        } else {
            out += text[at];
            ++at;
        }
    }
    return out;
}

bool IsSecretMemberName(std::string_view name) {
    static constexpr std::array<std::string_view, 5> kParts = {"token", "password", "passwd", "secret",
                                                               "coupon"};
    // Compared in full because "code" is part of harmless names: "statusCode" stays readable,
    // while "Device-ID" normalizes to "deviceid" and matches.
    static constexpr std::array<std::string_view, 2> kWhole = {"code", "deviceid"};
    const std::string normalized = NormalizedName(name);
    for (const std::string_view whole : kWhole) {
        if (normalized == whole) return true;
    }
    for (const std::string_view part : kParts) {
        if (normalized.find(part) != std::string::npos) return true;
    }
    return false;
}

nlohmann::ordered_json RedactSecretMembers(const nlohmann::ordered_json& value) {
    if (value.is_object()) {
        nlohmann::ordered_json out = nlohmann::ordered_json::object();
        for (const auto& [name, member] : value.items()) {
            // A secret member is masked whole, even if it holds an object or array; other members
            // are searched recursively.
            out[name] =
                IsSecretMemberName(name) ? nlohmann::ordered_json(kMask) : RedactSecretMembers(member);
        }
        return out;
    }
    if (value.is_array()) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const auto& element : value) out.push_back(RedactSecretMembers(element));
        return out;
    }
    return value;
}

}  // namespace platform
