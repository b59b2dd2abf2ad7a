#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/VY_Singleton.h"
#include "platform/net/AnalyticsService.h"

namespace Tollbrook {

class AchievementData;

// Turns game events into analytics events: one named event with text parameters per call, sent to the
// application's analytics service and never answered. Most events carry "af_date_a", today's local date
// as "yyyyMMdd".
class AnalyticsManager : public VY_Singleton<AnalyticsManager> {
public:
    // Total business days of all towns at which "Player_days_{0}" is sent.
    static constexpr std::array<int32_t, 47> CHECK_TOTAL_BUSINESS_DAYS = {
        1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  15,  20,  25,  30,  40,  50,
        60,  70,  80,  90,  100, 110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 210,
        220, 230, 240, 250, 260, 270, 280, 290, 300, 310, 320, 330, 340, 350, 360};

    // A claimed achievement, with its level before the claim; nothing for a missing row.
    void SendAchievement(const AchievementData* data, int32_t step);
    void SendQuest(std::string_view name, std::string_view townName);
    void SendGacha(std::string_view name);
    void SendTutorial(std::string_view name);
    // The bare event, without parameters.
    void SendEvent(std::string_view ev);
    void SendUpgrade(std::string_view ev, int32_t index, int32_t enchant);
    void SendAD(std::string_view key, std::string_view name, bool success);
    // The milestone event when the total business days of all towns is one of the milestones.
    void CheckTotalBusinessDays();

    // Today's local date as the events carry it.
    static std::string TodayText();

private:
    friend class VY_Singleton<AnalyticsManager>;
    AnalyticsManager() = default;

    static void Send(std::string name, platform::AnalyticsParams params);
};

}  // namespace Tollbrook
