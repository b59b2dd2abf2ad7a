#pragma once

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace platform {

class UIScrollView;

// On a collider inside a scroll view's content: forwards its presses and drags to the scroll view
// (the one set, else the nearest above).
class UIDragScrollView : public Behaviour {
public:
    UIDragScrollView();

    Ref<UIScrollView> scrollView;

private:
    UIScrollView* Target();
    void OnPress(bool pressed);
    void OnDrag(Vector2 delta);
};

}  // namespace platform
