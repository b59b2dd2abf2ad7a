/*
 * Holds the player's towns in memory and moves them to and from one saved entry. LoadDatas merges
 * saved towns with the content table; later changes in Town and TownBuff call SaveDatas, which
 * rewrites the whole list, so they must update their fields first.
 */
#include "progression/TownManager.h"

#include "foundation/Config.h"
#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"
#include "progression/SavedEntryLoad.h"
#include "progression/TownSaveText.h"
#include "progression/tables/TownTable.h"

namespace Tollbrook {

void TownManager::LoadDatas() {
    m_dict.clear();
    std::vector<JSONObject> records;
    SavedEntryLoad load(Config::SAVE_TOWN_MANAGER_KEY);
    const bool readable = TownSaveText::ReadList(load, records);
    for (const JSONObject& record : records) {
        auto town = std::make_shared<Town>(record);
        // Get searches the towns accepted so far, so the first record of an id wins.
        if (!town->TownData() || Get(town->ID())) {
            load.Note(platform::Formatter::Format("town {0} has no row or is listed twice", town->ID()));
            continue;
        }
        m_dict.emplace_back(town->ID(), std::move(town));
    }

    const auto& rows = TownTable::Datas();
    // Each loaded town has a row and a distinct id, so with unique ids in the table an equal count
    // means no row is left out.
    if (m_dict.size() >= rows.size()) return;
    // Added as not purchased, though the constructor still marks a town with LockType Default as
    // owned.
    for (const auto& row : rows)
        if (!Get(row->id())) m_dict.emplace_back(row->id(), std::make_shared<Town>(row, false));
    if (readable) SaveDatas();
}

void TownManager::SaveDatas() const {
    JSONList list;
    list.reserve(m_dict.size());
    for (const auto& entry : m_dict) list.emplace_back(entry.second->GetSaveData());
    TownSaveText::WriteList(Config::SAVE_TOWN_MANAGER_KEY, std::move(list));
}

std::shared_ptr<Town> TownManager::Get(int id) const {
    for (const auto& [townID, town] : m_dict)
        if (townID == id) return town;
    return nullptr;
}

int TownManager::GetTotalBusinessDays() const {
    int32_t total = 0;
    for (const auto& entry : m_dict) total = platform::Numbers::WrapAdd(total, entry.second->BusinessDays());
    return total;
}

int TownManager::GetHighTownID() const {
    // Starting at 0 means that an id below 1 is never reported.
    int32_t high = 0;
    for (const auto& entry : m_dict)
        if (entry.second->isPurchase() && entry.second->ID() > high) high = entry.second->ID();
    return high;
}

}  // namespace Tollbrook
