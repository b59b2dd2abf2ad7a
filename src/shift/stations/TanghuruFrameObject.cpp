/*
 * Turns a fruit from a basket into a finished skewer on one frame. Cookie accepts the fruit and
 * plays its drop, FinishedDropFruit shows the stick and starts the cooking wait, and the end of
 * the wait passes a recipe and the frame to OnCookie. The frame stays in Play through all of this
 * and takes no other fruit until it is set back to Cache. The machine row is looked up once and
 * shared by all frames.
 */
#include "shift/stations/TanghuruFrameObject.h"

#include "foundation/Util.h"
#include "platform/base/ProcessState.h"
#include "progression/EnchantEntity.h"
#include "progression/EnchantManager.h"
#include "progression/tables/MaterialData.h"
#include "progression/tables/SideDishMachineData.h"
#include "progression/tables/SideDishMachineTable.h"
#include "progression/tables/SideDishTable.h"
#include "services/SoundManager.h"
#include "shift/Recipe.h"
#include "shift/stations/BasketObject.h"

namespace Tollbrook {

namespace {

constexpr std::string_view kCookingRoutine = "Cooking";

const SideDishMachineData* s_machineData = nullptr;

void ResetMachineData() {
    s_machineData = nullptr;
}

// The refill-time upgrade of the machine row, or nullptr.
std::shared_ptr<EnchantEntity> CookingTime() {
    const SideDishMachineData* machine = TanghuruFrameObject::MachineData();
    return machine ? EnchantManager::Instance()->Get(machine->EnchantIdRefillTime()) : nullptr;
}

}  // namespace

TanghuruFrameObject::TanghuruFrameObject() {
    Method("FinishedDropFruit", &TanghuruFrameObject::FinishedDropFruit);
}

const SideDishMachineData* TanghuruFrameObject::MachineData() {
    // Only a row that was found is kept; while the lookup gives nullptr, each call tries again.
    if (!s_machineData) {
        // A reloaded table would leave the kept row dangling: a fresh game forgets it.
        platform::ProcessState::Register(&ResetMachineData);
        s_machineData = SideDishMachineTable::GetData(kMachineRowID);
    }
    return s_machineData;
}

void TanghuruFrameObject::Show(bool isLock) {
    if (m_lockObject) m_lockObject->SetActive(isLock);
    if (m_frameObject) m_frameObject->SetActive(!isLock);
    // A locked frame gets None, which Cookie refuses because it accepts a fruit only in Cache. The
    // enum is written with its namespace because the member of the same name hides it.
    CookieStatus = isLock ? Tollbrook::CookieStatus::None : Tollbrook::CookieStatus::Cache;
}

void TanghuruFrameObject::End() {
    CookieStatus = Tollbrook::CookieStatus::Cache;
}

// Answers which skewer the material would become, or nullptr if the frame could not carry it
// through. Everything the later steps need is tested here, before the frame turns busy: a receiver
// for the result, a dish row and a cooking time.
const SideDishData* TanghuruFrameObject::TanghuruData(const MaterialData* material) const {
    if (!material || !OnCookie || material->TanghuruID() <= 0) return nullptr;
    const SideDishData* dish = SideDishTable::GetData(material->TanghuruID());
    if (!dish || !CookingTime()) return nullptr;
    // Optional: without this check set, the frame assumes there is room for another finished
    // skewer.
    if (HasFreeObject && !HasFreeObject(*this)) return nullptr;
    return dish;
}

bool TanghuruFrameObject::Cookie(BasketObject* basket) {
    // A null basket gives a null material, which TanghuruData rejects, so it needs no test of its
    // own.
    const MaterialData* material = basket ? basket->MaterialData() : nullptr;
    // A refused fruit leaves the frame free rather than busy with a skewer that never comes.
    if (CookieStatus != Tollbrook::CookieStatus::Cache || !TanghuruData(material)) return false;
    // Kept until the cooking is over, when CookingRoutine reads the material from it again to find
    // the dish.
    m_selectBasketObject = basket;
    PlayEffect("tanghulu_cooking");
    CookieStatus = Tollbrook::CookieStatus::Play;
    if (m_dropFruitSprite) {
        m_dropFruitSprite->sceneObject()->SetActive(true);
        m_dropFruitSprite->sprite(Util::SpritePath("Ingame/Blender/", material->DropFruitFileName()));
    }
    // With no drop to animate, the step that follows the drop is called directly and cooking
    // starts at once.
    if (!m_dropFruitTweenPosition) {
        FinishedDropFruit();
        return true;
    }
    m_dropFruitTweenPosition->ResetToBeginning();
    m_dropFruitTweenPosition->PlayForward();
    return true;
}

void TanghuruFrameObject::FinishedDropFruit() {
    if (m_dropFruitSprite) m_dropFruitSprite->sceneObject()->SetActive(false);
    // Stick and particles stay on for the whole wait; CookingRoutine switches them off.
    if (m_stickObject) m_stickObject->SetActive(true);
    if (m_particleObject) m_particleObject->SetActive(true);
    CompleteCookie();
}

void TanghuruFrameObject::CompleteCookie() {
    const std::shared_ptr<EnchantEntity> refill = CookingTime();
    if (!refill) return;
    // Any earlier wait under this name is stopped, so one frame does not deliver twice.
    StopCoroutine(kCookingRoutine);
    StartCoroutine(kCookingRoutine, CookingRoutine(refill->Value()));
}

platform::Routine TanghuruFrameObject::CookingRoutine(float seconds) {
    co_await platform::WaitForSeconds(seconds);
    if (m_stickObject) m_stickObject->SetActive(false);
    if (m_particleObject) m_particleObject->SetActive(false);
    const MaterialData* material = m_selectBasketObject ? m_selectBasketObject->MaterialData() : nullptr;
    const SideDishData* dish = material ? SideDishTable::GetData(material->TanghuruID()) : nullptr;
    // Nothing to place: the frame is freed rather than left busy for the rest of the day.
    if (!dish || !OnCookie) {
        End();
        co_return;
    }
    // The frame is still in Play here. Whoever receives the recipe decides when to call End, and
    // until the frame is back in Cache further fruit is refused.
    OnCookie(std::make_shared<Recipe>(dish), this);
}

}  // namespace Tollbrook
