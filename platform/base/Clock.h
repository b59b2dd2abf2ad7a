#pragma once

namespace platform {

class DateTime;

// Where DateTime::Now comes from; the application picks one at start, tests use a FixedClock.
class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() = 0;
};

}  // namespace platform
