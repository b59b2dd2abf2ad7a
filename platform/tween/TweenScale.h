#pragma once

#include "platform/tween/TweenLocalVector.h"

namespace platform {

// Scales its object's local scale (see TweenLocalVector).
using TweenScale = TweenLocalVector<LocalScale>;

}  // namespace platform
