#pragma once

#include <cstdint>

#include "foundation/TBBehaviour.h"

namespace Tollbrook {

// The ice or heat station: its decoration goes straight onto a cup and it refills itself.
class ElementalObject : public TBBehaviour {
public:
    // The "Decorations" row of the station; set in the scene.
    int32_t DecorationID = 0;

    void Show();
    void Hide();
    // Ends a refill still waiting at once: the container is filled and the refill charged to the shift
    // now, so the end of the day commits it with the rest of the tally. Nothing when none runs.
    void FinishRefill();
};

}  // namespace Tollbrook
