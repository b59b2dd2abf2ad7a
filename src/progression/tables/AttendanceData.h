#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"
#include "foundation/JSONObject.h"
#include "services/TBEntity.h"

namespace Tollbrook {

// Which attendance track a row pays: one reward per claiming day, or the streak of daily visits.
enum class AttendanceType { Daily = 0, Sequence = 1 };

template <>
struct EnumNames<AttendanceType> {
    static constexpr std::pair<AttendanceType, std::string_view> members[] = {
        {AttendanceType::Daily, "Daily"}, {AttendanceType::Sequence, "Sequence"}};
};

// One row of "Attendances": the reward pool paid on a day of one track.
class AttendanceData final : public TBEntity {
public:
    AttendanceData() = default;
    explicit AttendanceData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    int32_t RewardPoolID() const { return m_RewardPoolID; }
    Tollbrook::AttendanceType AttendanceType() const { return m_AttendanceType; }
    // 1 to 7 on the daily track; 3, 5 or 7 on the streak.
    int32_t Day() const { return m_Day; }

private:
    void setDatas(const JSONObject& data);

    int32_t m_RewardPoolID = 0;
    Tollbrook::AttendanceType m_AttendanceType = Tollbrook::AttendanceType::Daily;
    int32_t m_Day = 0;
};

}  // namespace Tollbrook
