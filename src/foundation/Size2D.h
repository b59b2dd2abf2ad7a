#pragma once

#include "foundation/Nullable.h"
#include "platform/base/Vector.h"

namespace Tollbrook {

// A width and a height from the origin.
class Size2D : public Nullable {
public:
    Size2D() = default;
    Size2D(float w, float h) : width(w), height(h) {}

    // Inside the rectangle [0, width] x [0, height], edges included.
    bool Comprise(platform::Vector2 point) const {
        return point.x >= 0 && point.x <= width && point.y >= 0 && point.y <= height;
    }

    float width = 0;
    float height = 0;
};

}  // namespace Tollbrook
