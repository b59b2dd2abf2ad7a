/*
 * Holds the town records in memory and writes the whole list back after every Add. Loading turns
 * saved objects into records, then gives each town row still without one an empty record. Lookups
 * walk the list by town id, so the load has to keep ids unique. An increment reaches the town's
 * record first and its quests second.
 */
#include "progression/TownRecordManager.h"

#include "foundation/Config.h"
#include "platform/base/Formatter.h"
#include "progression/SavedEntryLoad.h"
#include "progression/TownQuestManager.h"
#include "progression/TownSaveText.h"
#include "progression/tables/TownTable.h"

namespace Tollbrook {

void TownRecordManager::LoadDatas() {
    m_dict.clear();
    std::vector<JSONObject> records;
    SavedEntryLoad load(Config::SAVE_TOWN_RECORD_MANAGER_KEY);
    const bool readable = TownSaveText::ReadList(load, records);
    for (const JSONObject& saved : records) {
        auto record = std::make_shared<TownRecord>(saved);
        // Without its row the record would be written back without its "TownID".
        if (!record->TownData() || Get(record->TownID())) {
            load.Note(platform::Formatter::Format("the record of town {0} has no row or is listed twice",
                                                  record->TownID()));
            continue;
        }
        // std::move is a mere cast here; the pointer is emptied inside emplace_back, after
        // TownID() has been read.
        m_dict.emplace_back(record->TownID(), std::move(record));
    }

    const auto& rows = TownTable::Datas();
    // Each kept record has a row and no id repeats, so equal sizes mean no town lacks a record; 4
    // records against 5 rows go on to the loop.
    if (m_dict.size() == rows.size()) return;
    for (const auto& row : rows)
        if (!Get(row->id())) m_dict.emplace_back(row->id(), std::make_shared<TownRecord>(row));
    if (readable) SaveDatas();
}

void TownRecordManager::SaveDatas() const {
    JSONList list;
    list.reserve(m_dict.size());
    for (const auto& entry : m_dict) list.emplace_back(entry.second->getSaveData());
    TownSaveText::WriteList(Config::SAVE_TOWN_RECORD_MANAGER_KEY, std::move(list));
}

void TownRecordManager::Add(int townID, AchievementType type, int v, int targetID) {
    // A town without a record still has its increment offered to the quests below.
    if (std::shared_ptr<TownRecord> record = Get(townID)) record->Add(type, v);
    TownQuestManager::Instance()->Add(townID, type, v, targetID);
    SaveDatas();
}

std::shared_ptr<TownRecord> TownRecordManager::Get(int townID) const {
    for (const auto& [id, record] : m_dict)
        if (id == townID) return record;
    return nullptr;
}

}  // namespace Tollbrook
