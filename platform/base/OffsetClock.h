#pragma once

#include <memory>
#include <utility>

#include "platform/base/Clock.h"
#include "platform/base/DateTime.h"
#include "platform/base/TimeSpan.h"

namespace platform {

// Another clock's time moved on by an offset that only grows when told: a runner that skips the hours
// between two sessions reads them here while the clock below keeps its own pace.
class OffsetClock : public Clock {
public:
    explicit OffsetClock(std::shared_ptr<Clock> base) : m_base(std::move(base)) {}

    DateTime Now() override { return m_base->Now() + m_offset; }
    const std::shared_ptr<Clock>& base() const { return m_base; }
    void Advance(TimeSpan span) { m_offset = m_offset + span; }
    TimeSpan offset() const { return m_offset; }

private:
    std::shared_ptr<Clock> m_base;
    TimeSpan m_offset;
};

}  // namespace platform
