/*
 * Books a thrown-away food at once, then leaves the timed part to a coroutine that owns the
 * callback.
 */
#include "shift/CleanManager.h"

#include <utility>

#include "foundation/Config.h"
#include "progression/AchievementType.h"
#include "progression/StageRecordManager.h"
#include "progression/StageRecordType.h"

namespace Tollbrook {

void CleanManager::Clean(std::function<void()> finishCallback) {
    StageRecordManager* tally = StageRecordManager::Instance();
    tally->AddStageRecord(StageRecordType::FailFood, 1);
    tally->AddAchievementValue(AchievementType::UseTrash, 1, 0);
    // The records are written before the wait, so they count even if the routine never gets to its
    // end.
    StartCoroutine(CleanRoutine(std::move(finishCallback)));
}

platform::Routine CleanManager::CleanRoutine(std::function<void()> finishCallback) {
    SetEffect(true);
    co_await platform::WaitForSeconds(Config::CLEAN_TIME_SEC);
    // The callback may be empty; it runs while the effect is still on, and the effect goes off
    // after it returns.
    if (finishCallback) finishCallback();
    SetEffect(false);
}

void CleanManager::SetEffect(bool on) {
    if (m_particleObject) m_particleObject->SetActive(on);
}

}  // namespace Tollbrook
