/*
 * Keeps one town's counters as a list searched from the front, and converts it to and from the
 * saved object, where the counters travel as JSON text nested under "Dict". Reading repairs as it
 * goes: what it can't use is dropped or zeroed and noted into the load in progress. Add and Set
 * change memory alone, so their caller has to write the entry.
 */
#include "progression/TownRecord.h"

#include <optional>
#include <string>

#include "foundation/JSONText.h"
#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"
#include "platform/base/Parse.h"
#include "progression/SavedEntryLoad.h"
#include "progression/TownSaveText.h"
#include "progression/tables/TownTable.h"

namespace Tollbrook {

// m_TownID is declared ahead of m_townData and so initialises first; with the fields swapped, the
// id would be read from a pointer already moved away.
TownRecord::TownRecord(std::shared_ptr<const Tollbrook::TownData> data)
    : m_TownID(data ? data->id() : 0), m_townData(std::move(data)) {}

TownRecord::TownRecord(const JSONObject& saved) : m_TownID(TownSaveText::ReadInt(saved, "TownID")) {
    // An id of 0 or below skips the lookup and leaves the row null, which the manager takes as its
    // reason to drop the record.
    if (m_TownID > 0) m_townData = TownTable::GetShared(m_TownID);
    const JSONValue counters = TownSaveText::ReadNested(saved, "Dict");
    const JSONMapPtr* map = counters.As<JSONMapPtr>();
    if (!map || !*map) {
        // Absent or unreadable text needs no note here (ReadNested made it); another kind does.
        if (!counters.Is<std::monostate>() && !counters.Is<JSONMapPtr>())
            SavedEntryLoad::NoteCurrent(
                platform::Formatter::Format("the counters of town record {0} are no map", m_TownID));
        return;
    }
    const JSONObject values(*map);
    for (const auto& [name, value] : **map) {
        const std::optional<AchievementType> type = EnumParse<AchievementType>(name);
        // Find searches the counters read so far, which is how the first of a repeated name wins.
        if (!type || Find(*type)) {
            SavedEntryLoad::NoteCurrent(platform::Formatter::Format(
                "town record {0} has an unknown or repeated counter {1}", m_TownID, name));
            continue;
        }
        int32_t count = 0;
        const std::optional<std::string> text = values.GetString(name);
        if (!text || !platform::TryParseInt32(*text, count)) {
            SavedEntryLoad::NoteCurrent(platform::Formatter::Format(
                "counter {0} of town record {1} is no 32-bit whole number", name, m_TownID));
            // The counter is still added, at 0: "3000000000" does not fit 32 bits, so it reads 0
            // and a later repeat of its name is refused.
            count = 0;
        }
        // Counters are kept as stored, below zero too: a day's gold is net of its refills.
        m_dict.emplace_back(*type, count);
    }
}

// The pointer goes straight into m_dict, so it holds until the next emplace_back.
int32_t* TownRecord::Find(AchievementType type) {
    for (auto& [counter, value] : m_dict)
        if (counter == type) return &value;
    return nullptr;
}

int32_t TownRecord::Get(AchievementType type) const {
    for (const auto& [counter, value] : m_dict)
        if (counter == type) return value;
    return 0;
}

// The sum wraps: 2147483647 plus 1 gives -2147483648.
void TownRecord::Add(AchievementType type, int v) {
    if (int32_t* value = Find(type))
        *value = platform::Numbers::WrapAdd(*value, static_cast<int32_t>(v));
    else
        m_dict.emplace_back(type, v);
}

void TownRecord::Set(AchievementType type, int v) {
    if (int32_t* value = Find(type))
        *value = v;
    else
        m_dict.emplace_back(type, v);
}

// Without counters "Dict" is left out, which the constructor reads back as absent and does not
// note.
JSONMapPtr TownRecord::getSaveData() const {
    auto map = std::make_shared<JSONMap>();
    if (m_townData) map->Set("TownID", JSONValue(m_TownID));
    if (!m_dict.empty()) {
        auto counters = std::make_shared<JSONMap>();
        for (const auto& [type, value] : m_dict) counters->Set(EnumName(type), JSONValue(value));
        map->Set("Dict", JSONValue(JSONText::Write(JSONValue(std::move(counters)))));
    }
    return map;
}

}  // namespace Tollbrook
