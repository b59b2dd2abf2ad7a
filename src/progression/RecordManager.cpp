/*
 * Keeps two sets of lifetime totals, stage records by type and global records by type and id, each
 * in its own vector and its own settings entry. Adding raises the matching total or appends a new
 * one, then writes that whole entry at once. Loading empties a list, walks the saved entry element
 * by element and notes on the SavedEntryLoad what does not fit, so one bad element does not cost
 * the others. The two sets never affect each other.
 */
#include "progression/RecordManager.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/Config.h"
#include "foundation/JSONText.h"
#include "foundation/Log.h"
#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"
#include "platform/base/Parse.h"
#include "platform/core/Application.h"
#include "platform/storage/SettingsStore.h"
#include "progression/SavedEntryLoad.h"
#include "progression/SavedJsonObject.h"

namespace Tollbrook {
namespace {

platform::SettingsStore& Settings() {
    return platform::Application::current().settings();
}

// A saved total is read from its value's text, so "12", 12 and 12.0 all give 12 and anything that is
// not a 32-bit whole number gives 0 and false.
bool StageRecordValue(const nlohmann::ordered_json& value, int32_t& result) {
    // Stays empty for a truth value, null, a list or an object, which then fails the parse below
    // like any other text that is no number.
    std::string text;
    if (value.is_string())
        text = value.get<std::string>();
    else if (value.is_number_integer())
        text = value.dump();
    else if (value.is_number_float())
        text = platform::Formatter::Format("{0}", value.get<double>());
    if (platform::TryParseInt32(text, result)) return true;
    // Set again here, so the caller gets 0 whatever the failed parse left behind.
    result = 0;
    return false;
}

}  // namespace

int32_t RecordManager::Get(StageRecordType type) const {
    for (const auto& [kind, total] : m_stageRecordDict)
        if (kind == type) return total;
    return 0;
}

// Merges the amounts first and saves once after the loop, so a dictionary of several types costs
// one write. An empty one still rewrites the entry.
void RecordManager::Add(const StageRecordDict& dict) {
    for (const auto& [type, amount] : dict) {
        // The init capture copies the key, because a C++17 lambda cannot capture a structured
        // binding by name.
        auto it = std::find_if(m_stageRecordDict.begin(), m_stageRecordDict.end(),
                               [key = type](const auto& entry) { return entry.first == key; });
        if (it == m_stageRecordDict.end())
            m_stageRecordDict.emplace_back(type, amount);
        else
            it->second = platform::Numbers::WrapAdd(it->second, amount);
    }
    SaveStageRecordDatas();
}

// The caller shares the live record: AddGlobal changes it in place, so a held pointer shows later
// additions. LoadDatas builds new records, after which a pointer from before no longer follows the
// totals.
std::shared_ptr<const GlobalRecord> RecordManager::GetGlobal(GlobalRecordType type, int32_t id) const {
    for (const auto& record : m_globalRecords)
        if (record->GlobalRecordType() == type && record->ID() == id) return record;
    return nullptr;
}

std::vector<std::shared_ptr<const GlobalRecord>> RecordManager::GetGlobals(GlobalRecordType type) const {
    std::vector<std::shared_ptr<const GlobalRecord>> result;
    for (const auto& record : m_globalRecords)
        if (record->GlobalRecordType() == type) result.push_back(record);
    return result;
}

// Type and id together form the key, so the same id under two types has two separate totals.
void RecordManager::AddGlobal(GlobalRecordType type, int32_t id, int32_t value) {
    auto it = std::find_if(m_globalRecords.begin(), m_globalRecords.end(), [&](const auto& record) {
        return record->GlobalRecordType() == type && record->ID() == id;
    });
    if (it == m_globalRecords.end())
        m_globalRecords.push_back(std::make_shared<GlobalRecord>(type, id, value));
    else
        (*it)->Add(value);
    SaveGlobalRecordDatas();
}

void RecordManager::LoadDatas() {
    LoadGlobalRecordDatas();
    LoadStageRecordDatas();
}

void RecordManager::LoadGlobalRecordDatas() {
    // Cleared ahead of the early returns, so a missing or unreadable entry cannot leave records
    // from an earlier load.
    m_globalRecords.clear();
    SavedEntryLoad load(Config::SAVE_GLOBAL_RECORD_KEY);
    if (!load.isText() || load.text().empty()) return;
    // The entry may come back from the server as it was stored there: unreadable text leaves the
    // records empty, and is set aside before the next addition rewrites it.
    const JSONValue parsed = JSONText::Read(load.text());
    const JSONListPtr* list = parsed.As<JSONListPtr>();
    if (!list || !*list) {
        // Two cases arrive here: a value that is no list, which is noted, and a list value with a
        // null pointer, which simply counts as no records.
        if (!parsed.Is<JSONListPtr>()) load.Note("the text is not a JSON list");
        return;
    }
    for (const JSONValue& element : **list) {
        const JSONMapPtr* map = element.As<JSONMapPtr>();
        if (!map || !*map) {
            load.Note("a global record is not an object");
            continue;
        }
        const JSONObject saved(*map);
        // Tested on the saved object, because the constructor would turn an unknown kind into None
        // and the next save would write it back as that. A kind saved as "None" does name a member
        // and passes.
        if (!GlobalRecord::SavedType(saved)) {
            load.Note("a global record is of unknown kind");
            continue;
        }
        auto record = std::make_shared<GlobalRecord>(saved);
        // Looks among the records already taken, so the first one stands: GainGold 0 saved with 50
        // and again with 70 stays at 50.
        if (GetGlobal(record->GlobalRecordType(), record->ID())) {
            load.Note(platform::Formatter::Format("global record {0} {1} is written twice",
                                                  EnumToString(record->GlobalRecordType()), record->ID()));
            continue;
        }
        m_globalRecords.push_back(std::move(record));
    }
}

void RecordManager::LoadStageRecordDatas() {
    m_stageRecordDict.clear();
    SavedEntryLoad load(Config::SAVE_RECORD_KEY);
    if (!load.isText() || load.text().empty()) return;
    bool repeated = false;
    // An exact repeat of a key has to be caught during the parse, through `repeated`, since the
    // loop below meets each key of the finished object once.
    const nlohmann::ordered_json json = ParseSavedObjectFirstKeys(load.text(), &repeated);
    if (json.is_discarded() || !json.is_object()) {
        load.Note("the text is not a JSON object");
        return;
    }
    if (repeated) load.Note("a stage record is written twice");
    for (const auto& [key, value] : json.items()) {
        const std::optional<StageRecordType> type = EnumParse<StageRecordType>(key);
        if (!type) {
            load.Note(platform::Formatter::Format("stage record {0} is of unknown kind", key));
            continue;
        }
        // Catches two differing keys that EnumParse reads as the same type, which the check for
        // repeated keys does not cover.
        if (std::any_of(m_stageRecordDict.begin(), m_stageRecordDict.end(),
                        [&](const auto& entry) { return entry.first == *type; })) {
            load.Note(platform::Formatter::Format("stage record {0} is written twice", key));
            continue;
        }
        // Unlike an unknown kind, a type with an unreadable total stays in the list at 0, and
        // later additions count from there.
        int32_t total = 0;
        if (!StageRecordValue(value, total))
            load.Note(platform::Formatter::Format("stage record {0} is no 32-bit whole number", key));
        m_stageRecordDict.emplace_back(*type, total);
    }
}

void RecordManager::SaveStageRecordDatas() const {
    JSONObject json;
    // Types are written by member name, which LoadStageRecordDatas parses back, so renaming a
    // member would make its saved total an unknown kind at the next load.
    for (const auto& [type, total] : m_stageRecordDict) json.Data()->Set(EnumToString(type), total);
    Settings().SetString(Config::SAVE_RECORD_KEY, json.ToString());
}

void RecordManager::SaveGlobalRecordDatas() const {
    auto list = std::make_shared<JSONList>();
    list->reserve(m_globalRecords.size());
    // Written in list order and read back the same way, so GetGlobals returns the records in the
    // same order after a reload.
    for (const auto& record : m_globalRecords) list->emplace_back(record->GetSaveData().Data());
    Settings().SetString(Config::SAVE_GLOBAL_RECORD_KEY, JSONText::Write(JSONValue(list)));
}

}  // namespace Tollbrook
