/*
 * Keeps one achievement's value, level and status, built from a table row or a saved entry.
 * AddValue marks it complete when the value crosses GetGoal, and onReward pays out, raises the
 * level and picks the next status. The value is not reset by a reward, so repeating goals are
 * measured against the running total.
 */
#include "progression/Achievement.h"

#include <optional>
#include <string>

#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"
#include "progression/AchievementManager.h"
#include "progression/AnalyticsManager.h"
#include "progression/QBUtil.h"
#include "progression/SavedEntryLoad.h"
#include "progression/TownSaveText.h"
#include "progression/tables/AchievementTable.h"

namespace Tollbrook {

namespace {

// A saved number as the 32-bit field: read as 64-bit, then narrowed as the original's cast does.
int32_t SavedInt(const JSONObject& saved, std::string_view key) {
    TownSaveText::CheckInt32(saved, key);
    return platform::Numbers::NarrowToInt32(saved.GetValue<int64_t>(key, 0));
}

}  // namespace

Achievement::Achievement(const AchievementData& data) : m_Data(&data), m_ID(data.id()) {}

// The table row is looked up by the saved ID. Without a row GetGoal gives 0 and onReward refuses.
Achievement::Achievement(const JSONObject& saved)
    : m_ID(SavedInt(saved, "ID")), m_value(SavedInt(saved, "Value")), m_level(SavedInt(saved, "Level")) {
    m_Data = AchievementTable::GetData(m_ID);
    if (const std::optional<std::string> text = saved.GetValue<std::string>("Status")) {
        const std::optional<Status> status = EnumParse<Status>(*text);
        if (!status)
            SavedEntryLoad::NoteCurrent(
                platform::Formatter::Format("achievement {0} has an unknown status", m_ID));
        // Unknown text falls back to Progress; a missing status, or one that is no text, keeps the
        // field's default.
        m_status = status.value_or(Status::Progress);
    } else if (!saved.Get("Status").IsNothing()) {
        SavedEntryLoad::NoteCurrent(
            platform::Formatter::Format("achievement {0} has a status that is no text", m_ID));
    }
}

JSONObject Achievement::getSaveData() const {
    JSONObject data;
    data.Data()->Set("ID", m_ID);
    data.Data()->Set("Value", m_value);
    data.Data()->Set("Level", m_level);
    data.Data()->Set("Status", EnumName(m_status));
    return data;
}

int32_t Achievement::GetGoal() const {
    if (!m_Data) return 0;
    const int32_t goal = m_Data->Goal();
    if (m_Data->RepeatType() == RepeatType::Once) return goal;
    // Goal + Goal * level + level * (level + 1) / 2 * GoalIncrease, wrapping like the original's ints.
    using platform::Numbers;
    // With goal 10, increase 5 and level 2, steps is 2 * 3 / 2 = 3, and the result is 10 + 20 + 15
    // = 45.
    const int32_t steps = Numbers::Divide(Numbers::WrapMultiply(m_level, Numbers::WrapAdd(m_level, 1)), 2);
    return Numbers::WrapAdd(Numbers::WrapAdd(goal, Numbers::WrapMultiply(goal, m_level)),
                            Numbers::WrapMultiply(steps, m_Data->GoalIncrease()));
}

void Achievement::AddValue(int32_t v) {
    const int32_t oldValue = m_value;
    m_value = platform::Numbers::WrapAdd(m_value, v);
    const int32_t goal = GetGoal();
    // Reacts to the crossing alone: with goal 10, going from 8 to 11 completes it, while 11 to 12
    // changes nothing, so a status of Reward is not reopened.
    if (oldValue < goal && m_value >= goal) m_status = Status::Complete;
}

bool Achievement::onReward() {
    if (m_status != Status::Complete || !m_Data) return false;
    QBUtil::OnRewardPool(m_Data->RewardPoolID(), 1.0f);
    AnalyticsManager::Instance()->SendAchievement(m_Data, m_level);
    // Raised after the analytics call, which reports the level just finished, and before GetGoal,
    // which must give the next goal. With goal 10, no increase and value 25, the first reward
    // leads to goal 20 and stays Complete; the second leads to 30 and returns to Progress.
    m_level = platform::Numbers::WrapAdd(m_level, 1);
    if (m_Data->RepeatType() == RepeatType::Once)
        m_status = Status::Reward;
    else
        m_status = m_value < GetGoal() ? Status::Progress : Status::Complete;
    AchievementManager::RefreshBadges();
    return true;
}

}  // namespace Tollbrook
