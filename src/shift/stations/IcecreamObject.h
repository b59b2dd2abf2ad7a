#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/tween/TweenPosition.h"
#include "shift/SideDishUI.h"
#include "shift/stations/BaseDragObject.h"
#include "shift/stations/IcecreamAnimationStatus.h"

namespace Tollbrook {

class DecorationData;
class Recipe;

// One pooled ice cream of the machine: poured under its lever, parked in a waiting slot, then dragged to
// the guest who ordered it or to the trash. It takes any decoration it does not have yet. Its drag state
// tells where it is: Cache pooled, Use pouring or dropped, Valid waiting (or being parked), Play dragged,
// Move flying back to its slot.
class IcecreamObject : public BaseDragObject {
public:
    static constexpr float DEFAULT_TWEEN_POSITION_TIME = 0.1f;
    static constexpr float POUR_ANIMATION_HEIGHT = 0.656f;

    // Set in the scene.
    platform::Ref<SideDishUI> m_sideDishUI;
    // The wobble played as the pour starts.
    platform::Ref<platform::TweenPosition> m_widthTweenPosition;
    // The waiting slot it was parked in; -1 before the first and once back in the pool.
    int32_t Index = -1;
    IcecreamAnimationStatus m_icecreamAnimationStatus = IcecreamAnimationStatus::None;

    // The first call records each renderer's current order as its offset above the depth.
    void SetDepth(int depth) override;
    void SetOriginDepth() override;
    using BaseDragObject::SetOriginDepth;

    // Draws the recipe's side dish, filled, forgetting earlier decorations.
    void Show(std::shared_ptr<Recipe> recipe);
    [[nodiscard]] bool EqualsDeco(const DecorationData* data) const;
    void AddDeco(const DecorationData* data);
    // Slides down from `start` (local to the parent the pour points share) for `pourTime` seconds, then
    // runs `finished` once.
    void PlayPourAnimation(platform::Vector3 start, float pourTime, std::function<void()> finished);
    // Parks the ice cream at `point`, its home from now on, in waiting slot `slot`.
    void FinishCreateIcecream(platform::Vector3 point, int32_t slot);
    // Back in the pool: hidden, Cache, its slot free.
    void Hide();

    void onEndDrag(vyDragScriptUpdate* widget, const std::vector<platform::SceneObject*>& targets) override;
    void onEndMove(vyDragScriptUpdate* widget) override;

private:
    std::function<void()> m_finishPourAnimationCallback;
};

}  // namespace Tollbrook
