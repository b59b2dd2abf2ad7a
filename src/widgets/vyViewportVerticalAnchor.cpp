/*
 * Maps the chosen side to a viewport height, converts it to world space through the main camera
 * and writes world y; without a main camera nothing moves.
 */
#include "widgets/vyViewportVerticalAnchor.h"

#include "platform/core/Camera.h"
#include "platform/core/Transform.h"

namespace Tollbrook {

void vyViewportVerticalAnchor::Start() {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    float viewportY = 0;
    switch (side) {
        case Side::Top:
            viewportY = 1;
            break;
        case Side::Center:
            viewportY = 0.5f;
            break;
        case Side::Bottom:
            viewportY = 0;
            break;
        default:
            return;
    }
    platform::Transform* t = cacheTransform();
    platform::Vector3 p = t->position();
    // Only y of the result is used; x 0.5 just fills the vector.
    p.y = camera->ViewportToWorldPoint({0.5f, viewportY, 0}).y;
    t->position(p);
}

}  // namespace Tollbrook
