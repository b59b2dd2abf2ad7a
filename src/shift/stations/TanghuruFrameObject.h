#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenPosition.h"
#include "shift/stations/CookieStatus.h"

namespace Tollbrook {

class BasketObject;
class MaterialData;
class Recipe;
class SideDishData;
class SideDishMachineData;

// One frame of the candied-fruit machine: a fruit dropped from a basket falls onto the stick and is
// coated here. The frame stays busy until its finished skewer is handed over or thrown away.
class TanghuruFrameObject : public TBBehaviour {
public:
    // The machine row every skewer frame cooks by, whatever the town's machine row is.
    static constexpr int32_t kMachineRowID = 4;

    TanghuruFrameObject();

    // Set by the machine: places the finished skewer.
    std::function<void(std::shared_ptr<Recipe>, TanghuruFrameObject*)> OnCookie;
    // Set by the machine: whether a pooled skewer would be left for this frame once its cooking ends.
    std::function<bool(const TanghuruFrameObject&)> HasFreeObject;
    // Cache free, Play busy, None locked.
    Tollbrook::CookieStatus CookieStatus = Tollbrook::CookieStatus::None;
    // Set in the scene.
    int32_t Index = -1;
    // Where a basket pours its fruit.
    platform::Ref<platform::Transform> PourTransform;
    // Where the finished skewer waits.
    platform::Ref<platform::Transform> CompleteTransform;
    platform::Ref<platform::SceneObject> m_lockObject;
    // The stick with its fruit, shown while cooking.
    platform::Ref<platform::SceneObject> m_stickObject;
    // Frame art of a usable frame.
    platform::Ref<platform::SceneObject> m_frameObject;
    platform::Ref<platform::SceneObject> m_particleObject;
    // The falling fruit; the fall's end is bound to FinishedDropFruit.
    platform::Ref<platform::SpriteRenderer> m_dropFruitSprite;
    platform::Ref<platform::TweenPosition> m_dropFruitTweenPosition;

    // The machine row of the cooking time, looked up once.
    static const SideDishMachineData* MachineData();

    void Show(bool isLock);
    // Frees the frame.
    void End();
    // The skewer this frame would make from the fruit, or nullptr when it cannot make one now: no skewer
    // for the fruit, no "SideDishs" row for it, nothing to place it with or no pooled skewer left.
    // Checked before a basket gives up its fruit.
    [[nodiscard]] const SideDishData* TanghuruData(const MaterialData* material) const;
    // Starts a skewer from the basket's fruit: the frame is busy from here on. False, with nothing
    // changed, when the frame is not free or cannot make one from this fruit.
    bool Cookie(BasketObject* basket);
    // The fruit is on the stick.
    void FinishedDropFruit();
    // Cooks for the machine's refill time.
    void CompleteCookie();

    BasketObject* selectBasketObject() const { return m_selectBasketObject.get(); }

private:
    platform::Routine CookingRoutine(float seconds);

    platform::Ref<BasketObject> m_selectBasketObject;
};

}  // namespace Tollbrook
