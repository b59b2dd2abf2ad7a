#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/SkeletonData.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/Event.h"

namespace platform {

class Object;

// The tracks of a skeleton. Each track plays one entry and keeps a queue of follow-ups.
//
// Handlers may set or clear animations, re-initialise or destroy the skeleton from inside a callback:
// after every callback the state checks that its owner is alive and that the entry is still the
// track's current one before it goes on.
class AnimationState {
public:
    static constexpr int kMaxTracks = 16;

    // `owner` is the component whose destruction stops the update (may be null).
    explicit AnimationState(const Object* owner = nullptr);
    AnimationState(const AnimationState&) = delete;
    AnimationState& operator=(const AnimationState&) = delete;

    // Drops every entry without callbacks and sets the data animations are looked up in.
    void Reset(std::shared_ptr<const SkeletonData> data);
    // Removes every handler: the state's and every entry's.
    void ClearListeners();

    // Replaces the track's animation (the old entry's End is raised) and drops its queue. A name the
    // data lacks logs a warning and plays as a zero-length animation that completes at the next frame.
    // Gives nullptr (logged) for a track outside 0..kMaxTracks-1.
    TrackEntry* SetAnimation(int track, std::string_view animationName, bool loop);
    // Queues a follow-up. With `delay` <= 0 it starts when the entry before it ends, or at that entry's
    // next loop end if it loops; with `delay` > 0 it starts that many seconds after the entry before it
    // started. On an empty track it starts after `delay`.
    TrackEntry* AddAnimation(int track, std::string_view animationName, bool loop, float delay);
    // Stops the track (End raised for its entry) and drops its queue.
    void ClearTrack(int track);
    void ClearTracks();
    // The entry playing on the track, or null.
    TrackEntry* GetCurrent(int track) const;

    // Advances every track by `deltaTime` seconds (already scaled). Gives false when the owner was
    // destroyed by a handler, so the caller stops touching it.
    bool Update(double deltaTime);

    // Raised for every entry, after the entry's own handlers.
    platform::Event<TrackEntry&> Start;
    platform::Event<TrackEntry&> Complete;
    platform::Event<TrackEntry&> End;
    platform::Event<TrackEntry&, const AnimationEvent&> Event;

private:
    struct Track {
        TrackEntry* current = nullptr;
        std::vector<TrackEntry*> queue;
    };
    enum class Kind { Start, Complete, End };
    // The track is done for this frame; anything else is the time left for the follow-up.
    static constexpr double kDone = -1;
    static constexpr double kOwnerGone = -2;

    TrackEntry* NewEntry(int track, std::string_view animationName, bool loop, float delay);
    void Release(TrackEntry* e);
    void Recycle();
    bool OwnerAlive() const;
    Track* TrackAt(int track, const char* caller);
    // Raises the entry's handlers then the state's; false when the owner is gone afterwards.
    bool Raise(Kind kind, TrackEntry& e);
    bool RaiseEvent(TrackEntry& e, const AnimationEvent& ev);
    double Advance(size_t track, double deltaTime);
    // Makes the front of the queue current and raises End for `ended`; false when the owner is gone.
    bool EndAndStartNext(size_t track, TrackEntry* ended, double endTime);

    const Object* m_owner;
    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Track> m_tracks;
    std::vector<std::unique_ptr<TrackEntry>> m_entries;
    std::vector<TrackEntry*> m_free;
    std::vector<TrackEntry*> m_ended;  // released, reused after the next update begins
    int m_raising = 0;
};

}  // namespace platform
