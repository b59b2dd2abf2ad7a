/*
 * Places an object once at an edge or the centre of the main camera's view. Start sets the world x
 * first, measured from 0, then adds the inset to the local position that results. Without a main
 * camera nothing moves.
 */
#include "widgets/vyHorizontalAnchor.h"

#include "platform/core/Application.h"
#include "platform/core/Camera.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/resources/Device.h"

namespace Tollbrook {

float vyHorizontalAnchor::SafeInset(bool iPhone, int screenWidth, int screenHeight, float safeAreaWidth) {
    if (screenWidth <= 0) return 0;
    const float w = static_cast<float>(screenWidth);
    // Height over width decides: 1125 / 2436 is about 0.46 and gets the inset, 750 / 1334 is about
    // 0.56 and gets none.
    if (iPhone) return static_cast<float>(screenHeight) / w < 0.5f ? kIPhoneInset : 0.0f;
    // Scales the lost pixels to the design width: 2000 wide with 1800 safe gives 200 · 1136 / 2000
    // = 113.6.
    if (w > safeAreaWidth) return (w - safeAreaWidth) * kDesignWidth / w;
    return 0;
}

void vyHorizontalAnchor::Start() {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return;
    // The orthographic size is half the view's height.
    height = 2 * camera->orthographicSize();
    width = height * camera->aspect();

    platform::Transform* t = cacheTransform();
    platform::Vector3 p = t->position();
    switch (side) {
        case Side::Left:
            p.x = -width / 2;
            break;
        case Side::Center:
            p.x = 0;
            break;
        case Side::Right:
            p.x = width / 2;
            break;
        default:
            return;
    }
    t->position(p);
    if (side == Side::Center) return;

    const bool iPhone = platform::Application::current().device().isIPhone();
    const float inset = SafeInset(iPhone, platform::Screen::width(), platform::Screen::height(),
                                  platform::Screen::safeArea().size.x);
    platform::Vector3 local = t->localPosition();
    local.x += side == Side::Left ? inset : -inset;
    t->localPosition(local);
}

}  // namespace Tollbrook
