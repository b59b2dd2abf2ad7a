#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/anim/SkeletonData.h"
#include "platform/core/Event.h"

namespace platform {

// One animation playing (or queued) on a track. The state owns it: a pointer stays valid until the
// entry's End has been raised, and the memory is reused for a later entry only after that frame's
// update, so a handler may still read the entry it was called with.
class TrackEntry {
public:
    TrackEntry() = default;
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    const std::string& animationName() const { return m_name; }
    // Seconds; 0 for an animation the skeleton does not have.
    float animationDuration() const { return m_animation ? m_animation->duration : 0.0f; }
    bool loop() const { return m_loop; }
    void loop(bool l) { m_loop = l; }
    int trackIndex() const { return m_track; }
    // Seconds played, counted on across loops.
    float trackTime() const { return static_cast<float>(m_time); }
    float delay() const { return m_delay; }
    // On top of the skeleton's own time scale.
    float timeScale() const { return m_timeScale; }
    void timeScale(float s) { m_timeScale = s < 0 ? 0 : s; }
    // True once the end has been reached (for loops, the first loop end).
    bool IsComplete() const { return m_advanced && m_time >= animationDuration(); }
    // False once End has been raised.
    bool active() const { return !m_released; }

    // Raised at the first update the entry plays in.
    platform::Event<TrackEntry&> Start;
    // Raised at the end, and at every loop end of a looping entry.
    platform::Event<TrackEntry&> Complete;
    // Raised once when the entry stops: it ran out, was replaced, or its track was cleared.
    platform::Event<TrackEntry&> End;
    // Raised for each of the animation's events as its time passes.
    platform::Event<TrackEntry&, const AnimationEvent&> Event;

private:
    friend class AnimationState;
    void Reset();

    std::string m_name;
    std::shared_ptr<const SkeletonData> m_data;  // keeps `m_animation` alive across a re-initialise
    const AnimationInfo* m_animation = nullptr;
    int m_track = 0;
    bool m_loop = false;
    float m_delay = 0;
    float m_timeScale = 1;
    double m_time = 0;
    double m_wait = 0;
    bool m_started = false;
    bool m_advanced = false;
    bool m_released = false;
    uint64_t m_serial = 0;
};

}  // namespace platform
