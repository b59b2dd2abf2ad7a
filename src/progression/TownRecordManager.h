#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/VY_Singleton.h"
#include "progression/AchievementType.h"
#include "progression/TownRecord.h"

namespace Tollbrook {

// Every town's record by town id in insertion order, kept in "SAVE_TOWN_RECORD_MANAGER_KEY".
class TownRecordManager : public VY_Singleton<TownRecordManager> {
    friend class VY_Singleton<TownRecordManager>;

public:
    using RecordMap = std::vector<std::pair<int32_t, std::shared_ptr<TownRecord>>>;

    // Rebuilds the records from the entry and adds one for every "Towns" row it lacks, writing the entry
    // then. A record whose row is gone and a repeated town id are dropped. An entry that does not read
    // leaves the new player's records and is not overwritten until the next change.
    void LoadDatas();
    void SaveDatas() const;

    // The one way into town statistics: counts on the town's record (when it has one), offers the same
    // increment to the town's quests, and writes the records entry.
    void Add(int townID, AchievementType type, int v, int targetID);

    [[nodiscard]] std::shared_ptr<TownRecord> Get(int townID) const;
    const RecordMap& Dict() const { return m_dict; }

private:
    TownRecordManager() = default;

    RecordMap m_dict;
};

}  // namespace Tollbrook
