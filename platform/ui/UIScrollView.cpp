/*
 * Scrolls a panel's content in response to presses and drags, and brings it back within the view.
 * A press stops a running spring and drops the cached bounds, Drag goes through MoveRelative, and
 * a release may correct the position by ConstrainOffset, at once or by a spring. The bounds and
 * the clip region are both in the panel's space, so a scroll shifts the clip region while the
 * bounds stay cached. Code that changes the content between presses has to call InvalidateBounds,
 * or the old box stays in use.
 */
#include "platform/ui/UIScrollView.h"

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/SpringPanel.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIMath.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIProgressBar.h"

namespace platform {

UIScrollView::UIScrollView() {
    UIEventSystem::current();
}

UIPanel* UIScrollView::panel() const {
    return GetComponent<UIPanel>();
}

Rect UIScrollView::bounds() {
    if (!m_boundsValid) {
        // When the measurement fails the box is empty at the origin, and that result is cached
        // too.
        if (!UIMath::CalculateRelativeWidgetBounds(transform(), transform(), m_bounds, false)) m_bounds = {};
        m_boundsValid = true;
    }
    return m_bounds;
}

void UIScrollView::Press(bool pressed) {
    if (!isActiveAndEnabled()) return;
    if (pressed) {
        if (SpringPanel* sp = GetComponent<SpringPanel>()) sp->enabled(false);
        InvalidateBounds();
        return;
    }
    // The flag is cleared before the callback, so a handler that asks isDragging sees false. A
    // release without a drag can still restrict the content but raises no callback.
    const bool wasDragging = m_dragging;
    m_dragging = false;
    if (m_restrictWithinPanel) RestrictWithinBounds(m_dragEffect != DragEffect::MomentumAndSpring);
    if (wasDragging && onDragFinished) onDragFinished();
}

void UIScrollView::Drag(Vector2 delta) {
    if (!isActiveAndEnabled()) return;
    if (!m_dragging) {
        m_dragging = true;
        if (onDragStarted) onDragStarted();
    }
    MoveRelative({delta.x, delta.y, 0});
}

void UIScrollView::MoveRelative(Vector3 relative) {
    if (m_movement == Movement::Horizontal) relative.y = 0;
    if (m_movement == Movement::Vertical) relative.x = 0;
    relative.z = 0;
    if (UIPanel* p = panel())
        p->MoveBy(relative);
    else
        transform()->localPosition(transform()->localPosition() + relative);
    OnScrolled();
}

Vector3 UIScrollView::ConstrainOffset() {
    const UIPanel* p = panel();
    if (!p) return {};
    const Rect b = bounds();
    const Rect view = p->finalClipRegion();
    auto axis = [](float cMin, float cMax, float vMin, float vMax, bool alignMax) -> float {
        // Content from 0 to 60 in a view from 0 to 100 gives 0 when aligned to the minimum and 40
        // when aligned to the maximum.
        if (cMax - cMin <= vMax - vMin) return alignMax ? vMax - cMax : vMin - cMin;
        // For content 0 to 300 and a view -20 to 80 the result is -20: the panel moves by -20, its
        // clip region by +20, and the view starts at 0.
        if (cMin > vMin) return vMin - cMin;
        if (cMax < vMax) return vMax - cMax;
        return 0.0f;
    };
    Vector3 offset;
    if (m_movement != Movement::Vertical)
        offset.x = axis(b.center.x - b.size.x / 2, b.center.x + b.size.x / 2, view.center.x - view.size.x / 2,
                        view.center.x + view.size.x / 2, false);
    if (m_movement != Movement::Horizontal)
        offset.y = axis(b.center.y - b.size.y / 2, b.center.y + b.size.y / 2, view.center.y - view.size.y / 2,
                        view.center.y + view.size.y / 2, true);
    return offset;
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
    const Vector3 offset = ConstrainOffset();
    // Squared length, so offsets shorter than 0.001 units count as already in place.
    if (offset.x * offset.x + offset.y * offset.y < 1e-6f) return false;
    if (instant) {
        if (SpringPanel* sp = GetComponent<SpringPanel>()) sp->enabled(false);
        MoveRelative(offset);
    } else {
        SpringPanel::Begin(*sceneObject(), transform()->localPosition() + offset,
                           SpringPanel::kDefaultStrength);
    }
    return true;
}

void UIScrollView::ResetPosition() {
    InvalidateBounds();
    // A spring left running would pull the content away from its start again.
    if (SpringPanel* sp = GetComponent<SpringPanel>()) sp->enabled(false);
    const UIPanel* p = panel();
    if (!p) return;
    const Rect b = bounds();
    const Rect view = p->finalClipRegion();
    Vector3 offset;
    if (m_movement != Movement::Vertical)
        offset.x = (view.center.x - view.size.x / 2) - (b.center.x - b.size.x / 2);
    if (m_movement != Movement::Horizontal)
        offset.y = (view.center.y + view.size.y / 2) - (b.center.y + b.size.y / 2);
    MoveRelative(offset);
}

void UIScrollView::UpdateScrollbars(bool recalculateBounds) {
    if (recalculateBounds) InvalidateBounds();
    const UIPanel* p = panel();
    if (!p) return;
    const Rect b = bounds();
    const Rect view = p->finalClipRegion();
    // 0 when the view shows the content's start, 1 at its end.
    auto value = [](float travel, float moved) { return travel > 0 ? moved / travel : 0.0f; };
    // Content 500 wide in a view 200 wide has a travel of 300; a view 150 past the left edge gives
    // 0.5. Content that fits gives 0.
    if (horizontalScrollBar)
        horizontalScrollBar->value(
            value(b.size.x - view.size.x, (view.center.x - view.size.x / 2) - (b.center.x - b.size.x / 2)));
    if (verticalScrollBar)
        verticalScrollBar->value(
            value(b.size.y - view.size.y, (b.center.y + b.size.y / 2) - (view.center.y + view.size.y / 2)));
}

void UIScrollView::OnScrolled() {
    if (horizontalScrollBar || verticalScrollBar) UpdateScrollbars(false);
}

}  // namespace platform
