#pragma once

#include "widgets/LabelRolling.h"

namespace Tollbrook {

// vyLabelRolling under the other name templates use: same fields, operations and behaviour.
class vqLabelRolling final : public LabelRolling {};

}  // namespace Tollbrook
