/*
 * Maps a side to a fixed point and moves the object there once, in Awake, so changing the side
 * later has no effect by itself.
 */
#include "services/CameraAnchor.h"

namespace Tollbrook {

platform::Vector3 CameraAnchor::PositionOf(Side side) {
    switch (side) {
        case Side::BottomLeft:
            return {-1, -1, 0};
        case Side::Left:
            return {-1, 0, 0};
        case Side::TopLeft:
            return {-1, 1, 0};
        case Side::Top:
            return {0, 1, 0};
        case Side::TopRight:
            return {1, 1, 0};
        case Side::Right:
            return {1, 0, 0};
        case Side::BottomRight:
            return {1, -1, 0};
        case Side::Bottom:
            return {0, -1, 0};
        case Side::Center:
            // Center shares the final return, which also catches a value outside the enumeration.
            break;
    }
    return {0, 0, 0};
}

void CameraAnchor::Awake() {
    // The camera only decides whether to move; the position comes from the side alone.
    if (!m_camera) return;
    cacheTransform()->position(PositionOf(side));
}

}  // namespace Tollbrook
