#pragma once

#include "foundation/TBBehaviour.h"

namespace Tollbrook {

// Marks an object whose sorting layer an editor tool exposed; it has no data and no behaviour.
class SortingLayerExposed : public TBBehaviour {};

}  // namespace Tollbrook
