/*
 * Pans the strip with the pointer through a small state machine driven by Update. A hold that
 * neither began on a button nor is over one grabs the strip and sets Play; later frames move it,
 * and the release sets Valid, from which a new hold can grab again.
 */
#include "farm/FarmDragObject.h"

#include <algorithm>

#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/physics/Physics2D.h"

namespace Tollbrook {

namespace {

platform::Vector3 PointerWorld(platform::Camera& camera) {
    platform::Vector3 screen = platform::Input::pointerPosition();
    screen.z = 0;
    return camera.ScreenToWorldPoint(screen);
}

}  // namespace

void FarmDragObject::Update() {
    using platform::Input;
    platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    platform::Transform* strip = cacheTransform();
    // The primary pointer, not the touch list: a mouse shows no touches on a desktop host.
    const platform::Vector3 world = PointerWorld(*camera);
    if (Input::GetPointerDown())
        m_buttonPress = platform::Physics2D::OverlapPoint({world.x, world.y}, kButtonMask) != nullptr;
    if (Input::GetPointer()) {
        if (mStatus == CommonStatus::Play) {
            // offset was taken at the grab, so the strip does not jump: strip at -2 and pointer at
            // 1 give -3, and a pointer at 0.5 then puts the strip at -2.5.
            const platform::Vector3 target = world + offset;
            strip->position({target.x, strip->position().y, 0});
            platform::Vector3 local = strip->localPosition();
            // MAX (-6) is the lower bound and MIN (0) the upper; std::clamp needs them in this
            // order.
            local.x = std::clamp(local.x, MAX, MIN);
            strip->localPosition(local);
        } else if (!m_buttonPress && !platform::Physics2D::OverlapPoint({world.x, world.y}, kButtonMask)) {
            mStatus = CommonStatus::Play;
            offset = strip->position() - world;
        }
    } else if (Input::GetPointerUp() && mStatus == CommonStatus::Play) {
        mStatus = CommonStatus::Valid;
    }
}

}  // namespace Tollbrook
