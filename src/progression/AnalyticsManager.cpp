/*
 * Composes event names and parameters and hands them to Send, the one function here that reaches
 * the analytics service. Nothing remembers what was sent, so a repeated call sends the event
 * again. Upgrades and the day milestones also read the town manager for the total of business days
 * at the moment of the call.
 */
#include "progression/AnalyticsManager.h"

#include <algorithm>
#include <utility>

#include "platform/base/DateTime.h"
#include "platform/base/Formatter.h"
#include "platform/core/Application.h"
#include "progression/TownManager.h"
#include "progression/tables/AchievementData.h"

namespace Tollbrook {
namespace {

// Event parameters are text, so numbers pass through here first.
std::string Number(int32_t value) {
    return platform::Formatter::Format("{0}", value);
}

}  // namespace

std::string AnalyticsManager::TodayText() {
    return platform::DateTime::Today().ToString("yyyyMMdd");
}

void AnalyticsManager::Send(std::string name, platform::AnalyticsParams params) {
    // Analytics is fire-and-forget; without an application there is nowhere to send to.
    if (platform::Application* app = platform::Application::currentOrNull())
        app->analytics().LogEvent(std::move(name), std::move(params));
}

void AnalyticsManager::SendAchievement(const AchievementData* data, int32_t step) {
    if (!data) return;
    // A row claimed once needs no step in its name. For id 12 and step 3 it sends
    // "Achievement_Reward_Get12"; any other repeat type sends "Achievement_Reward_Get12_3". The
    // "Step" parameter is there in both cases.
    std::string name = data->RepeatType() == RepeatType::Once
                           ? platform::Formatter::Format("Achievement_Reward_Get{0}", data->id())
                           : platform::Formatter::Format("Achievement_Reward_Get{0}_{1}", data->id(), step);
    Send(std::move(name), {{"af_date_a", TodayText()}, {"Name", data->name()}, {"Step", Number(step)}});
}

void AnalyticsManager::SendQuest(std::string_view name, std::string_view townName) {
    // Both parts go into the event name, so the same quest in two towns gives two different
    // events.
    Send(platform::Formatter::Format("Quest_Reward_Get_{0}_{1}", name, townName),
         {{"af_date_a", TodayText()}, {"Name", std::string(name)}, {"Town", std::string(townName)}});
}

void AnalyticsManager::SendGacha(std::string_view name) {
    Send(std::string(name), {{"af_date_a", TodayText()}, {"Name", std::string(name)}});
}

void AnalyticsManager::SendTutorial(std::string_view name) {
    Send(std::string(name), {{"af_date_a", TodayText()}, {"Name", std::string(name)}});
}

void AnalyticsManager::SendEvent(std::string_view ev) {
    Send(std::string(ev), {});
}

void AnalyticsManager::SendUpgrade(std::string_view ev, int32_t index, int32_t enchant) {
    Send(std::string(ev), {{"af_date_a", TodayText()},
                           {"Name", std::string(ev)},
                           {"Index", Number(index)},
                           {"UpgradeCount", Number(enchant)},
                           {"BusinessDays", Number(TownManager::Instance()->GetTotalBusinessDays())}});
}

// The key becomes part of the event name, so each key is an event of its own; the outcome travels
// as the text "True" or "False".
void AnalyticsManager::SendAD(std::string_view key, std::string_view name, bool success) {
    Send("ADView_" + std::string(key),
         {{"af_date_a", TodayText()}, {"Name", std::string(name)}, {"IsADView", success ? "True" : "False"}});
}

void AnalyticsManager::CheckTotalBusinessDays() {
    const int32_t total = TownManager::Instance()->GetTotalBusinessDays();
    // The total has to match exactly: 15 sends "Player_days_15", 16 sends nothing, and a total
    // that jumps from 14 to 16 skips that milestone. Nothing is sent beyond the last entry, 360.
    if (std::find(CHECK_TOTAL_BUSINESS_DAYS.begin(), CHECK_TOTAL_BUSINESS_DAYS.end(), total) ==
        CHECK_TOTAL_BUSINESS_DAYS.end())
        return;
    Send(platform::Formatter::Format("Player_days_{0}", total), {});
}

}  // namespace Tollbrook
