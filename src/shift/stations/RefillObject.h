#pragma once

#include <functional>
#include <string_view>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "widgets/CommonStatus.h"

namespace Tollbrook {

// The refill prompt over an empty basket or decoration bowl: first the look that invites a tap, then,
// once paid, the refilling look until the refill wait is over.
class RefillObject : public TBBehaviour {
public:
    // None hidden, Play waiting for a tap, Use refilling.
    CommonStatus Status = CommonStatus::None;
    // Set in the template; each may be missing.
    platform::Ref<platform::SceneObject> m_waitObject;
    platform::Ref<platform::SceneObject> m_refillingObject;
    // Takes the container's back picture.
    platform::Ref<platform::SpriteRenderer> m_coverSprite;

    // Shows the prompt waiting for a tap, covered by `sprite` (a sprite name).
    void Show(std::string_view sprite);
    // Shows the refilling look; after `delay` seconds of game time `finishCallback` runs and the prompt
    // hides. A refill already waiting is dropped.
    void ShowReilling(float delay, std::function<void()> finishCallback);
    // Ends a refill still waiting at once, as if its time were up; false when none is waiting.
    bool FinishReilling();
    void Hide();

private:
    platform::Routine WaitRefill(float delay);
    void EndRefill();

    std::function<void()> m_finishCallback;
};

}  // namespace Tollbrook
