#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace Tollbrook {

// Parses a saved entry that holds one JSON object. A key written twice keeps its first value (two
// spellings of one id), and `repeated`, when given, learns that one was dropped; text that is no JSON
// object gives a discarded or non-object value, never throws.
inline nlohmann::ordered_json ParseSavedObjectFirstKeys(std::string_view text, bool* repeated = nullptr) {
    std::vector<std::string> keys;
    const auto firstKeyOnly = [&keys, repeated](int depth, nlohmann::ordered_json::parse_event_t event,
                                                nlohmann::ordered_json& parsed) {
        if (depth != 1 || event != nlohmann::ordered_json::parse_event_t::key) return true;
        const std::string& key = parsed.get_ref<const std::string&>();
        if (std::find(keys.begin(), keys.end(), key) != keys.end()) {
            if (repeated) *repeated = true;
            return false;
        }
        keys.push_back(key);
        return true;
    };
    return nlohmann::ordered_json::parse(text, firstKeyOnly, false);
}

}  // namespace Tollbrook
