/*
 * Plays animations on numbered tracks and raises Start, Complete, End and timed events as time
 * passes. Update hands each track's frame time to Advance, which moves the current entry, fires
 * what falls inside the step and returns the time left over for a follow-up. Entries come from a
 * pool: Release only marks them and parks them in m_ended, and Recycle later returns them to
 * m_free, so an entry stays readable while handlers run. m_raising counts the handlers in progress
 * and holds recycling back until it is zero.
 */
#include "platform/anim/AnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/base/Log.h"
#include "platform/core/Object.h"

namespace platform {

namespace {
// A frame far longer than a looping animation would otherwise raise its events without bound.
constexpr int kMaxLoopsPerUpdate = 4;
// Ended entries wait for the next update before reuse; a skeleton that never updates reuses them once
// this many pile up outside any handler.
constexpr size_t kMaxEndedWaiting = 32;
// A current entry, the one it replaced (reused only after the next update) and two follow-ups.
constexpr size_t kPreparedEntries = 4;
}  // namespace

AnimationState::AnimationState(const Object* owner) : m_owner(owner) {
    // Skeletons are made with their scene, but often first play on a pooled object's first use mid-shift:
    // the entries and track-0 room a current animation with its follow-ups needs are made now, so that
    // play allocates nothing.
    m_tracks.resize(1);
    m_tracks[0].queue.reserve(kPreparedEntries);
    m_entries.reserve(kPreparedEntries);
    m_free.reserve(kPreparedEntries);
    m_ended.reserve(kPreparedEntries);
    for (size_t i = 0; i < kPreparedEntries; ++i) {
        m_entries.push_back(std::make_unique<TrackEntry>());
        m_free.push_back(m_entries.back().get());
    }
}

// A state without an owner counts as alive for good, so its updates are not cut short.
bool AnimationState::OwnerAlive() const {
    return !m_owner || m_owner->alive();
}

void AnimationState::Reset(std::shared_ptr<const SkeletonData> data) {
    for (auto& t : m_tracks) {
        for (TrackEntry* q : t.queue) Release(q);
        t.queue.clear();
        if (t.current) Release(t.current);
        t.current = nullptr;
    }
    m_data = std::move(data);
}

void AnimationState::ClearListeners() {
    Start.Clear();
    Complete.Clear();
    End.Clear();
    Event.Clear();
    // This walks the whole pool rather than the tracks, so queued, ended and free entries lose
    // their handlers too.
    for (auto& e : m_entries) {
        e->Start.Clear();
        e->Complete.Clear();
        e->End.Clear();
        e->Event.Clear();
    }
}

AnimationState::Track* AnimationState::TrackAt(int track, const char* caller) {
    if (track < 0 || track >= kMaxTracks) {
        Log::Error(std::string("AnimationState.") + caller + ": no track " + std::to_string(track));
        return nullptr;
    }
    // Growing the vector can move every Track, so a Track pointer must not be used after a handler
    // has run; Advance indexes m_tracks afresh for this reason.
    if (static_cast<size_t>(track) >= m_tracks.size()) m_tracks.resize(static_cast<size_t>(track) + 1);
    return &m_tracks[static_cast<size_t>(track)];
}

TrackEntry* AnimationState::NewEntry(int track, std::string_view animationName, bool loop, float delay) {
    if (m_raising == 0 && m_ended.size() >= kMaxEndedWaiting) Recycle();
    TrackEntry* e;
    if (m_free.empty()) {
        m_entries.push_back(std::make_unique<TrackEntry>());
        e = m_entries.back().get();
        // Both lists can hold every entry, so releasing and recycling never allocate mid-play.
        m_free.reserve(m_entries.size());
        m_ended.reserve(m_entries.size());
    } else {
        e = m_free.back();
        m_free.pop_back();
    }
    e->m_name.assign(animationName);
    e->m_data = m_data;
    e->m_animation = m_data ? m_data->FindAnimation(animationName) : nullptr;
    if (!e->m_animation) {
        Log::Warning("Animation '" + std::string(animationName) + "' not found in skeleton data '" +
                     (m_data ? m_data->name() : std::string("(none)")) + "'; it plays as zero length");
    }
    e->m_track = track;
    e->m_loop = loop;
    e->m_delay = std::isfinite(delay) ? delay : 0.0f;
    return e;
}

// Does not take the entry off its track; the caller does that. The flag lets an Advance still
// working on this entry notice that it was dropped.
void AnimationState::Release(TrackEntry* e) {
    e->m_released = true;
    m_ended.push_back(e);
}

void AnimationState::Recycle() {
    for (TrackEntry* e : m_ended) {
        e->Reset();
        m_free.push_back(e);
    }
    m_ended.clear();
}

TrackEntry* AnimationState::SetAnimation(int track, std::string_view animationName, bool loop) {
    Track* t = TrackAt(track, "SetAnimation");
    if (!t) return nullptr;
    for (TrackEntry* q : t->queue) Release(q);
    t->queue.clear();
    TrackEntry* old = t->current;
    TrackEntry* e = NewEntry(track, animationName, loop, 0);
    // The new entry is in place before the old one's End runs, so a handler that sets yet another
    // animation replaces this one cleanly.
    t->current = e;
    if (old) {
        // The old entry is released only after NewEntry has returned, because NewEntry may recycle
        // m_ended and would otherwise be able to hand the same object back as the new entry.
        Release(old);
        Raise(Kind::End, *old);
    }
    return e;
}

TrackEntry* AnimationState::AddAnimation(int track, std::string_view animationName, bool loop, float delay) {
    Track* t = TrackAt(track, "AddAnimation");
    if (!t) return nullptr;
    TrackEntry* e = NewEntry(track, animationName, loop, delay);
    // With nothing to follow, the delay becomes a plain wait before Start. Otherwise it stays in
    // m_delay and is measured against the entry before it.
    if (!t->current && t->queue.empty()) {
        e->m_wait = std::max(0.0f, e->m_delay);
        t->current = e;
    } else {
        t->queue.push_back(e);
    }
    return e;
}

void AnimationState::ClearTrack(int track) {
    if (track < 0 || static_cast<size_t>(track) >= m_tracks.size()) return;
    Track& t = m_tracks[static_cast<size_t>(track)];
    for (TrackEntry* q : t.queue) Release(q);
    t.queue.clear();
    TrackEntry* old = t.current;
    // The track is emptied before End is raised, so an animation set by the handler stays in
    // place.
    t.current = nullptr;
    if (old) {
        Release(old);
        Raise(Kind::End, *old);
    }
}

void AnimationState::ClearTracks() {
    // The size is read again on each pass, since an End handler may add tracks.
    for (size_t i = 0; i < m_tracks.size(); ++i) {
        ClearTrack(static_cast<int>(i));
        if (!OwnerAlive()) return;
    }
}

TrackEntry* AnimationState::GetCurrent(int track) const {
    if (track < 0 || static_cast<size_t>(track) >= m_tracks.size()) return nullptr;
    return m_tracks[static_cast<size_t>(track)].current;
}

bool AnimationState::Raise(Kind kind, TrackEntry& e) {
    // A counter rather than a flag, because a handler can call SetAnimation and so raise End
    // inside this call.
    ++m_raising;
    auto pick = [kind](auto& owner) -> platform::Event<TrackEntry&>& {
        switch (kind) {
            case Kind::Start:
                return owner.Start;
            case Kind::Complete:
                return owner.Complete;
            case Kind::End:
                break;
        }
        return owner.End;
    };
    pick(e)(e);
    if (OwnerAlive()) pick (*this)(e);
    --m_raising;
    return OwnerAlive();
}

bool AnimationState::RaiseEvent(TrackEntry& e, const AnimationEvent& ev) {
    ++m_raising;
    e.Event(e, ev);
    if (OwnerAlive()) Event(e, ev);
    --m_raising;
    return OwnerAlive();
}

bool AnimationState::Update(double deltaTime) {
    if (m_raising == 0) Recycle();
    // Written as a negation so that NaN becomes 0 too. A zero step still reaches Advance, which
    // can raise a pending Start.
    if (!(deltaTime > 0)) deltaTime = 0;
    for (size_t i = 0; i < m_tracks.size(); ++i) {
        double dt = deltaTime;
        // A follow-up that takes over mid-frame plays the rest of the frame; bounded so that a chain of
        // zero-length animations cannot spin.
        for (int guard = 0; guard < 8 && dt >= 0; ++guard) {
            dt = Advance(i, dt);
            if (dt == kOwnerGone) return false;
        }
    }
    return OwnerAlive();
}

double AnimationState::Advance(size_t track, double deltaTime) {
    TrackEntry* e = m_tracks[track].current;
    if (!e) return kDone;
    const uint64_t serial = e->m_serial;
    auto stillCurrent = [&] {
        return m_tracks[track].current == e && e->m_serial == serial && !e->m_released;
    };

    // From here on time runs at the entry's own scale, its wait included. With a wait of 0.3 and
    // dt of 0.5, the entry starts now and plays 0.2.
    double dt = deltaTime * e->m_timeScale;
    if (e->m_wait > 0) {
        if (dt < e->m_wait) {
            e->m_wait -= dt;
            return kDone;
        }
        dt -= e->m_wait;
        e->m_wait = 0;
    }
    if (!e->m_started) {
        e->m_started = true;
        if (!Raise(Kind::Start, *e)) return kOwnerGone;
        if (!stillCurrent()) return kDone;
    }
    // A frozen skeleton (time scale 0) reaches no end and no event.
    if (!(dt > 0)) return kDone;

    auto frontOfQueue = [&]() -> TrackEntry* {
        const auto& q = m_tracks[track].queue;
        return q.empty() ? nullptr : q.front();
    };
    // Only a positive delay sets a switch time here. With prev 0.9, dt 0.3 and a delay of 1.0, the
    // step stops at 1.0 and later events do not fire.
    const TrackEntry* next = frontOfQueue();
    const double switchAt = (next && next->m_delay > 0) ? static_cast<double>(next->m_delay)
                                                        : std::numeric_limits<double>::infinity();
    const double prev = e->m_time;
    const double now = prev + dt;
    const double limit = std::min(now, switchAt);
    const double lower = e->m_advanced ? prev : -1.0;  // time-0 events fire on the first advance
    e->m_advanced = true;
    e->m_time = limit;

    const double duration = e->animationDuration();
    const std::vector<AnimationEvent>* events = e->m_animation ? &e->m_animation->events : nullptr;
    // Fires events in the window after `from` up to and including `to`, so none repeats on the
    // next step. Gives 1 to go on, 0 when the entry was replaced and -1 when the owner is gone.
    auto fireEvents = [&](double base, double from, double to) -> int {
        if (!events) return 1;
        for (size_t k = 0; k < events->size(); ++k) {
            const double at = base + (*events)[k].time;
            if (at <= from || at > to) continue;
            if (!RaiseEvent(*e, (*events)[k])) return -1;
            if (!stillCurrent()) return 0;
        }
        return 1;
    };

    bool ended = false;
    double endAt = limit;
    if (!e->m_loop) {
        // A one-shot entry ends at its duration even if the follow-up's delay is longer; the rest
        // of that delay becomes the follow-up's wait.
        const int r = fireEvents(0, lower, std::min(limit, duration));
        if (r <= 0) return r < 0 ? kOwnerGone : kDone;
        if (limit >= duration) {
            if (!Raise(Kind::Complete, *e)) return kOwnerGone;
            if (!stillCurrent()) return kDone;
            ended = true;
            endAt = duration;
        }
    } else if (duration <= 0) {
        // A zero-length loop completes once per advance and fires no events. A follow-up without
        // delay takes over at `prev` and so gets the whole step.
        if (!Raise(Kind::Complete, *e)) return kOwnerGone;
        if (!stillCurrent()) return kDone;
        if (const TrackEntry* n = frontOfQueue(); n && n->m_delay <= 0) {
            ended = true;
            endAt = prev;
        }
    } else {
        const double firstLoop = std::floor(std::max(prev, 0.0) / duration);
        // With duration 0.5, prev 0.4 and limit 5, the loops run from 0 to 4 instead of 10. The
        // entry's time still moves to 5, so the skipped loops raise nothing later.
        const double lastLoop = std::min(std::floor(limit / duration), firstLoop + kMaxLoopsPerUpdate);
        for (double k = firstLoop; k <= lastLoop && !ended; k += 1) {
            const int r = fireEvents(k * duration, lower, limit);
            if (r <= 0) return r < 0 ? kOwnerGone : kDone;
            const double loopEnd = (k + 1) * duration;
            if (loopEnd > limit) break;
            if (!Raise(Kind::Complete, *e)) return kOwnerGone;
            if (!stillCurrent()) return kDone;
            // The queue is read again because the Complete handler may just have added a
            // follow-up.
            if (const TrackEntry* n = frontOfQueue(); n && n->m_delay <= 0) {
                ended = true;
                endAt = loopEnd;
            }
        }
    }
    // A delayed follow-up cuts the entry off without Complete: a delay of 0.6 on a one-second
    // animation raises End alone, at 0.6.
    if (!ended && now >= switchAt && frontOfQueue()) {
        ended = true;
        endAt = switchAt;
    }
    if (!ended) return kDone;
    // Puts the time back to the real end before End is raised, so handlers do not see the
    // overshoot.
    e->m_time = endAt;
    if (!EndAndStartNext(track, e, endAt)) return kOwnerGone;
    if (!m_tracks[track].current) return kDone;
    // The rest of the frame, back in the state's time.
    return std::max(0.0, (now - endAt) / e->m_timeScale);
}

bool AnimationState::EndAndStartNext(size_t track, TrackEntry* ended, double endTime) {
    Track& t = m_tracks[track];
    TrackEntry* next = nullptr;
    if (!t.queue.empty()) {
        next = t.queue.front();
        t.queue.erase(t.queue.begin());
        // A delay counts from the previous entry's start, so the time already played is taken off:
        // a delay of 3 after an entry that ended at 1 leaves a wait of 2.
        next->m_wait = next->m_delay > 0 ? std::max(0.0, static_cast<double>(next->m_delay) - endTime) : 0.0;
    }
    t.current = next;
    Release(ended);
    return Raise(Kind::End, *ended);
}

}  // namespace platform
