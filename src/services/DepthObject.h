#pragma once

#include <utility>
#include <vector>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/Renderer.h"

namespace Tollbrook {

// A world object drawn by several renderers whose draw orders move together as one block: each keeps its
// offset below ResetValue within the object, so moving between the resting depth and the drag depth never
// accumulates. Base of the shift's draggable objects and food views.
class DepthObject : public TBBehaviour {
public:
    using DepthDict = std::vector<std::pair<platform::Ref<platform::Renderer>, int>>;

    DepthObject() = default;

    // Set by the template: the sprites, meshes and effects drawn for this object.
    std::vector<platform::Ref<platform::Renderer>> m_renderers;
    int ResetValue = 1000;

    // Records each renderer's draw order once, while nothing is recorded yet.
    virtual void SetDepthDict();
    // Keeps `depth` as the resting depth and moves there.
    virtual void SetOriginDepth(int depth);
    // Each renderer's order becomes `depth` plus its current order's remainder by ResetValue (sign of the
    // order, as integer % truncates); with ResetValue 0 the whole current order is the offset.
    virtual void SetDepth(int depth);
    // Back to the resting depth.
    virtual void SetOriginDepth();

    int originDepth() const { return m_originDepth; }
    // The orders recorded at creation, in renderer order.
    const DepthDict& depthDict() const { return m_depthDict; }

protected:
    void Awake() override;

    int m_originDepth = 0;
    DepthDict m_depthDict;
};

}  // namespace Tollbrook
