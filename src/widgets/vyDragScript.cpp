#include "widgets/vyDragScript.h"

#include "platform/core/Camera.h"
#include "platform/core/Input.h"

namespace Tollbrook {

using platform::Input;
using platform::Vector3;

platform::Routine vyDragScript::OnDrag() {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) co_return;
    const Vector3 pointer = Input::pointerPosition();
    // The object's true screen depth, so it stays at its own world z.
    const Vector3 screenPoint = camera->WorldToScreenPoint(cacheTransform()->position());
    const Vector3 dragOffset =
        cacheTransform()->position() - camera->ScreenToWorldPoint({pointer.x, pointer.y, screenPoint.z});
    while (Input::GetPointer()) {
        // The camera is looked up again each frame: it may be gone by then.
        camera = platform::Camera::main();
        if (!camera) co_return;
        const Vector3 now = Input::pointerPosition();
        cacheTransform()->position(camera->ScreenToWorldPoint({now.x, now.y, screenPoint.z}) + dragOffset);
        co_await platform::NextFrame();
    }
}

}  // namespace Tollbrook
