/*
 * Holds the quests of all towns in one list keyed by town and Index, and routes game progress to
 * those that match. LoadDatas keeps the saved quests that still have rows and then creates the
 * ones the tables add. Add passes progress to TownQuest, which calls back into SaveDatas, while
 * the remaining methods only read the list for a town's quests, its progress and waiting rewards.
 */
#include "progression/TownQuestManager.h"

#include "foundation/Config.h"
#include "platform/base/Formatter.h"
#include "progression/SavedEntryLoad.h"
#include "progression/TownSaveText.h"
#include "progression/tables/TownTable.h"

namespace Tollbrook {

void TownQuestManager::LoadDatas() {
    m_dict.clear();
    std::vector<JSONObject> records;
    SavedEntryLoad load(Config::SAVE_QUEST_MANAGER_KEY);
    const bool readable = TownSaveText::ReadList(load, records);
    for (const JSONObject& record : records) {
        auto quest = std::make_shared<TownQuest>(record);
        // A quest no row describes can neither progress nor be claimed.
        if (!quest->TownData() || !quest->TownQuestData() || Find(quest->ID())) {
            load.Note(platform::Formatter::Format("quest {0} has no row or is listed twice", quest->ID()));
            continue;
        }
        m_dict.emplace_back(quest->ID(), std::move(quest));
    }

    // Covers a new player as well as rows added to the content since the last save. Quests already
    // loaded keep their value and status.
    for (const auto& town : TownTable::Datas()) {
        for (const auto& questData : town->TownQuestDatas()) {
            const int32_t key = TownQuest::Key(town->id(), questData->Index());
            if (Find(key)) continue;
            m_dict.emplace_back(key, std::make_shared<TownQuest>(key, town, questData));
            isInitialData = true;
        }
    }
    // After an entry that did not read, nothing is written here and the flag stays set until the
    // next SaveDatas clears it.
    if (isInitialData && readable) SaveDatas();
}

void TownQuestManager::SaveDatas() const {
    JSONList list;
    list.reserve(m_dict.size());
    for (const auto& entry : m_dict) list.emplace_back(entry.second->getSaveData());
    TownSaveText::WriteList(Config::SAVE_QUEST_MANAGER_KEY, std::move(list));
    isInitialData = false;
}

void TownQuestManager::Add(int townID, AchievementType type, int v, int targetID) {
    // The range is taken in 64 bits, so no town id can reach another town's keys.
    const int64_t first = static_cast<int64_t>(townID) * Config::TOWN_QUEST_MIN_INDEX;
    const int64_t end = first + Config::TOWN_QUEST_MIN_INDEX;
    for (const auto& [key, quest] : m_dict) {
        if (key < first || key >= end) continue;
        const Tollbrook::TownQuestData* data = quest->TownQuestData();
        if (!data || data->AchievementType() != type || !data->HasTarget(targetID)) continue;
        // Each matching quest writes the whole entry as it counts. SaveDatas only reads m_dict, so
        // this loop's iterators stay valid; a change that adds or removes quests during the call
        // would break that.
        quest->Add(v);
    }
}

std::shared_ptr<TownQuest> TownQuestManager::Find(int32_t key) const {
    for (const auto& [questKey, quest] : m_dict)
        if (questKey == key) return quest;
    return nullptr;
}

std::shared_ptr<TownQuest> TownQuestManager::Get(int townID, int questIndex) const {
    return Find(TownQuest::Key(townID, questIndex));
}

// Visits a town's quests in the order of its rows, skipping rows without a quest; an unknown town
// visits none. The template is defined in this source file, so other sources cannot instantiate
// it.
template <typename F>
void TownQuestManager::EachQuest(int townID, F&& each) const {
    const TownData* town = TownTable::GetData(townID);
    if (!town) return;
    for (const auto& questData : town->TownQuestDatas()) {
        if (const std::shared_ptr<TownQuest> quest = Find(TownQuest::Key(townID, questData->Index())))
            each(*quest);
    }
}

// The returned pointers share ownership, so the quests outlive a later LoadDatas that clears
// m_dict, but they are then no longer the ones being saved.
std::vector<std::shared_ptr<TownQuest>> TownQuestManager::Get(int townID) const {
    std::vector<std::shared_ptr<TownQuest>> quests;
    const TownData* town = TownTable::GetData(townID);
    if (!town) return quests;
    for (const auto& questData : town->TownQuestDatas())
        if (std::shared_ptr<TownQuest> quest = Get(townID, questData->Index()))
            quests.push_back(std::move(quest));
    return quests;
}

// The walks below run on every lobby refresh, so they look the quests up in place.
float TownQuestManager::GetTownProgress(int townID) const {
    int quests = 0;
    int complete = 0;
    EachQuest(townID, [&](const TownQuest& quest) {
        ++quests;
        if (quest.TownQuestStatus() == TownQuestStatus::Complete) ++complete;
    });
    // Avoids dividing by zero for an unknown town or one without quests. Otherwise 3 of 4 complete
    // gives 0.75; a quest whose reward still waits does not count as complete.
    if (quests == 0) return 0;
    return static_cast<float>(complete) / static_cast<float>(quests);
}

bool TownQuestManager::ValidReward(int townID) const {
    bool waits = false;
    EachQuest(townID, [&](const TownQuest& quest) {
        if (quest.TownQuestStatus() == TownQuestStatus::Reward) waits = true;
    });
    return waits;
}

// Asks across all towns, so it walks m_dict directly and stops at the first waiting reward.
bool TownQuestManager::ValidReward() const {
    for (const auto& entry : m_dict)
        if (entry.second->TownQuestStatus() == TownQuestStatus::Reward) return true;
    return false;
}

}  // namespace Tollbrook
