#pragma once

#include <cstdint>
#include <memory>

#include "foundation/JSONObject.h"
#include "foundation/Nullable.h"
#include "progression/SkillType.h"
#include "progression/tables/TownBuffData.h"

namespace Tollbrook {

// A town's booster of one kind: the business days it still runs.
class TownBuff final : public Nullable {
public:
    // A booster of that row at Day 0.
    explicit TownBuff(std::shared_ptr<const Tollbrook::TownBuffData> data);
    // From a saved booster {"ID", "Day"}; an "ID" without a "TownBuffs" row leaves it without a row.
    explicit TownBuff(const JSONObject& saved);

    int32_t Day() const { return m_Day; }
    void Day(int32_t day) { m_Day = day; }
    bool IsActive() const { return m_Day > 0; }
    // None without a row.
    Tollbrook::SkillType SkillType() const;
    // 0 without a row.
    int32_t ID() const;
    const Tollbrook::TownBuffData* TownBuffData() const { return m_townBuffData.get(); }

    // One day less while the booster runs, writing the towns entry when `isSave`; false, and nothing
    // changes, once it has no days left.
    bool Use(bool isSave);
    // More days (a purchase or a video adds Config::BOOSTER_PURCHASE_COUNT); writes the towns entry.
    void AddDay(int day);

    JSONMapPtr GetSaveData() const;

private:
    int32_t m_Day = 0;
    std::shared_ptr<const Tollbrook::TownBuffData> m_townBuffData;
};

}  // namespace Tollbrook
