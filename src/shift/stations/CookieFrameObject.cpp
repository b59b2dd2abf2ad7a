/*
 * Bakes a cookie from the drink in a blender: Cookie accepts the drink, the dough rises,
 * CompleteCookie starts the cooking wait, and the routine hands a finished recipe to OnCookie.
 * CookieStatus guards the cycle: Cache accepts a drink, Play marks a frame at work and None a
 * locked one. The machine row must be set beforehand, since it decides between hot and ice and
 * supplies the cooking time.
 */
#include "shift/stations/CookieFrameObject.h"

#include "foundation/Config.h"
#include "platform/base/Formatter.h"
#include "progression/EnchantEntity.h"
#include "progression/EnchantManager.h"
#include "progression/tables/DrinkData.h"
#include "progression/tables/SideDishMachineData.h"
#include "progression/tables/SideDishTable.h"
#include "services/SoundManager.h"
#include "shift/Recipe.h"
#include "shift/stations/BlenderObject.h"

namespace Tollbrook {

namespace {

constexpr std::string_view kCookingRoutine = "Cooking";
// The dough rises twice its full height a second.
constexpr float kDoughSpeed = 2.0f;

bool IsHot(const SideDishMachineData* machine) {
    return machine && machine->Elemental() == Elemental::Hot;
}

// The refill-time upgrade of the machine row, or nullptr.
std::shared_ptr<EnchantEntity> CookingTime(const SideDishMachineData* machine) {
    return machine ? EnchantManager::Instance()->Get(machine->EnchantIdRefillTime()) : nullptr;
}

}  // namespace

CookieFrameObject::CookieFrameObject() {
    Method("CompleteCookie", &CookieFrameObject::CompleteCookie);
}

void CookieFrameObject::SetSideDishMachineData(const SideDishMachineData* data) {
    m_sideDishMachineData = data;
    // Without a row the pictures stay as they are, and the frame refuses every drink because
    // CookieData finds no cooking time.
    if (!data) return;
    const bool hot = IsHot(data);
    if (m_frameSprite)
        m_frameSprite->sprite(hot ? "Ingame/SideDish/cookie_frame_hot" : "Ingame/SideDish/cookie_frame_ice");
    if (m_cookingSprite)
        m_cookingSprite->sprite(hot ? "Ingame/SideDish/cookie_dough_hot"
                                    : "Ingame/SideDish/cookie_dough_ice");
}

void CookieFrameObject::Show(bool isLock) {
    if (m_lockObject) m_lockObject->SetActive(isLock);
    // The enum is written with its namespace because the member of the same name hides it here.
    CookieStatus = isLock ? Tollbrook::CookieStatus::None : Tollbrook::CookieStatus::Cache;
}

void CookieFrameObject::End() {
    CookieStatus = Tollbrook::CookieStatus::Cache;
}

const SideDishData* CookieFrameObject::CookieData(const DrinkData* drink) const {
    if (!drink || !OnCookie) return nullptr;
    // Only the cookie of the machine's own kind counts: a hot machine refuses a drink with hot id
    // 0 even if its ice id is 12.
    const int32_t id = IsHot(m_sideDishMachineData) ? drink->CookieHotID() : drink->CookieIceID();
    if (id <= 0) return nullptr;
    const SideDishData* dish = SideDishTable::GetData(id);
    if (!dish || !CookingTime(m_sideDishMachineData)) return nullptr;
    // This callback is optional; when it is unset, free space is not checked.
    if (HasFreeObject && !HasFreeObject(*this)) return nullptr;
    return dish;
}

bool CookieFrameObject::Cookie(BlenderObject* blender) {
    const DrinkData* drink = blender ? blender->CurrentDrinkData() : nullptr;
    // A refused drink leaves the frame free rather than busy with a cookie that never comes.
    if (CookieStatus != Tollbrook::CookieStatus::Cache || !CookieData(drink)) return false;
    PlayEffect("cookie_cooking");
    // Kept here because the blender drops its drink at the end of the tilt, while CookingRoutine
    // needs it much later.
    m_drinkData = drink;
    CookieStatus = Tollbrook::CookieStatus::Play;
    if (m_growingSpriteHeight) {
        m_growingSpriteHeight->Show(drink, true);
        const platform::Ref<CookieFrameObject> self(this);
        m_growingSpriteHeight->Play(
            [self] {
                if (self) self->CompleteCookie();
            },
            kDoughSpeed);
    } else {
        // Without a dough sprite there is no rise to wait for, so the cooking time starts at once.
        CompleteCookie();
    }
    if (m_cookieHotParticleObject) m_cookieHotParticleObject->SetActive(true);
    return true;
}

void CookieFrameObject::CompleteCookie() {
    const std::shared_ptr<EnchantEntity> refill = CookingTime(m_sideDishMachineData);
    if (!refill) return;
    // The cooking time is added to the rise: half a second for the full height plus a value of 3
    // makes about 3.5 seconds.
    const float seconds = refill->Value();
    if (m_debugText) {
        m_debugText->sceneObject()->SetActive(Config::DEVELOPMENT);
        if (Config::DEVELOPMENT) m_debugText->text(platform::Formatter::Format("{0}S", seconds));
    }
    StopCoroutine(kCookingRoutine);
    StartCoroutine(kCookingRoutine, CookingRoutine(seconds));
}

platform::Routine CookieFrameObject::CookingRoutine(float seconds) {
    co_await platform::WaitForSeconds(seconds);
    if (m_cookieHotParticleObject) m_cookieHotParticleObject->SetActive(false);
    if (m_growingSpriteHeight) m_growingSpriteHeight->Hide();
    // Only the drink was stored, so the dish is looked up again by the same hot or ice rule as in
    // CookieData.
    const SideDishData* dish =
        m_sideDishMachineData && m_drinkData
            ? SideDishTable::GetData(IsHot(m_sideDishMachineData) ? m_drinkData->CookieHotID()
                                                                  : m_drinkData->CookieIceID())
            : nullptr;
    // Nothing to place: the mould is freed rather than left busy for the rest of the day.
    if (!dish || !OnCookie) {
        End();
        co_return;
    }
    // The status stays Play after the hand-over; the frame takes another drink only after End or
    // an unlocked Show.
    OnCookie(std::make_shared<Recipe>(dish), this);
}

}  // namespace Tollbrook
