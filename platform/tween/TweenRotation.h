#pragma once

#include "platform/tween/TweenLocalVector.h"

namespace platform {

// Turns its object's local Euler angles, in degrees (see TweenLocalVector).
using TweenRotation = TweenLocalVector<LocalEulerAngles>;

}  // namespace platform
