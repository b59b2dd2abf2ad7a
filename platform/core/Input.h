#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/Vector.h"

namespace platform {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vector2 position;  // screen pixels, origin bottom-left
    Vector2 deltaPosition;
};

// Injected input. The host (a test, the scripted player, a window) says what the pointer, the touches
// and the back key do; each frame samples one step. Down and up flags hold for the whole frame. The
// held primary pointer also shows as touch 0, so code that reads the first touch works with a mouse.
class Input {
public:
    // Game side.
    static bool GetPointerDown() { return s_frame.down; }
    static bool GetPointer() { return s_frame.held; }
    static bool GetPointerUp() { return s_frame.up; }
    // Screen pixels with z = 0.
    static Vector3 pointerPosition() { return {s_frame.position.x, s_frame.position.y, 0}; }
    static int touchCount() { return static_cast<int>(s_touches.size()); }
    static Touch GetTouch(int i);
    static bool GetBackKeyDown() { return s_frame.back; }

    // Host side: each step is one frame of pointer state, consumed in order.
    struct Step {
        enum class Pointer : uint8_t { None, Down, Held, Up } pointer = Pointer::None;
        Vector2 position;
        bool back = false;
        bool hasPosition = false;
    };
    static void Queue(const Step& step);
    // Down on one frame and up on the next.
    static void QueueTap(Vector2 screen);
    // Down at `from`, moved over `frames` frames, up at `to`.
    static void QueueDrag(Vector2 from, Vector2 to, int frames);
    static void QueueBack();
    // Extra touches beyond touch 0 for this frame only (multi-touch tests).
    static void SetExtraTouches(const std::vector<Touch>& touches);
    static bool idle() { return queuedSteps() == 0 && !s_frame.held; }
    static size_t queuedSteps() { return s_script.size() - s_next; }

    // Called by the application at the start of each frame.
    static void SampleFrame();
    // Forgets the queued steps, the held pointer and the touches. Registered with ProcessState by the
    // first queued step or touch, since only those bring state in.
    static void Reset();

private:
    static void RegisterReset();
    struct FrameState {
        bool down = false, held = false, up = false, back = false;
        Vector2 position;
    };
    static FrameState s_frame;
    // Queued steps from s_next on.
    static std::vector<Step> s_script;
    static size_t s_next;
    static std::vector<Touch> s_touches;
    static std::vector<Touch> s_extra;
    static Vector2 s_lastTouchPosition;
};

}  // namespace platform
