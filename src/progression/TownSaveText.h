#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/JSONObject.h"

namespace Tollbrook {

// Reading and writing the JSON lists that the town, town quest and town record managers keep in their
// settings entries. Saved entries come back from the backend as they were uploaded, so every read
// here treats them as outside input: it never throws and never lets a stray number into a field
// unguarded.
class TownSaveText {
public:
    TownSaveText() = delete;

    // The objects of the JSON list stored under `key`, in order; elements that are not objects are
    // left out. A missing or empty entry is an empty list. Text that is not a JSON list gives false,
    // logs an error naming the entry and leaves `records` empty.
    [[nodiscard]] static bool ReadList(std::string_view key, std::vector<JSONObject>& records);
    // The JSON value held as text under `name` (the nested lists and maps); nothing when the key is
    // absent, is not text, or the text is not JSON.
    static JSONValue ReadNested(const JSONObject& record, std::string_view name);

    // A saved integer narrowed to 32 bits as the runtime's cast does; a fraction is truncated when it
    // fits, and anything else (absent, not a number, NaN, out of range) gives `defaultValue`.
    static int32_t ReadInt(const JSONObject& record, std::string_view name, int32_t defaultValue = 0);

    static void WriteList(std::string_view key, JSONList list);
};

}  // namespace Tollbrook
