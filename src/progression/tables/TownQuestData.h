#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/JSONObject.h"
#include "progression/AchievementType.h"
#include "services/TBEntity.h"

namespace Tollbrook {

// One row of "TownQuests": a goal on one counted event, rewarded in diamonds. Its name is the quest's
// text; several towns may list the same row.
class TownQuestData final : public TBEntity {
public:
    // Index and town id form the quest key town id * 10000 + Index, so Index stays below 10000.
    static constexpr int32_t kMaxIndex = 9999;

    TownQuestData() = default;
    explicit TownQuestData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    Tollbrook::AchievementType AchievementType() const { return m_AchievementType; }
    // An increment counts only for a target id in this list; no list when the column is absent.
    const std::optional<std::vector<int>>& TargetIDs() const { return m_TargetIDs; }
    [[nodiscard]] bool HasTarget(int targetID) const;
    int32_t Goal() const { return m_Goal; }
    // Paid in diamonds.
    int32_t RewardGold() const { return m_RewardGold; }
    int32_t Index() const { return m_Index; }

private:
    void setDatas(const JSONObject& data);

    Tollbrook::AchievementType m_AchievementType{};
    std::optional<std::vector<int>> m_TargetIDs;
    int32_t m_Goal = 0;
    int32_t m_RewardGold = 0;
    int32_t m_Index = 0;
};

}  // namespace Tollbrook
