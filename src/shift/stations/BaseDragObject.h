#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "services/DepthObject.h"
#include "widgets/CommonStatus.h"
#include "widgets/vyDragScriptUpdate.h"

namespace Tollbrook {

// Everything the player drags in the shift: a draw-depth block bound to the drag driver on its object.
// The driver's three events become the overridable drag operations below; the defaults draw a picked-up
// object above everything, fly a drop no target took home, and make an object that is home draggable
// again at its resting depth.
class BaseDragObject : public DepthObject {
public:
    BaseDragObject();

    // Set in the template; without one the object is never draggable and its state reads None.
    platform::Ref<vyDragScriptUpdate> m_vyDragScriptUpdate;

    // The driver's state; None without a driver.
    virtual CommonStatus GetCommonStatus() const;
    // Nothing without a driver.
    virtual void SetCommonStatus(CommonStatus status);
    // Flies home: Move, the return tween, then Clear and onEndMove. Also reached by name, as a delayed
    // call "MoveOriginPosition".
    virtual void MoveOriginPosition();
    virtual void Use();
    // Frees the one-drag lock and makes the object draggable (Valid).
    virtual void Clear();
    virtual void Reset();
    // Cache: finished.
    virtual void Finish();

    virtual void onStartDrag(vyDragScriptUpdate* widget);
    // The default for a drop that no target took: fly home.
    virtual void onEndDrag(vyDragScriptUpdate* widget, const std::vector<platform::SceneObject*>& targets);
    virtual void onEndMove(vyDragScriptUpdate* widget);

protected:
    // Binds the driver's events to the drag operations, so the most derived overrides receive them. Unlike
    // the depth block's own set-up it records no draw orders: a subclass that needs them records them.
    void Awake() override;
};

}  // namespace Tollbrook
