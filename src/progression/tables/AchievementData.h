#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"
#include "foundation/JSONObject.h"
#include "progression/AchievementType.h"
#include "services/TBEntity.h"

namespace Tollbrook {

// Whether an achievement is claimed once or again at a growing goal.
enum class RepeatType { Once = 0, Repeat = 1 };

template <>
struct EnumNames<RepeatType> {
    static constexpr std::pair<RepeatType, std::string_view> members[] = {{RepeatType::Once, "Once"},
                                                                          {RepeatType::Repeat, "Repeat"}};
};

// One row of "Achievements": the counted event, its optional target, the goal and the reward pool.
class AchievementData final : public TBEntity {
public:
    AchievementData() = default;
    explicit AchievementData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    Tollbrook::AchievementType AchievementType() const { return m_AchievementType; }
    Tollbrook::RepeatType RepeatType() const { return m_RepeatType; }
    // 0 or less: bookings for any target count.
    int32_t TargetID() const { return m_TargetID; }
    int32_t Goal() const { return m_Goal; }
    // How much more each further level of a repeating achievement asks, on top of the goal.
    int32_t GoalIncrease() const { return m_GoalIncrease; }
    // A "RewardPools" id, granted at every claim.
    int32_t RewardPoolID() const { return m_RewardPoolID; }

private:
    void setDatas(const JSONObject& data);

    Tollbrook::AchievementType m_AchievementType = Tollbrook::AchievementType::OpenTown;
    Tollbrook::RepeatType m_RepeatType = Tollbrook::RepeatType::Once;
    int32_t m_TargetID = 0;
    int32_t m_Goal = 0;
    int32_t m_GoalIncrease = 0;
    int32_t m_RewardPoolID = 0;
};

}  // namespace Tollbrook
