#pragma once

#include "platform/base/Vector.h"

namespace platform {

class Transform;

// Geometry shared by the layout widgets.
class UIMath {
public:
    // The box around every active widget in `content`'s subtree (content itself included when
    // `includeRoot`), in `relativeTo`'s local space. False when there is no widget.
    static bool CalculateRelativeWidgetBounds(const Transform* relativeTo, const Transform* content,
                                              Rect& out, bool includeRoot = true);
};

}  // namespace platform
