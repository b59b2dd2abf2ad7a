#pragma once

namespace platform {

// A part of the platform that works once per frame (UI press routing, tweens, animation, audio). The
// application calls each stage in its frame order; systems run in the order they were first asked for.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    // After input is sampled and outside answers are delivered, before any Start or Update.
    virtual void AfterInput() {}
    // After routines and delayed calls, before LateUpdate: tweens, animation, particles, audio.
    virtual void Animate() {}
    // After the end-of-frame waits, before deferred destroys: layout that must see the whole frame.
    virtual void EndOfFrame() {}
};

}  // namespace platform
