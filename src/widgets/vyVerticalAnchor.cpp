/*
 * Turns the chosen side into a local y measured from the UI root's middle; without a manager or
 * root the object stays put.
 */
#include "widgets/vyVerticalAnchor.h"

#include "platform/core/Transform.h"
#include "platform/ui/UIRoot.h"
#include "services/UIManager.h"

namespace Tollbrook {

void vyVerticalAnchor::Start() {
    UIManager* manager = UIManager::Instance();
    if (!manager || !manager->uiRoot) return;
    // A manual height of 1280 gives 640 at the top and -640 at the bottom.
    const float half = 0.5f * static_cast<float>(manager->uiRoot->manualHeight());

    platform::Transform* t = cacheTransform();
    platform::Vector3 p = t->localPosition();
    switch (side) {
        case Side::Top:
            p.y = half;
            break;
        case Side::Center:
            p.y = 0;
            break;
        case Side::Bottom:
            p.y = -half;
            break;
        default:
            return;
    }
    t->localPosition(p);
}

}  // namespace Tollbrook
