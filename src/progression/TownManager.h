#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/VY_Singleton.h"
#include "progression/Town.h"

namespace Tollbrook {

// Every town of the player, by town id in insertion order, kept in "SAVE_TOWN_MANAGER_KEY".
class TownManager : public VY_Singleton<TownManager> {
    friend class VY_Singleton<TownManager>;

public:
    using TownMap = std::vector<std::pair<int32_t, std::shared_ptr<Town>>>;

    // Rebuilds the towns from the entry and adds one for every "Towns" row it lacks. Towns without a
    // row and repeated ids are skipped. An entry that does not read leaves the new player's towns and
    // is not overwritten until the next change.
    void LoadDatas();
    void SaveDatas() const;

    [[nodiscard]] std::shared_ptr<Town> Get(int id) const;
    // Business days of every town together, owned or not.
    int GetTotalBusinessDays() const;
    // The highest id among owned towns; 0 when none is owned.
    int GetHighTownID() const;
    const TownMap& Dict() const { return m_dict; }

private:
    TownManager() = default;

    TownMap m_dict;
};

}  // namespace Tollbrook
