#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/VY_Singleton.h"
#include "progression/Achievement.h"
#include "progression/AchievementType.h"

namespace Tollbrook {

// The player's achievement records, one per "Achievements" row, kept in "SAVE_ACHIEVEMENTS_KEY".
class AchievementManager : public VY_Singleton<AchievementManager> {
    friend class VY_Singleton<AchievementManager>;

public:
    const std::vector<std::shared_ptr<Achievement>>& Datas() const { return m_achievements; }

    // Rebuilds the records from the entry, then adds a new record for every row the entry lacks. Saved
    // records without a row, repeated ids (the first is kept) and elements that are no record are
    // dropped; an entry that is no JSON list leaves the fresh records, logs an error and stays stored
    // as it is until the next change. Nothing is written here.
    void loadAchievements();
    void saveAchievements();

    // Books `value` on every record of that type whose row takes any target (0 or less) or `targetID`;
    // writes the entry and refreshes the badges.
    void AddAchievementValue(AchievementType type, int32_t value, int32_t targetID);
    // Books `value` on the first record with that id (none: nothing); writes the entry, no badge refresh.
    void AddAchievementValue(int32_t id, int32_t value);
    // True when some record waits to be claimed.
    [[nodiscard]] bool IsRewardAchievement() const;

    // The first record with that id, or nullptr.
    [[nodiscard]] Achievement* GetAchievement(int32_t id) const;

    // Tests only: forgets the manager.
    static void ResetForTest();

    // The badge controller's whole refresh through its Instance, after progress and after a claim.
    static void RefreshBadges();

private:
    AchievementManager() = default;

    std::vector<std::shared_ptr<Achievement>> m_achievements;
};

}  // namespace Tollbrook
