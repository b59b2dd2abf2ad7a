#pragma once

#include "platform/tween/TweenWidgetSize.h"

namespace platform {

// Sizes the height of its object's widget (see TweenWidgetSize).
using TweenHeight = TweenWidgetSize<WidgetHeight>;

}  // namespace platform
