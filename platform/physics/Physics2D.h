#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/physics/Collider2D.h"

namespace platform {

// Point queries over the 2D colliders. Hits come in order of increasing world z (nearest the camera
// first), ties in creation order; sorting order plays no part.
class Physics2D {
public:
    static constexpr uint32_t kUILayerMask = 1u << 5;
    // Every layer but "ignore raycast".
    static constexpr uint32_t kDefaultRaycastLayers = ~(1u << 2);

    static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kDefaultRaycastLayers);
    // Fills `out` (cleared first); an object with two hit colliders is listed twice.
    static void OverlapPointAll(Vector2 point, uint32_t layerMask, std::vector<Collider2D*>& out);
    // The same into a buffer kept by the physics, valid until the next query.
    static const std::vector<Collider2D*>& OverlapPointAll(Vector2 point,
                                                           uint32_t layerMask = kDefaultRaycastLayers);
};

}  // namespace platform
