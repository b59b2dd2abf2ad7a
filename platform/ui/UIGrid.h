#pragma once

#include "platform/core/Behaviour.h"

namespace platform {

// Lays its children out in cells of cellWidth x cellHeight from its origin: along x then down
// (Horizontal) or down then along x (Vertical), starting a new line after maxPerLine cells (0: one
// line). Children keep their z; the order is the child order.
class UIGrid : public Behaviour {
public:
    enum class Arrangement { Horizontal, Vertical };

    Arrangement arrangement() const { return m_arrangement; }
    void arrangement(Arrangement a) { m_arrangement = a; }
    float cellWidth() const { return m_cellWidth; }
    void cellWidth(float w) { m_cellWidth = w; }
    float cellHeight() const { return m_cellHeight; }
    void cellHeight(float h) { m_cellHeight = h; }
    int maxPerLine() const { return m_maxPerLine; }
    void maxPerLine(int n) { m_maxPerLine = n < 0 ? 0 : n; }
    // Inactive children take no cell (otherwise they keep theirs).
    bool hideInactive() const { return m_hideInactive; }
    void hideInactive(bool h) { m_hideInactive = h; }

    // Lays the children out now.
    void Reposition();
    // Asks for a layout at this frame's LateUpdate.
    void repositionNow(bool on) { m_repositionNow = on; }
    bool repositionNow() const { return m_repositionNow; }

protected:
    void LateUpdate() override;

private:
    Arrangement m_arrangement = Arrangement::Horizontal;
    float m_cellWidth = 200;
    float m_cellHeight = 200;
    int m_maxPerLine = 0;
    bool m_hideInactive = true;
    bool m_repositionNow = false;
};

}  // namespace platform
