/*
 * Gathers one shift's takings and counters in memory, then pays them out to the lasting managers
 * in Save. Load empties the previous tally, so it goes before a shift's first booking. Tips, star
 * gems and shift gold also feed AddAchievementValue, which books an amount on two sides: by
 * achievement row id for AchievementManager, and by type and target for TownRecordManager.
 */
#include "progression/StageRecordManager.h"

#include <algorithm>

#include "platform/base/Numbers.h"
#include "progression/AchievementManager.h"
#include "progression/AnalyticsManager.h"
#include "progression/QBUser.h"
#include "progression/RecordManager.h"
#include "progression/ShiftHooks.h"
#include "progression/Town.h"
#include "progression/TownRecordManager.h"
#include "progression/Wealth.h"
#include "progression/tables/AchievementTable.h"
#include "progression/tables/TownData.h"

namespace Tollbrook {

namespace {

using platform::Numbers;

// A shift books a handful of kinds and accumulators; room for them up front keeps bookings during the
// shift from growing the lists.
constexpr size_t kStageRecordKinds = 8;
constexpr size_t kAccumulatorRoom = 32;

// A row for target 7 takes only bookings for 7, while a row target of 0 or less takes every
// booking. A booking for target 0 therefore reaches only the open rows.
bool MatchesTarget(int32_t rowTarget, int32_t targetID) {
    return rowTarget <= 0 || rowTarget == targetID;
}

}  // namespace

void StageRecordManager::StageGold(int64_t value) {
    m_StageGold = value;
    ChangeStageGold.Invoke(m_StageGold);
}

void StageRecordManager::Load() {
    m_SalesGold = 0;
    m_TipGold = 0;
    m_StarGem = 0;
    m_RefillMaterialGold = 0;
    // Goes through the setter so that ChangeStageGold reports the reset to 0.
    StageGold(0);
    m_stageRecordDict.clear();
    m_achievementDict.clear();
    // Last shift's accumulators that nothing else holds come back for this shift's first bookings, so a
    // steady day books without allocating.
    for (auto& entity : m_achievements)
        if (entity.use_count() == 1) m_spareAchievements.push_back(std::move(entity));
    // Drops the moved-out pointers and this list's share of accumulators still held elsewhere.
    // Those must not become spares, since a spare is overwritten in place and would change under
    // its other holder.
    m_achievements.clear();
    m_stageRecordDict.reserve(kStageRecordKinds);
    m_achievementDict.reserve(AchievementTable::Datas().size());
    m_achievements.reserve(kAccumulatorRoom);
    m_IsCompleteBoss = false;
}

// Neither this nor AddTipGold touches the shift gold, the only gold Save pays out; takings reach
// the wallet through AddStageGold.
void StageRecordManager::AddSalesGold(int64_t v) {
    m_SalesGold = Numbers::WrapAdd(m_SalesGold, v);
}

void StageRecordManager::AddTipGold(int64_t v) {
    m_TipGold = Numbers::WrapAdd(m_TipGold, v);
    AddAchievementValue(AchievementType::GainTip, Numbers::NarrowToInt32(v), 0);
}

void StageRecordManager::AddStarGem(int64_t v) {
    m_StarGem = Numbers::WrapAdd(m_StarGem, v);
    AddAchievementValue(AchievementType::GainStarGem, Numbers::NarrowToInt32(v), 0);
}

void StageRecordManager::AddStageGold(int64_t v) {
    StageGold(Numbers::WrapAdd(m_StageGold, v));
    AddAchievementValue(AchievementType::GainGold, Numbers::NarrowToInt32(v), 0);
}

// A cost of -50 lowers the refill sum and the shift gold by 50 each, and AddStageGold books the
// same -50 as GainGold progress.
void StageRecordManager::AddRefillMaterialGold(int64_t v) {
    m_RefillMaterialGold = Numbers::WrapAdd(m_RefillMaterialGold, v);
    AddStageGold(v);
}

void StageRecordManager::AddAchievementValue(AchievementType type, int32_t value, int32_t targetID) {
    for (const auto& row : AchievementTable::Datas()) {
        if (row->AchievementType() != type || !MatchesTarget(row->TargetID(), targetID)) continue;
        const int32_t id = row->id();
        auto it = std::find_if(m_achievementDict.begin(), m_achievementDict.end(),
                               [id](const auto& entry) { return entry.first == id; });
        if (it == m_achievementDict.end())
            m_achievementDict.emplace_back(id, value);
        else
            it->second = Numbers::WrapAdd(it->second, value);
    }

    // An accumulator booked for target 0 collects every later booking of its type, whatever the target.
    bool matched = false;
    // Bookings for target 3, then 0, then 3 again leave two accumulators: the second booking does
    // not match target 3 and makes its own, and the third is added to both.
    for (const auto& entity : m_achievements) {
        if (entity->AchievementType() != type || !MatchesTarget(entity->TargetID(), targetID)) continue;
        entity->Add(value);
        matched = true;
    }
    if (matched) return;
    // A spare gets a new type, target and value together, so nothing of the last shift stays in
    // it; an accumulator is allocated only when no spare is left.
    if (m_spareAchievements.empty()) {
        m_achievements.push_back(std::make_shared<AchievementEntity>(type, targetID, value));
        return;
    }
    *m_spareAchievements.back() = AchievementEntity(type, targetID, value);
    m_achievements.push_back(std::move(m_spareAchievements.back()));
    m_spareAchievements.pop_back();
}

void StageRecordManager::AddStageRecord(StageRecordType type, int32_t v) {
    auto it = std::find_if(m_stageRecordDict.begin(), m_stageRecordDict.end(),
                           [type](const auto& entry) { return entry.first == type; });
    if (it != m_stageRecordDict.end()) {
        const int32_t old = it->second;
        it->second = Numbers::WrapAdd(old, v);
        // A counter going from 2 to 3 stops here, so the HUD is not told again. A new entry goes
        // on to the HUD even when v is 0.
        if (old != 0) return;
    } else {
        m_stageRecordDict.emplace_back(type, v);
    }

    const ShiftHooks::GameUIHooks& gameUI = ShiftHooks::hooks().GameUI;
    // Calling an empty std::function throws, so a hook without a target is skipped.
    if (!gameUI.FailQuest) return;
    if (type == StageRecordType::FailGuestSatisfaction)
        gameUI.FailQuest(StageQuestType::Satisfaction);
    else if (type == StageRecordType::FailFood)
        gameUI.FailQuest(StageQuestType::MaterialWaste);
}

int32_t StageRecordManager::GetStageRecord(StageRecordType type) const {
    for (const auto& [kind, value] : m_stageRecordDict)
        if (kind == type) return value;
    return 0;
}

// The tally is not cleared here, so a second call before the next Load would book everything
// again.
void StageRecordManager::Save() {
    RecordManager::Instance()->Add(m_stageRecordDict);
    // Refill costs are already inside the shift gold: 300 collected and 80 spent on refills pays
    // 220, with no separate deduction.
    Wealth::Instance()->AddGold(m_StageGold);
    Wealth::Instance()->AddStarGem(m_StarGem);

    AchievementManager* achievements = AchievementManager::Instance();
    for (const auto& [id, increment] : m_achievementDict) achievements->AddAchievementValue(id, increment);

    // Without an entered town (or its row) there is no town to book on; the rest still commits.
    const Town* town = QBUser::EnterTown.get();
    const Tollbrook::TownData* townData = town ? town->TownData() : nullptr;
    if (townData) {
        TownRecordManager* records = TownRecordManager::Instance();
        // Each accumulator is one call, so an amount held for both target 3 and target 0 is passed
        // on under each of them.
        for (const auto& entity : m_achievements)
            records->Add(townData->id(), entity->AchievementType(), entity->Value(), entity->TargetID());
    }

    AnalyticsManager::Instance()->CheckTotalBusinessDays();
}

}  // namespace Tollbrook
