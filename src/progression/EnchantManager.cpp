/*
 * Loads the saved upgrade records and completes them from the table, so that each row has a record
 * afterwards. The table must be filled before LoadDatas runs, since it decides both which saved
 * records are kept and which are added.
 */
#include "progression/EnchantManager.h"

#include "foundation/Config.h"
#include "platform/base/Formatter.h"
#include "progression/SavedEntryLoad.h"
#include "progression/TownSaveText.h"
#include "progression/tables/EnchantEntityTable.h"

namespace Tollbrook {

void EnchantManager::LoadDatas() {
    m_dict.clear();
    std::vector<JSONObject> records;
    SavedEntryLoad load(Config::SAVE_ENCHANT_MANAGER_KEY);
    const bool readable = TownSaveText::ReadList(load, records);
    for (const JSONObject& record : records) {
        auto entity = std::make_shared<EnchantEntity>(record);
        // Get searches the records accepted so far, which is why the first of two equal ids wins.
        if (!entity->EnchantEntityData() || Get(entity->ID())) {
            load.Note(platform::Formatter::Format("upgrade {0} has no row or is listed twice", entity->ID()));
            continue;
        }
        m_dict.emplace_back(entity->ID(), std::move(entity));
    }

    bool added = false;
    for (const auto& row : EnchantEntityTable::Datas()) {
        if (Get(row->id())) continue;
        m_dict.emplace_back(row->id(), std::make_shared<EnchantEntity>(row->id(), 0));
        added = true;
    }
    // A skipped record alone causes no write; it stays in the saved entry until something else
    // saves.
    if (added && readable) SaveDatas();
}

void EnchantManager::SaveDatas() const {
    JSONList list;
    list.reserve(m_dict.size());
    for (const auto& entry : m_dict) list.emplace_back(entry.second->getSaveData());
    TownSaveText::WriteList(Config::SAVE_ENCHANT_MANAGER_KEY, std::move(list));
}

std::shared_ptr<EnchantEntity> EnchantManager::Get(int32_t id) const {
    for (const auto& [entityID, entity] : m_dict)
        if (entityID == id) return entity;
    return nullptr;
}

}  // namespace Tollbrook
