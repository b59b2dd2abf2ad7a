/*
 * Holds the material counts as a vector of id and count pairs and mirrors them to one saved entry.
 * LoadDatas rebuilds the pairs and completes them from the material table, so that table must be
 * loaded first. Use and Add then change a count through Find, and a change that goes through
 * rewrites the whole entry and raises OnChangeMaterial.
 */
#include "progression/MaterialManager.h"

#include <memory>

#include "foundation/Config.h"
#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"
#include "progression/SavedEntryLoad.h"
#include "progression/TownSaveText.h"
#include "progression/tables/MaterialTable.h"

namespace Tollbrook {

void MaterialManager::LoadDatas() {
    m_dict.clear();
    std::vector<JSONObject> records;
    SavedEntryLoad load(Config::SAVE_MATERIAL_MANAGER_KEY);
    const bool readable = TownSaveText::ReadList(load, records);
    for (const JSONObject& record : records) {
        const int32_t id = TownSaveText::ReadInt(record, "ID");
        // Find sees the records already taken in this loop, so for id 5 saved with 10 and again
        // with 99 the count stays 10.
        if (!MaterialTable::GetData(id) || Find(id)) {
            load.Note(platform::Formatter::Format("material {0} has no row or is listed twice", id));
            continue;
        }
        m_dict.emplace_back(id, TownSaveText::AtLeastZero(TownSaveText::ReadInt(record, "Value"), "stock"));
    }

    bool added = false;
    for (const auto& row : MaterialTable::Datas()) {
        if (Find(row->id())) continue;
        m_dict.emplace_back(row->id(), 0);
        added = true;
    }
    // After a failed read the rows were all added as zeros, and saving now would replace the
    // unread entry with them.
    if (added && readable) SaveDatas();
}

void MaterialManager::SaveDatas() const {
    JSONList list;
    list.reserve(m_dict.size());
    for (const auto& [id, count] : m_dict) {
        auto map = std::make_shared<JSONMap>();
        map->Set("ID", JSONValue(id));
        map->Set("Value", JSONValue(count));
        list.emplace_back(std::move(map));
    }
    TownSaveText::WriteList(Config::SAVE_MATERIAL_MANAGER_KEY, std::move(list));
}

// The pointer leads into m_dict, so it must not be used after an insertion, which may move the
// elements.
int32_t* MaterialManager::Find(int32_t id) {
    for (auto& [materialID, count] : m_dict)
        if (materialID == id) return &count;
    return nullptr;
}

int32_t MaterialManager::GetValue(int32_t id) const {
    for (const auto& [materialID, count] : m_dict)
        if (materialID == id) return count;
    return 0;
}

bool MaterialManager::Use(int32_t id, int32_t v) {
    int32_t* count = Find(id);
    // A negative use would add stock.
    if (!count || *count < v || v < 0) return false;
    *count = *count - v;  // 0 <= v <= count: no overflow
    // Copied out before the handlers run: one that adds a new id may move the elements and leave
    // `count` dangling.
    const int32_t now = *count;
    SaveDatas();
    OnChangeMaterial.Invoke(id, now);
    return true;
}

void MaterialManager::Add(int32_t id, int32_t v) {
    int32_t now = v;
    if (int32_t* count = Find(id)) {
        *count = platform::Numbers::WrapAdd(*count, v);
        now = *count;
    } else {
        m_dict.emplace_back(id, v);
    }
    // The save follows the handlers and writes the list as it stands then, with whatever they
    // changed.
    OnChangeMaterial.Invoke(id, now);
    SaveDatas();
}

}  // namespace Tollbrook
