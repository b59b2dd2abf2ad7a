#pragma once

#include "platform/tween/TweenWidgetSize.h"

namespace platform {

// Sizes the width of its object's widget (see TweenWidgetSize).
using TweenWidth = TweenWidgetSize<WidgetWidth>;

}  // namespace platform
