#pragma once

#include <functional>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {

class UIPanel;
class UIProgressBar;

// Scrolls the content of the clipping panel on its own object. Drags reach it from UIDragScrollView
// components on the content's colliders; each drag moves the panel (its clip offset the other way).
// Bounds are the box of every widget under the panel, in the panel's space.
class UIScrollView : public Behaviour {
public:
    enum class Movement { Horizontal, Vertical, Unrestricted };
    enum class DragEffect { None, Momentum, MomentumAndSpring };

    UIScrollView();

    Movement movement() const { return m_movement; }
    void movement(Movement m) { m_movement = m; }
    DragEffect dragEffect() const { return m_dragEffect; }
    void dragEffect(DragEffect d) { m_dragEffect = d; }
    // Pull the content back inside the view when a drag ends.
    bool restrictWithinPanel() const { return m_restrictWithinPanel; }
    void restrictWithinPanel(bool r) { m_restrictWithinPanel = r; }

    UIPanel* panel() const;
    bool isDragging() const { return m_dragging; }

    // Optional bars whose values follow the scroll position (0 at the start: left or top).
    Ref<UIProgressBar> horizontalScrollBar;
    Ref<UIProgressBar> verticalScrollBar;

    std::function<void()> onDragStarted;
    std::function<void()> onDragFinished;

    // The content's box in the panel's space (recalculated when invalidated).
    Rect bounds();
    void InvalidateBounds() { m_boundsValid = false; }

    // Press and drag as forwarded by UIDragScrollView; ignored while disabled.
    void Press(bool pressed);
    void Drag(Vector2 delta);

    // Scrolls by `relative` UI units (the axis not allowed by the movement is dropped).
    void MoveRelative(Vector3 relative);
    // Brings the content back inside the view: at once, or by a SpringPanel. Content smaller than the
    // view is aligned to its top (vertical) or left (horizontal). Returns whether it had to move.
    bool RestrictWithinBounds(bool instant);
    // How far the view must move so the content fits it, in UI units.
    Vector3 ConstrainOffset();
    // Puts the content at its start (top-left) at once.
    void ResetPosition();
    // Sets the scroll bars from the position, recalculating the bounds first when asked.
    void UpdateScrollbars(bool recalculateBounds);

private:
    void OnScrolled();

    Movement m_movement = Movement::Horizontal;
    DragEffect m_dragEffect = DragEffect::MomentumAndSpring;
    bool m_restrictWithinPanel = true;
    bool m_dragging = false;
    bool m_boundsValid = false;
    Rect m_bounds;
};

}  // namespace platform
