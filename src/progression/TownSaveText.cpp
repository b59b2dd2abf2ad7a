/*
 * Turns settings text into JSON objects and their fields into guarded numbers and dates, and
 * writes lists back as text. Callers open a SavedEntryLoad, pass it to ReadList, then build their
 * records from the objects it returns. The field readers are not handed that load: they report
 * damage through SavedEntryLoad::NoteCurrent, so they belong inside its lifetime. Damage is
 * answered with a usable value and a note.
 */
#include "progression/TownSaveText.h"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "foundation/JSONText.h"
#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"
#include "platform/core/Application.h"
#include "platform/storage/SettingsStore.h"
#include "progression/SavedEntryLoad.h"

namespace Tollbrook {

// The result tells the caller whether it may write the entry back at once: an empty entry gives
// true with no records, unreadable text gives false.
bool TownSaveText::ReadList(SavedEntryLoad& load, std::vector<JSONObject>& records) {
    records.clear();
    // A number in place of the text was noted by the load.
    if (!load.isText()) return false;
    const std::string& text = load.text();
    if (text.empty()) return true;
    const JSONValue value = JSONText::Read(text);
    const JSONListPtr* list = value.As<JSONListPtr>();
    if (!list || !*list) {
        // A list without its pointer holds no records; it is no damage.
        if (value.Is<JSONListPtr>()) return true;
        load.Note("the text is not a JSON list");
        return false;
    }
    records.reserve((*list)->size());
    // One bad element costs itself alone; the others are kept, and the note carries its position
    // counted from 0.
    for (size_t i = 0; i < (*list)->size(); ++i) {
        const JSONMapPtr* map = (**list)[i].As<JSONMapPtr>();
        if (map && *map)
            records.emplace_back(*map);
        else
            load.Note(platform::Formatter::Format("record {0} is not an object", i));
    }
    return true;
}

JSONValue TownSaveText::ReadNested(const JSONObject& record, std::string_view name) {
    const JSONValue& stored = record.Get(name);
    if (stored.IsNothing()) return {};
    const std::string* text = stored.As<std::string>();
    // A value that is not text becomes an empty JSONValue, so it shares the note below with text
    // that does not parse.
    JSONValue value = text ? JSONText::Read(*text) : JSONValue();
    if (value.Is<std::monostate>())
        SavedEntryLoad::NoteCurrent(platform::Formatter::Format("{0} holds no readable JSON text", name));
    return value;
}

int32_t TownSaveText::ReadInt(const JSONObject& record, std::string_view name, int32_t defaultValue) {
    const JSONValue& value = record.Get(name);
    if (value.Is<std::monostate>()) return defaultValue;
    if (const int64_t* l = value.As<int64_t>()) {
        // A value outside the range, such as 3000000000, leaves the chain here and reaches the
        // note and default at the end.
        if (*l >= INT32_MIN && *l <= INT32_MAX) return static_cast<int32_t>(*l);
    } else if (const int32_t* i = value.As<int32_t>()) {
        return *i;
    } else if (const double* d = value.As<double>()) {
        // The bounds admit each double whose truncation fits: 2147483647.9 gives 2147483647 and
        // -2147483648.5 gives -2147483648. They are tested before the narrowing because NaN and
        // larger values have no 32-bit result.
        if (std::isfinite(*d) && *d > -2147483649.0 && *d < 2147483648.0) {
            if (std::trunc(*d) != *d)
                SavedEntryLoad::NoteCurrent(platform::Formatter::Format("{0} has a fraction", name));
            return platform::Numbers::TruncateToInt32(*d);
        }
    }
    SavedEntryLoad::NoteCurrent(platform::Formatter::Format("{0} is no 32-bit whole number", name));
    return defaultValue;
}

// Stricter than ReadInt: a double is noted even when it is whole, such as 5.0.
void TownSaveText::CheckInt32(const JSONObject& record, std::string_view name) {
    const JSONValue& value = record.Get(name);
    if (value.Is<std::monostate>() || value.Is<int32_t>()) return;
    const int64_t* l = value.As<int64_t>();
    if (!l || *l < INT32_MIN || *l > INT32_MAX)
        SavedEntryLoad::NoteCurrent(platform::Formatter::Format("{0} is no 32-bit whole number", name));
}

platform::DateTime TownSaveText::ReadDate(const JSONObject& record, std::string_view name,
                                          platform::DateTime fallback) {
    const JSONValue& value = record.Get(name);
    if (value.Is<std::monostate>()) return fallback;
    // Starting at the minimum covers a value that is not text, for which TryParse never runs.
    platform::DateTime date = platform::DateTime::MinValue();
    const std::string* text = value.As<std::string>();
    if (!text || !platform::DateTime::TryParse(*text, date))
        SavedEntryLoad::NoteCurrent(platform::Formatter::Format("{0} is no date", name));
    return date;
}

int32_t TownSaveText::AtLeastZero(int32_t value, std::string_view what) {
    if (value >= 0) return value;
    SavedEntryLoad::NoteCurrent(
        platform::Formatter::Format("{0} {1} is below zero; it reads 0", what, value));
    return 0;
}

void TownSaveText::WriteList(std::string_view key, JSONList list) {
    // JSONValue holds a list by shared pointer, so the list is moved into one before it is
    // written.
    const std::string text = JSONText::Write(JSONValue(std::make_shared<JSONList>(std::move(list))));
    platform::Application::current().settings().SetString(key, text);
}

}  // namespace Tollbrook
