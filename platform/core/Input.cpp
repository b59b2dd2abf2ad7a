/*
 * Turns a queue of steps into per-frame pointer, back key and touch state. Queue and its helpers
 * append steps; SampleFrame takes at most one per call and compares it with the previous held
 * state to set the down and up flags. It then rebuilds the touch list from the pointer and the
 * extra touches.
 */
#include "platform/core/Input.h"

#include "platform/base/ProcessState.h"

namespace platform {

Input::FrameState Input::s_frame;
std::vector<Input::Step> Input::s_script;
size_t Input::s_next = 0;
std::vector<Touch> Input::s_touches;
std::vector<Touch> Input::s_extra;
Vector2 Input::s_lastTouchPosition;

Touch Input::GetTouch(int i) {
    // An out-of-range index yields a default Touch, whose phase is Began, so callers need
    // touchCount() to tell it from a real one.
    if (i < 0 || i >= touchCount()) return Touch{};
    return s_touches[static_cast<size_t>(i)];
}

void Input::RegisterReset() {
    // A static initialiser runs once, so repeated calls register Reset a single time.
    static const bool registered = (ProcessState::Register(&Reset), true);
    (void)registered;
}

void Input::Queue(const Step& step) {
    RegisterReset();
    s_script.push_back(step);
}

void Input::SetExtraTouches(const std::vector<Touch>& touches) {
    RegisterReset();
    s_extra = touches;
}

void Input::QueueTap(Vector2 screen) {
    Queue({Step::Pointer::Down, screen, false, true});
    Queue({Step::Pointer::Up, screen, false, true});
}

void Input::QueueDrag(Vector2 from, Vector2 to, int frames) {
    // Keeps the division below valid and guarantees one held step at the end point.
    if (frames < 1) frames = 1;
    Queue({Step::Pointer::Down, from, false, true});
    // Starts at 1 because the Down step already covers `from`. Dragging x from 0 to 100 over 4
    // frames holds at 25, 50, 75 and 100, six steps in all with Down and Up.
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        Queue({Step::Pointer::Held, from + (to - from) * t, false, true});
    }
    Queue({Step::Pointer::Up, to, false, true});
}

void Input::QueueBack() {
    Queue({Step::Pointer::None, {}, true, false});
}

void Input::SampleFrame() {
    const bool wasHeld = s_frame.held;
    s_frame.down = s_frame.up = s_frame.back = false;
    Step step;
    if (s_next < s_script.size()) {
        step = s_script[s_next++];
        // Drained: start over in the same storage, so queued input allocates nothing once it has grown.
        if (s_next == s_script.size()) {
            s_script.clear();
            s_next = 0;
        }
    } else if (wasHeld) {
        // With the queue empty, a press stays held at its last position until a later step ends
        // it.
        step.pointer = Step::Pointer::Held;
    }
    if (step.hasPosition) s_frame.position = step.position;
    s_frame.back = step.back;
    switch (step.pointer) {
        case Step::Pointer::Down:
            s_frame.down = true;
            s_frame.held = true;
            break;
        case Step::Pointer::Held:
            if (!wasHeld) s_frame.down = true;  // a held step without a down still starts a press
            s_frame.held = true;
            break;
        case Step::Pointer::Up:
            s_frame.up = wasHeld;
            s_frame.held = false;
            break;
        case Step::Pointer::None:
            // A step without a pointer, such as the one from QueueBack, also ends a running press.
            if (wasHeld) s_frame.up = true;
            s_frame.held = false;
            break;
    }

    // Touch 0 mirrors the primary pointer; Ended shows for exactly one frame.
    s_touches.clear();
    if (s_frame.down || s_frame.held || s_frame.up) {
        Touch t;
        t.fingerId = 0;
        t.position = s_frame.position;
        // Zero on a press, since the last position belongs to an earlier touch.
        t.deltaPosition = s_frame.down ? Vector2{} : s_frame.position - s_lastTouchPosition;
        if (s_frame.down)
            t.phase = TouchPhase::Began;
        else if (s_frame.up)
            t.phase = TouchPhase::Ended;
        else
            t.phase = (t.deltaPosition == Vector2{}) ? TouchPhase::Stationary : TouchPhase::Moved;
        s_touches.push_back(t);
        s_lastTouchPosition = s_frame.position;
    }
    // Without a pointer touch, the extras start at index 0.
    for (const Touch& t : s_extra) s_touches.push_back(t);
    s_extra.clear();
}

void Input::Reset() {
    s_frame = FrameState{};
    s_script.clear();
    s_next = 0;
    s_touches.clear();
    s_extra.clear();
    s_lastTouchPosition = {};
}

}  // namespace platform
