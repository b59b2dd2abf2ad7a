/*
 * Walks the items once, placing each from its neighbour's height and its own.
 */
#include "widgets/vyVerticalAlignTools.h"

#include "platform/core/Transform.h"

namespace Tollbrook {

void vyVerticalAlignTools::Set(const std::vector<platform::Ref<vyVerticalAlignItem>>& items, float interval) {
    const vyVerticalAlignItem* previous = nullptr;
    float y = 0;
    for (const platform::Ref<vyVerticalAlignItem>& item : items) {
        if (!item) continue;
        // Positions are treated as centres: heights 100 and 60 with interval 10 put the second
        // item at -90.
        if (previous) y -= (previous->Height + item->Height) / 2 + interval;
        platform::Transform* t = item->cacheTransform();
        platform::Vector3 p = t->localPosition();
        p.y = y;
        t->localPosition(p);
        previous = item.get();
    }
}

}  // namespace Tollbrook
