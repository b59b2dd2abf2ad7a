/*
 * Receives press and drag messages by name and passes them to a scroll view, doing nothing when
 * Target finds none.
 */
#include "platform/ui/UIDragScrollView.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/UIEventSystem.h"
#include "platform/ui/UIScrollView.h"

namespace platform {

UIDragScrollView::UIDragScrollView() {
    UIEventSystem::current();
    Method("OnPress", &UIDragScrollView::OnPress);
    Method("OnDrag", &UIDragScrollView::OnDrag);
}

UIScrollView* UIDragScrollView::Target() {
    // The view found is stored, so moving this object under another scroll view later does not
    // change the receiver.
    if (!scrollView) scrollView = GetComponentInParent<UIScrollView>();
    return scrollView.get();
}

void UIDragScrollView::OnPress(bool pressed) {
    if (UIScrollView* sv = Target()) sv->Press(pressed);
}

void UIDragScrollView::OnDrag(Vector2 delta) {
    if (UIScrollView* sv = Target()) sv->Drag(delta);
}

}  // namespace platform
