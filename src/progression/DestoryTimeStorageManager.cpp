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
    const std::string text = Settings().GetString(Config::SAVE_DESTORY_TIME_STORAGE_KEY, "");
    if (text.empty()) return;
    const nlohmann::ordered_json json = ParseSavedObjectFirstKeys(text);
    if (json.is_discarded() || !json.is_object()) {
        Log::e(platform::Formatter::Format(
            "DestoryTimeStorageManager: entry {0} is not a JSON object; no cooldowns",
            Config::SAVE_DESTORY_TIME_STORAGE_KEY));
        return;
    }
    for (const auto& [key, value] : json.items()) {
        int32_t id = 0;
        if (!platform::TryParseInt32(key, id)) {
            Log::i(platform::Formatter::Format("DestoryTimeStorageManager: skipped cooldown key {0}", key));
            continue;
        }
        if (std::any_of(m_dict.begin(), m_dict.end(),
                        [id](const auto& entry) { return entry.first == id; })) {
            Log::i(
                platform::Formatter::Format("DestoryTimeStorageManager: skipped a second cooldown {0}", id));
            continue;
        }
        m_dict.emplace_back(id, value.is_string() ? platform::DateTime::Parse(value.get<std::string>())
                                                  : platform::DateTime::MinValue());
    }
}

void DestoryTimeStorageManager::SaveDatas() const {
    JSONObject json;
    for (const auto& [id, end] : m_dict) json.Data()->Set(std::to_string(id), end.ToString());
    Settings().SetString(Config::SAVE_DESTORY_TIME_STORAGE_KEY, json.ToString());
}

}  // namespace Tollbrook
