/*
 * Decides whether a shop row may still be bought, counts its purchases and carries the counters to
 * and from one JSON list in the settings. Valid and Get both find a counter by row id; Purchase
 * asks Valid first, then goes through Get so that a count from an earlier day is zeroed before it
 * is raised.
 */
#include "progression/ShopStorageManager.h"

#include <string>

#include "foundation/Config.h"
#include "foundation/JSONText.h"
#include "foundation/Log.h"
#include "platform/base/Formatter.h"
#include "platform/core/Application.h"
#include "platform/storage/SettingsStore.h"
#include "progression/SavedEntryLoad.h"
#include "progression/TownSaveText.h"
#include "progression/tables/ShopTable.h"

namespace Tollbrook {
namespace {

platform::SettingsStore& Settings() {
    return platform::Application::current().settings();
}

// Compares calendar dates, not elapsed hours: a purchase at 23:59 is on another day two minutes
// later.
bool OnAnotherDay(const ShopStorageData& storage) {
    return storage.time().Date() != platform::DateTime::Today();
}

}  // namespace

bool ShopStorageManager::Valid(const ShopData* row) const {
    if (!row) return false;
    const std::shared_ptr<ShopStorageData> storage = Find(row->id());
    if (!storage) return true;
    switch (row->PurchaseLimitType()) {
        case PurchaseLimitType::Day:
            if (OnAnotherDay(*storage)) return true;
            break;
        case PurchaseLimitType::Account:
            break;
        // Limit kinds other than Day and Account are never compared with the count.
        default:
            return true;
    }
    // With a limit of 3, counts 0 to 2 pass and 3 refuses.
    return storage->count() < row->PurchaseLimitValue();
}

std::shared_ptr<ShopStorageData> ShopStorageManager::Get(const ShopData* row) const {
    if (!row) return nullptr;
    std::shared_ptr<ShopStorageData> storage = Find(row->id());
    // The counter is shared, so this const method changes the one in m_dict. Its old time stays
    // until ShopStorageData::Purchase stamps a new one.
    if (storage && row->PurchaseLimitType() == PurchaseLimitType::Day && OnAnotherDay(*storage))
        storage->count(0);
    return storage;
}

void ShopStorageManager::Purchase(const ShopData* row) {
    // Valid refuses a null row, so the row can be dereferenced inside the branch.
    if (Valid(row)) {
        if (const std::shared_ptr<ShopStorageData> storage = Get(row))
            storage->Purchase();
        else
            m_dict.emplace_back(row->id(), std::make_shared<ShopStorageData>(platform::DateTime::Now(), 1));
    }
    SaveDatas();
}

void ShopStorageManager::LoadDatas() {
    m_dict.clear();
    SavedEntryLoad load(Config::SAVE_SHOP_STORAGE_KEY);
    // A number was already noted by the constructor; an absent or empty entry adds no note and
    // simply leaves no counters.
    if (!load.isText() || load.text().empty()) return;
    const JSONValue parsed = JSONText::Read(load.text());
    const JSONListPtr* list = parsed.As<JSONListPtr>();
    if (!list || !*list) {
        if (!parsed.Is<JSONListPtr>()) load.Note("the text is not a JSON list");
        return;
    }
    for (const JSONValue& element : **list) {
        const JSONMapPtr* map = element.As<JSONMapPtr>();
        if (!map || !*map) {
            load.Note("a counter is not an object");
            continue;
        }
        const JSONObject saved(*map);
        // Without a number under "ID" the counter belongs to no row.
        if (!saved.Get("ID").IsNumber()) {
            load.Note("a counter has no ID");
            continue;
        }
        const int32_t id = TownSaveText::ReadInt(saved, "ID");
        // The first counter listed for an id wins, because Find already sees it when a later one
        // arrives.
        if (!ShopTable::GetData(id) || Find(id)) {
            load.Note(platform::Formatter::Format("counter {0} has no row or is listed twice", id));
            continue;
        }
        m_dict.emplace_back(id, std::make_shared<ShopStorageData>(TownSaveText::ReadDate(saved, "Time"),
                                                                  TownSaveText::ReadInt(saved, "Count")));
    }
}

// Writes the counters in list order, which LoadDatas keeps; with no counters the entry becomes an
// empty list.
void ShopStorageManager::SaveDatas() const {
    auto list = std::make_shared<JSONList>();
    list->reserve(m_dict.size());
    for (const auto& [id, storage] : m_dict) {
        auto map = std::make_shared<JSONMap>();
        map->Set("ID", id);
        map->Set("Time", storage->time().ToString());
        map->Set("Count", storage->count());
        list->emplace_back(std::move(map));
    }
    Settings().SetString(Config::SAVE_SHOP_STORAGE_KEY, JSONText::Write(JSONValue(list)));
}

std::shared_ptr<ShopStorageData> ShopStorageManager::Find(int32_t id) const {
    for (const auto& [key, storage] : m_dict)
        if (key == id) return storage;
    return nullptr;
}

}  // namespace Tollbrook
