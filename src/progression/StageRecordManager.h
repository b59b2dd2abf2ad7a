#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/VY_Singleton.h"
#include "platform/core/Event.h"
#include "progression/AchievementEntity.h"
#include "progression/AchievementType.h"
#include "progression/StageRecordType.h"

namespace Tollbrook {

// The tally of one shift: takings, star gems, refill costs, stage-record counters and the progress the
// shift makes toward achievements and town records. Nothing reaches the saved state until Save, which
// the shift's end of day calls once; a shift left early drops the whole tally. Save runs inside one
// frame, so the settings store's end-of-frame commit lands every entry it writes together.
class StageRecordManager : public VY_Singleton<StageRecordManager> {
    friend class VY_Singleton<StageRecordManager>;

public:
    // Increment per "Achievements" row id, in the order the ids were first booked.
    using AchievementDict = std::vector<std::pair<int32_t, int32_t>>;

    // Raised with the new shift gold whenever it is set.
    platform::Event<int64_t> ChangeStageGold;

    // Collected takings plus refill costs (negative); paid into the wallet by Save.
    int64_t StageGold() const { return m_StageGold; }
    int64_t SalesGold() const { return m_SalesGold; }
    int64_t TipGold() const { return m_TipGold; }
    int64_t StarGem() const { return m_StarGem; }
    // Sum of refill costs: zero or negative.
    int64_t RefillMaterialGold() const { return m_RefillMaterialGold; }
    // Set by the shift's guest scheduler once the day's boss guest is done.
    bool IsCompleteBoss() const { return m_IsCompleteBoss; }
    void IsCompleteBoss(bool value) { m_IsCompleteBoss = value; }

    // Starts a tally when the shift scene is created, discarding the previous one.
    void Load();

    void AddSalesGold(int64_t v);
    void AddTipGold(int64_t v);
    void AddStarGem(int64_t v);
    void AddStageGold(int64_t v);
    // `v` is a cost, zero or negative; it also lowers the shift gold.
    void AddRefillMaterialGold(int64_t v);
    // Books progress for every achievement row of that type taking any target (0 or less) or
    // `targetID`, and on the matching town-record accumulators (a new one when none matches).
    void AddAchievementValue(AchievementType type, int32_t value, int32_t targetID);
    // The first booking of FailGuestSatisfaction or FailFood (or one onto a counter at 0) marks the
    // matching day quest failed on the HUD.
    void AddStageRecord(StageRecordType type, int32_t v);
    // 0 when the type was not booked this shift.
    [[nodiscard]] int32_t GetStageRecord(StageRecordType type) const;

    // Commits the tally: lifetime records, wallet gold, wallet star gems, achievements by id, the
    // entered town's records, then the business-day milestone event. The tally stays readable until
    // the next Load.
    void Save();

    const StageRecordDict& stageRecordDict() const { return m_stageRecordDict; }
    const AchievementDict& achievementDict() const { return m_achievementDict; }
    const std::vector<std::shared_ptr<AchievementEntity>>& achievements() const { return m_achievements; }

private:
    StageRecordManager() = default;

    void StageGold(int64_t value);

    int64_t m_StageGold = 0;
    int64_t m_SalesGold = 0;
    int64_t m_TipGold = 0;
    int64_t m_StarGem = 0;
    int64_t m_RefillMaterialGold = 0;
    StageRecordDict m_stageRecordDict;
    AchievementDict m_achievementDict;
    std::vector<std::shared_ptr<AchievementEntity>> m_achievements;
    std::vector<std::shared_ptr<AchievementEntity>> m_spareAchievements;
    bool m_IsCompleteBoss = false;
};

}  // namespace Tollbrook
