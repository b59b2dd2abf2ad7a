#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/VY_Singleton.h"
#include "progression/AchievementType.h"
#include "progression/TownQuest.h"

namespace Tollbrook {

// Every town's quests by quest key in insertion order, kept in "SAVE_QUEST_MANAGER_KEY".
class TownQuestManager : public VY_Singleton<TownQuestManager> {
    friend class VY_Singleton<TownQuestManager>;

public:
    using QuestMap = std::vector<std::pair<int32_t, std::shared_ptr<TownQuest>>>;

    // Set while a load adds default quests; every write of the entry clears it.
    static inline bool isInitialData = false;

    // Rebuilds the quests from the entry, then adds one in progress for every (town, quest row) pair it
    // lacks and writes the entry when it added any. Quests without a town or quest row and repeated keys
    // are skipped. An entry that does not read leaves the new player's quests and is not overwritten
    // until the next change.
    void LoadDatas();
    void SaveDatas() const;

    // Offers an increment to the quests of one town whose row follows `type` and lists `targetID`.
    void Add(int townID, AchievementType type, int v, int targetID);

    [[nodiscard]] std::shared_ptr<TownQuest> Get(int townID, int questIndex) const;
    // The town's quests in the order of its "TownQuestIDs"; empty for a town id without a row.
    [[nodiscard]] std::vector<std::shared_ptr<TownQuest>> Get(int townID) const;
    // Completed quests over the town's quests; 0 for a town without quests.
    float GetTownProgress(int townID) const;
    // Some quest of the town waits for its reward.
    bool ValidReward(int townID) const;
    bool ValidReward() const;

    const QuestMap& Dict() const { return m_dict; }

private:
    TownQuestManager() = default;

    [[nodiscard]] std::shared_ptr<TownQuest> Find(int32_t key) const;
    // Calls `each` with every quest of the town's row that has an entry, in the row's order.
    template <typename F>
    void EachQuest(int townID, F&& each) const;

    QuestMap m_dict;
};

}  // namespace Tollbrook
