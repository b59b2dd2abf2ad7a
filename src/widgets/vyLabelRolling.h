#pragma once

#include "widgets/LabelRolling.h"

namespace Tollbrook {

// Rolls any of several labels to a target over a fixed duration.
class vyLabelRolling final : public LabelRolling {};

}  // namespace Tollbrook
