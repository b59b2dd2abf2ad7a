#pragma once

#include <string>
#include <string_view>

#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Application.h"
#include "platform/storage/SettingsStore.h"
#include "progression/AchievementManager.h"
#include "progression/Wealth.h"
#include "progression/tables/AchievementTable.h"
#include "progression/tables/RewardPoolTable.h"
#include "tables/TableFixture.h"

// A test application whose "Achievements" table holds the given rows, with a fresh wallet and
// achievement manager and the log recorded.
class AchievementFixture {
public:
    static constexpr std::string_view kHeader =
        "ID\tAchievementType\tRepeatType\tTargetID\tGoal\tGoalIncrease\tRewardPoolID\n";

    explicit AchievementFixture(std::string_view rows = {}) {
        platform::ProcessState::ResetAll();
        m_tables.Load<Tollbrook::AchievementTable>(std::string(kHeader) + std::string(rows));
        platform::Log::enabled(true);
        platform::Log::echo(false);
        platform::Log::ClearLines();
    }
    ~AchievementFixture() {
        Tollbrook::AchievementTable::Clear();
        Tollbrook::RewardPoolTable::Clear();
        platform::ProcessState::ResetAll();
    }

    // The "RewardPools" rows that claims grant: ID, provide type, kinds, ids, minimums, values.
    void LoadPools(std::string_view rows) const {
        m_tables.Load<Tollbrook::RewardPoolTable>(
            "ID\tRewardProvideType\tRewardTypes\tRewardIDs\tMinRewardValues\tRewardValues\n" +
            std::string(rows));
    }

    static Tollbrook::AchievementManager& manager() { return *Tollbrook::AchievementManager::Instance(); }
    static platform::SettingsStore& settings() { return platform::Application::current().settings(); }

private:
    TableFixture m_tables;
};
