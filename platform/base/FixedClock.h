#pragma once

#include "platform/base/Clock.h"
#include "platform/base/DateTime.h"

namespace platform {

// A clock that only moves when told to, for tests and replays.
class FixedClock : public Clock {
public:
    FixedClock() = default;
    explicit FixedClock(DateTime now) : m_now(now) {}

    DateTime Now() override { return m_now; }
    void Set(DateTime now) { m_now = now; }
    void AdvanceSeconds(double seconds) { m_now = m_now.AddSeconds(seconds); }
    void Advance(TimeSpan span) { m_now = m_now + span; }

private:
    DateTime m_now;
};

}  // namespace platform
