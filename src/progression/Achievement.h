#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"
#include "foundation/JSONObject.h"
#include "foundation/Nullable.h"
#include "progression/tables/AchievementData.h"

namespace Tollbrook {

// The player's record of one "Achievements" row: progress, claims so far (the level) and status.
class Achievement : public Nullable {
public:
    enum class Status { Complete = 0, Progress = 1, Reward = 2, None = 3 };

    // A new player's record: no progress, level 0, in progress.
    explicit Achievement(const AchievementData& data);
    // From one saved object {"ID", "Value", "Level", "Status"}; the row is looked up by id and is
    // nullptr when the table has none. Missing or unreadable fields read as a new record's values.
    explicit Achievement(const JSONObject& saved);

    const AchievementData* Data() const { return m_Data; }
    Achievement::Status status() const { return m_status; }
    int32_t ID() const { return m_ID; }
    int32_t value() const { return m_value; }
    int32_t level() const { return m_level; }

    [[nodiscard]] JSONObject getSaveData() const;
    // The goal of the current level; 0 without a row.
    [[nodiscard]] int32_t GetGoal() const;
    // Adds progress; crossing the goal upward makes the record Complete, whatever it was.
    void AddValue(int32_t v);
    // Claims the reward: false, changing nothing, unless Complete. The record is not written here.
    [[nodiscard]] bool onReward();

private:
    const AchievementData* m_Data = nullptr;
    Achievement::Status m_status = Status::Progress;
    int32_t m_ID = 0;
    int32_t m_value = 0;
    int32_t m_level = 0;
};

template <>
struct EnumNames<Achievement::Status> {
    static constexpr std::pair<Achievement::Status, std::string_view> members[] = {
        {Achievement::Status::Complete, "Complete"},
        {Achievement::Status::Progress, "Progress"},
        {Achievement::Status::Reward, "Reward"},
        {Achievement::Status::None, "None"}};
};

}  // namespace Tollbrook
