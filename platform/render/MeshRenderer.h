#pragma once

#include "platform/render/Renderer.h"

namespace platform {

// A plain mesh drawn with its material; the mesh itself is only its local bounds.
class MeshRenderer : public Renderer {
public:
    Vector2 localSize() const { return m_localSize; }
    void localSize(Vector2 s) { m_localSize = s; }
    Vector2 localCenter() const { return m_localCenter; }
    void localCenter(Vector2 c) { m_localCenter = c; }

    Rect bounds() const override { return BoundsFromLocal(m_localCenter, m_localSize); }

private:
    Vector2 m_localSize;
    Vector2 m_localCenter;
};

}  // namespace platform
