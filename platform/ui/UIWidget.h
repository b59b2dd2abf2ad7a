#pragma once

#include <array>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"

namespace platform {

class UIPanel;

// Where a widget's rectangle hangs from its transform's position.
enum class UIPivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// Base of everything the UI draws: a rectangle of width x height UI units around the transform's
// position (placed by the pivot), a draw depth within its panel, a colour and an alpha.
class UIWidget : public Behaviour {
public:
    UIWidget() = default;

    int depth() const { return m_depth; }
    void depth(int d) { m_depth = d; }
    Color color() const { return m_color; }
    void color(Color c) { m_color = c; }
    // The widget's own alpha; it multiplies the colour's alpha and the panels' alphas.
    float alpha() const { return m_alpha; }
    void alpha(float a) { m_alpha = a; }

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Negative sizes read as 0.
    void width(int w);
    void height(int h);
    void SetDimensions(int w, int h);
    Vector2 localSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }

    UIPivot pivot() const { return m_pivot; }
    void pivot(UIPivot p) { m_pivot = p; }
    // The pivot as a fraction of the size from the bottom-left corner: TopLeft is (0, 1).
    Vector2 pivotOffset() const;

    // Corners in the widget's local space and in world space: bottom-left, top-left, top-right,
    // bottom-right.
    std::array<Vector3, 4> localCorners() const;
    std::array<Vector3, 4> worldCorners() const;
    // The rectangle in the widget's local space.
    Rect localRect() const;

    // Snaps the local position to whole UI units; sprites and labels also size themselves first.
    virtual void MakePixelPerfect();

    // colour alpha x own alpha x the final alpha of the nearest panel above (1 without one).
    float CalculateFinalAlpha() const;
    // The nearest panel on this object or above it.
    UIPanel* panel() const;

protected:
    // Sizes changed through the setters; labels reflow here.
    virtual void OnDimensionsChanged() {}
    // Writes the size without the hook, for subclasses that size themselves.
    void SetDimensionsRaw(int w, int h);

private:
    int m_depth = 0;
    Color m_color;
    float m_alpha = 1;
    int m_width = 100;
    int m_height = 100;
    UIPivot m_pivot = UIPivot::Center;
};

}  // namespace platform
