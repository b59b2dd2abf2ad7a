#pragma once

#include "foundation/Nullable.h"
#include "platform/base/Vector.h"
#include "platform/core/Input.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

namespace Tollbrook {

// One tracked finger of the touch-axis controller. Times are seconds of unscaled time.
class CustomTouchInfo : public Nullable {
public:
    static constexpr int kDebugFingerId = 99999;

    int fingerId = -1;
    platform::TouchPhase phase = platform::TouchPhase::Canceled;
    platform::Vector2 startPos;
    platform::Vector2 currentPos;
    platform::Vector2 endPos;
    // Previous position minus new position: it points against the finger's motion.
    platform::Vector2 deltaPos;
    platform::Vector2 prevPos;
    float startTime = 0;
    float endTime = 0;
    bool visited = false;
    // The object the ray hit where the touch began.
    platform::Ref<platform::SceneObject> pickObject;

    CustomTouchInfo() = default;
    // A touch that begins at `position` (finger 0), not yet tracking.
    explicit CustomTouchInfo(platform::Vector2 position);
    explicit CustomTouchInfo(const platform::Touch& touch) { Set(touch); }

    float moveDistance() const { return platform::Vector2::Distance(startPos, currentPos); }
    // Unit vector from the start towards the current position; zero when they coincide.
    platform::Vector2 moveDir() const;
    bool Active() const;

    void Set(const platform::Touch& touch);
    // The same from the pointer, as a desktop build feeds it.
    void DebugSet(platform::TouchPhase touchPhase, platform::Vector3 mousePosition);
    void Reset();
};

}  // namespace Tollbrook
