#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/JSONObject.h"
#include "foundation/Nullable.h"
#include "progression/AchievementType.h"
#include "progression/tables/TownData.h"

namespace Tollbrook {

// One town's statistics: a counter per AchievementType in insertion order, the high score among them.
class TownRecord final : public Nullable {
public:
    using CounterMap = std::vector<std::pair<AchievementType, int32_t>>;

    // The row's record with no counters.
    explicit TownRecord(std::shared_ptr<const Tollbrook::TownData> data);
    // From a saved record {"TownID", "Dict"}; counter names that are no AchievementType are skipped,
    // the first of a repeated one kept, and a value that is no 32-bit integer reads 0.
    explicit TownRecord(const JSONObject& saved);

    int32_t TownID() const { return m_TownID; }
    const Tollbrook::TownData* TownData() const { return m_townData.get(); }
    const CounterMap& Dict() const { return m_dict; }

    // 0 for a counter not yet made.
    int32_t Get(AchievementType type) const;
    void Add(AchievementType type, int v);
    void Set(AchievementType type, int v);

    JSONMapPtr getSaveData() const;

private:
    int32_t* Find(AchievementType type);

    int32_t m_TownID = 0;
    CounterMap m_dict;
    std::shared_ptr<const Tollbrook::TownData> m_townData;
};

}  // namespace Tollbrook
