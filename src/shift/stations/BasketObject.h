#pragma once

#include <cstdint>

#include "foundation/TBBehaviour.h"

namespace Tollbrook {

// A fruit basket, the first station of every drink.
class BasketObject : public TBBehaviour {
public:
    // The material the basket holds; set in the scene.
    int32_t MaterialID = 0;

    // Switches the basket on for the stage.
    void Show();
    void Hide();
};

}  // namespace Tollbrook
