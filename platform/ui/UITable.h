#pragma once

#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"

namespace platform {

// Lays its active children out in rows of `columns` cells (0: one row), each column as wide as its
// widest child and each row as high as its highest child, measured by the widgets in each child's
// subtree. Every cell has `padding` on each side; a child's box is placed at its cell's top-left.
class UITable : public Behaviour {
public:
    int columns() const { return m_columns; }
    void columns(int c) { m_columns = c < 0 ? 0 : c; }
    Vector2 padding() const { return m_padding; }
    void padding(Vector2 p) { m_padding = p; }

    void Reposition();

private:
    int m_columns = 0;
    Vector2 m_padding;
    std::vector<float> m_widths;
    std::vector<float> m_heights;
};

}  // namespace platform
