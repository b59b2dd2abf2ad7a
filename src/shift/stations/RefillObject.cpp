/*
 * Switches a refill prompt between its inviting look, its refilling look and hidden, and runs the
 * timed wait between the last two. The wait running out and an early finish both go through
 * EndRefill, so the sound, the hiding and the callback are the same either way.
 */
#include "shift/stations/RefillObject.h"

#include <string>
#include <utility>

#include "services/SoundManager.h"

namespace Tollbrook {

namespace {

constexpr std::string_view kRefillRoutine = "WaitRefill";

void SetActive(const platform::Ref<platform::SceneObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

}  // namespace

void RefillObject::Show(std::string_view sprite) {
    Status = CommonStatus::Play;
    cacheSceneObject()->SetActive(true);
    SetActive(m_waitObject, true);
    SetActive(m_refillingObject, false);
    if (m_coverSprite) m_coverSprite->sprite(std::string(sprite));
}

void RefillObject::ShowReilling(float delay, std::function<void()> finishCallback) {
    Status = CommonStatus::Use;
    PlayEffect("item_purchase");
    // The wait is a routine of this object, so it needs the prompt switched on.
    cacheSceneObject()->SetActive(true);
    SetActive(m_waitObject, false);
    SetActive(m_refillingObject, true);
    // The old wait is stopped before its callback is replaced; left running, it would end the new
    // refill too early.
    StopCoroutine(kRefillRoutine);
    m_finishCallback = std::move(finishCallback);
    StartCoroutine(kRefillRoutine, WaitRefill(delay));
}

bool RefillObject::FinishReilling() {
    if (Status != CommonStatus::Use || !m_finishCallback) return false;
    // Stopped first so that the timer cannot end the same refill a second time.
    StopCoroutine(kRefillRoutine);
    EndRefill();
    return true;
}

void RefillObject::Hide() {
    Status = CommonStatus::None;
    cacheSceneObject()->SetActive(false);
}

platform::Routine RefillObject::WaitRefill(float delay) {
    co_await platform::WaitForSeconds(delay);
    EndRefill();
}

void RefillObject::EndRefill() {
    PlayEffect("refill");
    // Taken first: the callback may start the next refill.
    std::function<void()> finish = std::move(m_finishCallback);
    m_finishCallback = nullptr;
    // Hidden before the callback runs, so a prompt that the callback shows again stays visible and
    // keeps its new status.
    Hide();
    if (finish) finish();
}

}  // namespace Tollbrook
