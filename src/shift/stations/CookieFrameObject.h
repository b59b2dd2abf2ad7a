#pragma once

#include <functional>
#include <memory>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "shift/stations/CookieStatus.h"
#include "widgets/GrowingSpriteHeight.h"

namespace Tollbrook {

class BlenderObject;
class DrinkData;
class Recipe;
class SideDishData;
class SideDishMachineData;

// One mould of the cookie machine: a blender pours its drink here and a cookie is baked from it. The
// mould stays busy until its finished cookie is handed over or thrown away.
class CookieFrameObject : public TBBehaviour {
public:
    CookieFrameObject();

    // Set by the machine: places the finished cookie.
    std::function<void(std::shared_ptr<Recipe>, CookieFrameObject*)> OnCookie;
    // Set by the machine: whether a pooled cookie would be left for this mould once its baking ends.
    std::function<bool(const CookieFrameObject&)> HasFreeObject;
    // Cache free, Play busy, None locked.
    Tollbrook::CookieStatus CookieStatus = Tollbrook::CookieStatus::None;
    // Where a blender pours.
    platform::Ref<platform::Transform> PourTransform;
    // Where the finished cookie waits.
    platform::Ref<platform::Transform> CompleteTransform;
    // The rising dough.
    platform::Ref<GrowingSpriteHeight> m_growingSpriteHeight;
    platform::Ref<platform::SceneObject> m_lockObject;
    platform::Ref<platform::SceneObject> m_cookieHotParticleObject;
    platform::Ref<platform::SpriteRenderer> m_frameSprite;
    platform::Ref<platform::SpriteRenderer> m_cookingSprite;
    // Development label with the baking seconds.
    platform::Ref<platform::TextMesh> m_debugText;

    // The machine row: its element decides which cookie a drink makes and which mould is drawn.
    void SetSideDishMachineData(const SideDishMachineData* data);
    const SideDishMachineData* sideDishMachineData() const { return m_sideDishMachineData; }

    // Locked frames show their cover and are never used.
    void Show(bool isLock);
    // Frees the frame.
    void End();
    // The cookie this frame would bake from the drink, or nullptr when the frame cannot make one now: no
    // drink, no cookie for this machine's element, no "SideDishs" row for it, nothing to place it with or
    // no pooled cookie left. Checked before a blender pours, so a refused drink stays in the blender.
    [[nodiscard]] const SideDishData* CookieData(const DrinkData* drink) const;
    // Starts a cookie from the blender's drink: the frame is busy from here on. False, with nothing
    // changed, when the frame is not free or cannot bake this drink.
    [[nodiscard]] bool Cookie(BlenderObject* blender);
    // The dough is up: bakes for the machine's refill time.
    void CompleteCookie();

    const DrinkData* drinkData() const { return m_drinkData; }

private:
    platform::Routine CookingRoutine(float seconds);

    const SideDishMachineData* m_sideDishMachineData = nullptr;
    const DrinkData* m_drinkData = nullptr;
};

}  // namespace Tollbrook
