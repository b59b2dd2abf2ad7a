#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"

namespace platform {

enum class UIClipping { None, SoftClip, ConstrainButDontClip };

// A group of widgets drawn together: `depth` orders panels for drawing and for presses, `sortingOrder`
// orders them against world renderers (callers usually set both alike). The panel's local position is
// its scroll position: scrolling moves the panel by d and its clip offset by -d, so the clip region
// stays where it was on screen while the content moves.
class UIPanel : public Behaviour {
public:
    UIPanel();
    ~UIPanel() override;

    int depth() const { return m_depth; }
    void depth(int d) { m_depth = d; }
    int sortingOrder() const { return m_sortingOrder; }
    void sortingOrder(int s) { m_sortingOrder = s; }
    float alpha() const { return m_alpha; }
    void alpha(float a) { m_alpha = a; }
    // Own alpha times the final alpha of the nearest panel above.
    float finalAlpha() const;

    UIClipping clipping() const { return m_clipping; }
    void clipping(UIClipping c) { m_clipping = c; }
    // Centre and size of the clip region in the panel's local space, before the clip offset.
    Rect baseClipRegion() const { return m_baseClipRegion; }
    void baseClipRegion(Rect r) { m_baseClipRegion = r; }
    Vector2 clipOffset() const { return m_clipOffset; }
    void clipOffset(Vector2 o) { m_clipOffset = o; }
    Vector2 clipSoftness() const { return m_clipSoftness; }
    void clipSoftness(Vector2 s) { m_clipSoftness = s; }

    // The clip region in the panel's local space: the base region moved by the clip offset. Without
    // clipping it is the whole screen in UI units around the clip offset.
    Rect finalClipRegion() const;
    bool clipsChildren() const { return m_clipping == UIClipping::SoftClip; }
    // Whether a world point lies inside the region this panel and every clipping panel above show.
    bool IsVisible(Vector3 worldPoint) const;

    // Scrolls by `delta` UI units: the local position moves by delta, the clip offset by -delta.
    void MoveBy(Vector3 delta);

    // Every panel not yet destroyed, in creation order.
    static const std::vector<UIPanel*>& list();

protected:
    void OnComponentDestroyed() override;

private:
    int m_depth = 0;
    int m_sortingOrder = 0;
    float m_alpha = 1;
    UIClipping m_clipping = UIClipping::None;
    Rect m_baseClipRegion{{0, 0}, {300, 200}};
    Vector2 m_clipOffset;
    Vector2 m_clipSoftness{4, 4};
};

}  // namespace platform
