#pragma once

#include "platform/base/Clock.h"
#include "platform/base/DateTime.h"

namespace platform {

// The machine's local wall-clock time, to the tick.
class SystemClock : public Clock {
public:
    DateTime Now() override;
};

}  // namespace platform
