#pragma once

#include <vector>

#include "foundation/TBBehaviour.h"
#include "platform/base/Vector.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/UIEventDelegate.h"

namespace Tollbrook {

// Tap-and-drag detector of a world object. Watches the primary pointer every frame: a press on its own
// collider that moves more than 5 px becomes a drag; a release more than 40 px from the press point
// ends the drag, a release over the object is a click. A press over a UI collider (layer 5) is the UI's.
class vyButton : public TBBehaviour {
public:
    static constexpr float kDragStartDistance = 5.0f;
    static constexpr float kDragEndDistance = 40.0f;

    vyButton();

    // Event lists: layouts bind methods by name, code may add functions; raised in order.
    std::vector<platform::UIEventDelegate> OnClickEvent;
    std::vector<platform::UIEventDelegate> OnDragStartEvent;
    std::vector<platform::UIEventDelegate> OnDragEndEvent;

    // The detector's area; left empty by the layout, the object's first 2D collider is taken.
    platform::Ref<platform::Collider2D> m_collider2d;
    // Pointer position at the press, screen pixels.
    platform::Vector3 m_touchPosition;
    bool m_isPress = false;
    bool m_isDrag = false;

    bool isColliderEnabled() const;

    void onDragStart();
    void onDragEnd();
    void onPress();
    void onRelease();
    void OnClick();

protected:
    void Awake() override;
    void Update() override;

private:
    // Whether the own collider is among the default-layer hits at the pointer.
    bool PointerIsOnOwnCollider();

    std::vector<platform::Collider2D*> m_hits;
};

}  // namespace Tollbrook
