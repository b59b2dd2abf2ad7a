/*
 * Tracks two attendance rewards by calendar date: a daily track that moves on with claims, and a
 * sequence that moves on with visits on consecutive days. LoadDatas has to run first, since Enter
 * and the claims work on the loaded fields and write all of them back as one JSON object. Enter
 * then brings the sequence up to today, and the claim methods record what was taken. Loading
 * itself writes nothing.
 */
#include "progression/AttendanceManager.h"

#include <memory>
#include <string>

#include "foundation/Config.h"
#include "foundation/JSONText.h"
#include "foundation/Log.h"
#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"
#include "platform/core/Application.h"
#include "platform/storage/SettingsStore.h"
#include "progression/SavedEntryLoad.h"
#include "progression/TownSaveText.h"
#include "progression/tables/AttendanceData.h"

namespace Tollbrook {

namespace {

// Loading and saving share these names; changing one makes the value already stored under the old
// name unreachable.
constexpr std::string_view kDailyLastRewardTime = "DailyLastRewardTime";
constexpr std::string_view kDailyDay = "DailyDay";
constexpr std::string_view kRewardAdDailyDay = "RewardAdDailyDay";
constexpr std::string_view kRewardAdDailyTime = "RewardAdDailyTime";
constexpr std::string_view kSequenceLastTime = "SequenceLastTime";
constexpr std::string_view kSequenceDay = "SequenceDay";

// Slot 0 is stored as "SequenceStatus_0", slot 1 as "SequenceStatus_1" and so on.
std::string StatusKey(size_t index) {
    return platform::Formatter::Format("SequenceStatus_{0}", static_cast<int32_t>(index));
}

// A saved date is text; anything else, or text that does not read, is the minimum date.
platform::DateTime ReadDate(const JSONObject& record, std::string_view name, platform::DateTime fallback) {
    return TownSaveText::ReadDate(record, name, fallback);
}

}  // namespace

// The state of a new player. The minimum date stands for "not yet": it differs from today, so the
// daily reward is open, and it is not yesterday, so the first Enter starts the sequence at 0.
void AttendanceManager::ResetState() {
    m_DailyDay = 0;
    m_RewardAdDailyDay = 0;
    m_SequenceDay = 0;
    m_dailyLastRewardTime = platform::DateTime::MinValue();
    m_rewardAdDailyTime = platform::DateTime::MinValue();
    m_sequenceLastTime = platform::DateTime::MinValue();
    m_SequenceStatus = {0, 0, 0};
}

void AttendanceManager::LoadDatas() {
    // Comes before the early returns, so a missing or unreadable entry leaves a new player's state
    // and not values from an earlier load.
    ResetState();
    SavedEntryLoad load(Config::SAVE_ATTENDANCE_MANAGER_KEY);
    if (!load.isText() || load.text().empty()) return;
    const JSONValue value = JSONText::Read(load.text());
    const JSONMapPtr* map = value.As<JSONMapPtr>();
    if (!map || !*map) {
        if (!value.Is<JSONMapPtr>()) load.Note("the text is not a JSON object");
        return;
    }
    const JSONObject record(*map);
    m_dailyLastRewardTime = ReadDate(record, kDailyLastRewardTime, platform::DateTime::MinValue());
    m_DailyDay = TownSaveText::ReadInt(record, kDailyDay);
    m_RewardAdDailyDay = TownSaveText::ReadInt(record, kRewardAdDailyDay);
    // Entries written before the video's date was kept: the video counts as part of the last claim, so
    // an upgrade never hands out a second video for the same day.
    m_rewardAdDailyTime = ReadDate(record, kRewardAdDailyTime, m_dailyLastRewardTime);
    m_sequenceLastTime = ReadDate(record, kSequenceLastTime, platform::DateTime::MinValue());
    m_SequenceDay = TownSaveText::ReadInt(record, kSequenceDay);
    for (size_t i = 0; i < m_SequenceStatus.size(); ++i)
        m_SequenceStatus[i] = TownSaveText::ReadInt(record, StatusKey(i));

    // The daily track starts its next cycle on the first day after its seventh claim.
    if (m_dailyLastRewardTime.Date() != platform::DateTime::Today() && m_DailyDay == 7) m_DailyDay = 0;
}

// Writes every field each time, since the entry is replaced as a whole.
void AttendanceManager::SaveDatas() const {
    auto map = std::make_shared<JSONMap>();
    map->Set(kDailyLastRewardTime, JSONValue(m_dailyLastRewardTime.ToString()));
    map->Set(kDailyDay, JSONValue(m_DailyDay));
    map->Set(kRewardAdDailyDay, JSONValue(m_RewardAdDailyDay));
    map->Set(kRewardAdDailyTime, JSONValue(m_rewardAdDailyTime.ToString()));
    map->Set(kSequenceLastTime, JSONValue(m_sequenceLastTime.ToString()));
    map->Set(kSequenceDay, JSONValue(m_SequenceDay));
    for (size_t i = 0; i < m_SequenceStatus.size(); ++i)
        map->Set(StatusKey(i), JSONValue(m_SequenceStatus[i]));
    platform::Application::current().settings().SetString(Config::SAVE_ATTENDANCE_MANAGER_KEY,
                                                          JSONText::Write(JSONValue(map)));
}

void AttendanceManager::Enter() {
    const platform::DateTime today = platform::DateTime::Today();
    const platform::DateTime last = m_sequenceLastTime.Date();
    // A second visit on the same day changes nothing and writes nothing. A stored date ahead of
    // today, as after the clock was set back, also leaves the sequence as it is.
    if (last >= today) return;
    // Yesterday's visit continues the run. The day counts on past a week: from 6 it goes to 7,
    // where the remainder by 7 is 0 and the statuses are cleared for the new week; the next visit
    // makes it 8 and keeps them.
    if (last == today.AddDays(-1)) {
        m_SequenceDay = platform::Numbers::WrapAdd(m_SequenceDay, 1);
        if (platform::Numbers::Remainder(m_SequenceDay, 7) == 0) m_SequenceStatus = {0, 0, 0};
    } else {
        // A skipped day breaks the run: last seen on Monday and back on Wednesday, the player
        // starts again at day 0 with nothing claimed.
        m_SequenceDay = 0;
        m_SequenceStatus = {0, 0, 0};
    }
    m_sequenceLastTime = platform::DateTime::Now();
    SaveDatas();
}

// Dates are compared, not elapsed hours: after a claim at 23:59 the next one opens a minute later.
bool AttendanceManager::ValidDaily() const {
    return m_dailyLastRewardTime.Date() != platform::DateTime::Today();
}

// Refuses a missing row, and the row whose video was already taken today. After the video for day
// 3, row 3 stays refused until the date changes.
bool AttendanceManager::ValidRewardAdDaily(const AttendanceData* data) const {
    if (!data) return false;
    return data->Day() != m_RewardAdDailyDay || m_rewardAdDailyTime.Date() != platform::DateTime::Today();
}

void AttendanceManager::OnRewardDaily(const AttendanceData* data, bool ad) {
    const platform::DateTime now = platform::DateTime::Now();
    if (ad && data) {
        m_RewardAdDailyDay = data->Day();
        m_rewardAdDailyTime = now;
    }
    // Has to run before the claim time is overwritten; afterwards ValidDaily would be false and
    // the day would never advance. A first claim today moves day 2 to 3, and a video claim later
    // the same day leaves it at 3.
    if (ValidDaily()) m_DailyDay = platform::Numbers::WrapAdd(m_DailyDay, 1);
    m_dailyLastRewardTime = now;
    SaveDatas();
}

// Marks the row's slot with 1 for a plain claim or 2 for one with a video. A missing row or a day
// outside the sequence marks nothing, but the entry is still written.
void AttendanceManager::OnRewardSequence(const AttendanceData* data, bool ad) {
    if (data) {
        const int index = GetSequenceIndexWithDay(data->Day());
        if (index >= 0) m_SequenceStatus[static_cast<size_t>(index)] = ad ? 2 : 1;
    }
    SaveDatas();
}

// Turns a day number into its slot. The result also indexes the statuses, so the two arrays have
// to stay the same length and order.
int AttendanceManager::GetSequenceIndexWithDay(int day) {
    for (size_t i = 0; i < SequenceDays.size(); ++i)
        if (SequenceDays[i] == day) return static_cast<int>(i);
    return -1;
}

// Gives -1 for a day without a slot, which keeps it apart from 0, a slot not yet claimed.
int AttendanceManager::GetSequenceStatusWithDay(int day) const {
    const int index = GetSequenceIndexWithDay(day);
    return index < 0 ? -1 : m_SequenceStatus[static_cast<size_t>(index)];
}

}  // namespace Tollbrook
