/*
 * Holds a widget's size and turns it, with the pivot, into rectangles and corners. Size changes go
 * through SetDimensions, which clamps them and calls OnDimensionsChanged, or through
 * SetDimensionsRaw, which skips the hook. pivotOffset feeds localRect, localRect feeds
 * localCorners, and worldCorners transforms those, so a change to the pivot table moves them all.
 */
#include "platform/ui/UIWidget.h"

#include <cmath>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UIPanel.h"

namespace platform {

void UIWidget::width(int w) {
    SetDimensions(w, m_height);
}
void UIWidget::height(int h) {
    SetDimensions(m_width, h);
}

void UIWidget::SetDimensions(int w, int h) {
    const int nw = w < 0 ? 0 : w;
    const int nh = h < 0 ? 0 : h;
    // Setting the same size again does not call the hook, which spares a needless reflow.
    if (nw == m_width && nh == m_height) return;
    m_width = nw;
    m_height = nh;
    OnDimensionsChanged();
}

// An OnDimensionsChanged override can call this without being entered again.
void UIWidget::SetDimensionsRaw(int w, int h) {
    m_width = w < 0 ? 0 : w;
    m_height = h < 0 ? 0 : h;
}

Vector2 UIWidget::pivotOffset() const {
    switch (m_pivot) {
        case UIPivot::TopLeft:
            return {0, 1};
        case UIPivot::Top:
            return {0.5f, 1};
        case UIPivot::TopRight:
            return {1, 1};
        case UIPivot::Left:
            return {0, 0.5f};
        case UIPivot::Center:
            return {0.5f, 0.5f};
        case UIPivot::Right:
            return {1, 0.5f};
        case UIPivot::BottomLeft:
            return {0, 0};
        case UIPivot::Bottom:
            return {0.5f, 0};
        case UIPivot::BottomRight:
            return {1, 0};
    }
    return {0.5f, 0.5f};
}

Rect UIWidget::localRect() const {
    const Vector2 size = localSize();
    const Vector2 po = pivotOffset();
    // A 100 x 40 widget with a TopLeft pivot gets its centre at (50, -20), so it spans x 0 to 100
    // and y -40 to 0.
    return {{(0.5f - po.x) * size.x, (0.5f - po.y) * size.y}, size};
}

std::array<Vector3, 4> UIWidget::localCorners() const {
    const Rect r = localRect();
    const float x0 = r.center.x - r.size.x / 2, x1 = r.center.x + r.size.x / 2;
    const float y0 = r.center.y - r.size.y / 2, y1 = r.center.y + r.size.y / 2;
    return {Vector3{x0, y0, 0}, Vector3{x0, y1, 0}, Vector3{x1, y1, 0}, Vector3{x1, y0, 0}};
}

std::array<Vector3, 4> UIWidget::worldCorners() const {
    std::array<Vector3, 4> c = localCorners();
    for (Vector3& p : c) p = transform()->TransformPoint(p);
    return c;
}

void UIWidget::MakePixelPerfect() {
    Vector3 p = transform()->localPosition();
    p.x = std::round(p.x);
    p.y = std::round(p.y);
    transform()->localPosition(p);
}

float UIWidget::CalculateFinalAlpha() const {
    const UIPanel* p = panel();
    return m_color.a * m_alpha * (p ? p->finalAlpha() : 1.0f);
}

UIPanel* UIWidget::panel() const {
    // Searched on each call, so a widget moved under another panel finds the new one at once.
    return GetComponentInParent<UIPanel>();
}

}  // namespace platform
