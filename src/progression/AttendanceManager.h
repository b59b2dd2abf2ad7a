#pragma once

#include <array>
#include <cstdint>

#include "foundation/VY_Singleton.h"
#include "platform/base/DateTime.h"

namespace Tollbrook {

class AttendanceData;

// Both attendance tracks, kept in "SAVE_ATTENDANCE_MANAGER_KEY": the daily claims walking through
// seven rewards, and the streak of lobby visits on consecutive calendar days with its rewards on days
// 3, 5 and 7 of each seven-day cycle. Days are local calendar dates of the injectable clock. The popup
// grants the rewards; this class records the claims.
class AttendanceManager : public VY_Singleton<AttendanceManager> {
    friend class VY_Singleton<AttendanceManager>;

public:
    static constexpr std::array<int32_t, 3> SequenceDays = {3, 5, 7};

    // Rebuilds both tracks from the entry; never writes. An entry that is no JSON object leaves a fresh
    // state, logs an error and stays stored as it is until the next change.
    void LoadDatas();
    void SaveDatas() const;

    // The lobby visit: counts the streak once per calendar day and writes the entry.
    void Enter();
    // No daily claim has been made today.
    [[nodiscard]] bool ValidDaily() const;
    // The video of that daily row may still be watched: it was not watched for this row today. Comparing
    // the date too keeps a video of the same day in an earlier cycle from blocking this one.
    [[nodiscard]] bool ValidRewardAdDaily(const AttendanceData* data) const;
    // The first claim of a calendar day advances the track; a video claim also notes the row's Day.
    void OnRewardDaily(const AttendanceData* data, bool ad);
    // Notes the claim of a streak row of day 3, 5 or 7 (2 with a video, 1 without); writes in any case.
    void OnRewardSequence(const AttendanceData* data, bool ad);

    // Index of the day in SequenceDays; -1 for any other day.
    [[nodiscard]] static int GetSequenceIndexWithDay(int day);
    // Claim state of that streak day (0 open, 1 claimed, 2 claimed with a video); -1 for any other day.
    [[nodiscard]] int GetSequenceStatusWithDay(int day) const;

    platform::DateTime DailyLastRewardTime() const { return m_dailyLastRewardTime; }
    platform::DateTime SequenceLastTime() const { return m_sequenceLastTime; }
    // When the last daily video was watched; MinValue before any.
    platform::DateTime RewardAdDailyTime() const { return m_rewardAdDailyTime; }
    int32_t DailyDay() const { return m_DailyDay; }
    int32_t RewardAdDailyDay() const { return m_RewardAdDailyDay; }
    int32_t SequenceDay() const { return m_SequenceDay; }
    const std::array<int32_t, 3>& SequenceStatus() const { return m_SequenceStatus; }

private:
    AttendanceManager() = default;

    void ResetState();

    platform::DateTime m_dailyLastRewardTime = platform::DateTime::MinValue();
    int32_t m_DailyDay = 0;
    int32_t m_RewardAdDailyDay = 0;
    platform::DateTime m_rewardAdDailyTime = platform::DateTime::MinValue();
    platform::DateTime m_sequenceLastTime = platform::DateTime::MinValue();
    int32_t m_SequenceDay = 0;
    std::array<int32_t, 3> m_SequenceStatus = {0, 0, 0};
};

}  // namespace Tollbrook
