/*
 * Turns a stream of touch or pointer samples into the record of one finger: where and when it
 * began, its latest step and where it ended. Set and DebugSet take one sample per call. Began
 * raises visited, and without that flag later samples leave the step and end positions alone, so
 * Began has to come first. Reset drops the flag for the next touch.
 */
#include "widgets/CustomTouchInfo.h"

#include "platform/core/Time.h"

namespace Tollbrook {

using platform::TouchPhase;

CustomTouchInfo::CustomTouchInfo(platform::Vector2 position)
    : fingerId(0), phase(TouchPhase::Began), startPos(position), currentPos(position), endPos(position) {}

platform::Vector2 CustomTouchInfo::moveDir() const {
    const platform::Vector2 v = currentPos - startPos;
    // Under 1e-5 units the direction is zero, which avoids dividing by a length of zero.
    const float length = v.magnitude();
    return length > 1e-5f ? v / length : platform::Vector2{};
}

bool CustomTouchInfo::Active() const {
    return phase == TouchPhase::Began || phase == TouchPhase::Moved || phase == TouchPhase::Stationary;
}

void CustomTouchInfo::Set(const platform::Touch& touch) {
    phase = touch.phase;
    if (phase == TouchPhase::Began) {
        startPos = prevPos = touch.position;
        startTime = platform::Time::unscaledTime();
        deltaPos = {};
        visited = true;
    } else if (visited) {
        // currentPos still holds the previous sample here, so this must run before the assignment
        // below: x from 100 to 130 gives -30.
        deltaPos = currentPos - touch.position;
        prevPos = currentPos;
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) {
            endTime = platform::Time::unscaledTime();
            endPos = touch.position;
        }
    }
    currentPos = touch.position;
    fingerId = touch.fingerId;
}

void CustomTouchInfo::DebugSet(TouchPhase touchPhase, platform::Vector3 mousePosition) {
    const platform::Vector2 position{mousePosition.x, mousePosition.y};
    phase = touchPhase;
    if (phase == TouchPhase::Began) {
        startPos = position;
        startTime = platform::Time::unscaledTime();
        deltaPos = {};
        visited = true;
    } else if (visited) {
        deltaPos = currentPos - position;
        prevPos = currentPos;
        if (phase == TouchPhase::Ended || phase == TouchPhase::Canceled) endPos = position;
    }
    endTime = platform::Time::unscaledTime();
    currentPos = position;
    fingerId = kDebugFingerId;
}

void CustomTouchInfo::Reset() {
    fingerId = -1;
    phase = TouchPhase::Ended;
    // endPos, prevPos and endTime keep their last values.
    startPos = currentPos = deltaPos = {};
    startTime = 0;
    pickObject = nullptr;
    visited = false;
}

}  // namespace Tollbrook
