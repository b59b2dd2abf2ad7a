#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "foundation/JSONObject.h"
#include "platform/base/DateTime.h"

namespace Tollbrook {

class SavedEntryLoad;

// Reading and writing the JSON lists that the town, town quest and town record managers keep in their
// settings entries. Saved entries come back from the backend as they were uploaded, so every read
// here treats them as outside input: it never throws and never lets a stray number into a field
// unguarded. A value that is present but does not read is noted into the load in progress
// (SavedEntryLoad), so the entry is set aside before it is rewritten; an absent one is no damage.
class TownSaveText {
public:
    TownSaveText() = delete;

    // The objects of the JSON list in the load's entry, in order; elements that are not objects are
    // left out (and noted). A missing or empty entry is an empty list. Text that is not a JSON list, or
    // a number in place of text, gives false (noted) and leaves `records` empty.
    [[nodiscard]] static bool ReadList(SavedEntryLoad& load, std::vector<JSONObject>& records);
    // The JSON value held as text under `name` (the nested lists and maps); nothing when the key is
    // absent, is not text, or the text is not JSON (the last two noted).
    static JSONValue ReadNested(const JSONObject& record, std::string_view name);

    // A saved integer narrowed to 32 bits as the runtime's cast does; a fraction is truncated when it
    // fits. Absent gives `defaultValue`; anything else (not a number, NaN, out of range) gives
    // `defaultValue` and is noted, as is a truncated fraction.
    static int32_t ReadInt(const JSONObject& record, std::string_view name, int32_t defaultValue = 0);
    // Notes a value under `name` that is present but no 32-bit integer (for readers that keep their
    // own narrowing).
    static void CheckInt32(const JSONObject& record, std::string_view name);
    // A saved date text; absent gives `fallback`, anything that does not read gives the minimum date
    // and is noted.
    static platform::DateTime ReadDate(const JSONObject& record, std::string_view name,
                                       platform::DateTime fallback = platform::DateTime::MinValue());
    // A saved count below zero reads 0, noted with the owner's name (a stock, a day count).
    static int32_t AtLeastZero(int32_t value, std::string_view what);

    static void WriteList(std::string_view key, JSONList list);
};

}  // namespace Tollbrook
