/*
 * Walks a transform subtree and grows one box around the corners of its live, enabled widgets,
 * measured in another transform's local space. Collect does the recursion and the Box carries the
 * running result through it; CalculateRelativeWidgetBounds turns that into a centre and a size.
 */
#include "platform/ui/UIMath.h"

#include <algorithm>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UIWidget.h"

namespace platform {
namespace {

struct Box {
    Vector2 min, max;
    bool any = false;
};

void Collect(const Transform* relativeTo, const Transform* t, Box& box, bool self) {
    const SceneObject* obj = t->sceneObject();
    // An inactive object ends the walk for its whole subtree, while a disabled widget is skipped
    // alone and its children still count.
    if (!obj->activeInHierarchy()) return;
    if (self) {
        for (const auto& c : obj->components()) {
            const auto* w = dynamic_cast<const UIWidget*>(c.get());
            if (!w || !w->alive() || !w->enabled()) continue;
            for (const Vector3& corner : w->worldCorners()) {
                // Corners are converted one by one, so the box also holds for rotated or scaled
                // widgets; z is dropped.
                const Vector3 p = relativeTo->InverseTransformPoint(corner);
                if (!box.any) {
                    box.min = box.max = {p.x, p.y};
                    box.any = true;
                } else {
                    box.min = {std::min(box.min.x, p.x), std::min(box.min.y, p.y)};
                    box.max = {std::max(box.max.x, p.x), std::max(box.max.y, p.y)};
                }
            }
        }
    }
    // `self` can be false only for the root of the walk.
    for (const Transform* child : t->children()) Collect(relativeTo, child, box, true);
}

}  // namespace

bool UIMath::CalculateRelativeWidgetBounds(const Transform* relativeTo, const Transform* content, Rect& out,
                                           bool includeRoot) {
    Box box;
    Collect(relativeTo, content, box, includeRoot);
    if (!box.any) return false;
    // Corners (-10, 0) and (30, 20) give centre (10, 10) and size (40, 20). When there is no
    // widget, `out` is left untouched.
    out = {(box.min + box.max) / 2, box.max - box.min};
    return true;
}

}  // namespace platform
