/*
 * Keeps cooldown end times in memory and answers from the clock whether one has passed. Loading
 * turns the saved JSON object into the list, and starting a cooldown writes the whole list back.
 * Nothing removes an end time once it has passed; it stays until the id starts again or the list
 * is reloaded. LoadDatas has to run before the first WatchAd, because that write holds only what
 * is in memory.
 */
#include "progression/DestoryTimeStorageManager.h"

#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "foundation/Config.h"
#include "foundation/JSONObject.h"
#include "foundation/Log.h"
#include "platform/base/Formatter.h"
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

}  // namespace

bool DestoryTimeStorageManager::ValidAD(int32_t id) const {
    for (const auto& [key, end] : m_dict)
        if (key == id) return platform::DateTime::Now() > end;
    return true;
}

void DestoryTimeStorageManager::WatchAd(int32_t id, int32_t addSec) {
    const platform::DateTime end = platform::DateTime::Now().AddSeconds(addSec);
    auto it =
        std::find_if(m_dict.begin(), m_dict.end(), [id](const auto& entry) { return entry.first == id; });
    // Replacing in place keeps one entry per id, which the lookups rely on: they stop at the first
    // match.
    if (it == m_dict.end())
        m_dict.emplace_back(id, end);
    else
        it->second = end;
    SaveDatas();
}

platform::DateTime DestoryTimeStorageManager::GetDateTime(int32_t id) const {
    for (const auto& [key, end] : m_dict)
        if (key == id) return end;
    return platform::DateTime::MinValue();
}

void DestoryTimeStorageManager::LoadDatas() {
    m_dict.clear();
    SavedEntryLoad load(Config::SAVE_DESTORY_TIME_STORAGE_KEY);
    if (!load.isText() || load.text().empty()) return;
    bool repeated = false;
    const nlohmann::ordered_json json = ParseSavedObjectFirstKeys(load.text(), &repeated);
    if (json.is_discarded() || !json.is_object()) {
        load.Note("the text is not a JSON object");
        return;
    }
    if (repeated) load.Note("a cooldown key is written twice");
    for (const auto& [key, value] : json.items()) {
        int32_t id = 0;
        if (!platform::TryParseInt32(key, id)) {
            load.Note(platform::Formatter::Format("cooldown key {0} is no id", key));
            continue;
        }
        // Different key texts can still parse to the same number, so uniqueness is tested again on
        // the parsed id.
        if (std::any_of(m_dict.begin(), m_dict.end(),
                        [id](const auto& entry) { return entry.first == id; })) {
            load.Note(platform::Formatter::Format("cooldown {0} is written twice", id));
            continue;
        }
        platform::DateTime end = platform::DateTime::MinValue();
        if (!value.is_string() || !platform::DateTime::TryParse(value.get<std::string>(), end))
            load.Note(platform::Formatter::Format("cooldown {0} is no date", id));
        // Also reached after a failed read: the id stays listed with an end that ValidAD counts as
        // passed, and the next save writes it again.
        m_dict.emplace_back(id, end);
    }
}

void DestoryTimeStorageManager::SaveDatas() const {
    JSONObject json;
    // The key and date texts made here must stay readable for TryParseInt32 and TryParse in
    // LoadDatas.
    for (const auto& [id, end] : m_dict) json.Data()->Set(std::to_string(id), end.ToString());
    Settings().SetString(Config::SAVE_DESTORY_TIME_STORAGE_KEY, json.ToString());
}

}  // namespace Tollbrook
