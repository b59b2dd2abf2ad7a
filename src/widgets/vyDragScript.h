#pragma once

#include "foundation/TBBehaviour.h"
#include "platform/core/Routine.h"

namespace Tollbrook {

// The plain follow-the-pointer routine: no lock, no state, no callbacks. Layouts start it.
class vyDragScript : public TBBehaviour {
public:
    // Keeps the object under the pointer, at its own screen depth, until the button is up.
    platform::Routine OnDrag();
};

}  // namespace Tollbrook
