/*
 * Turns pointer polling into click, drag-start and drag-end events. Update takes a press only on
 * the object's own collider and remembers where it began; from then on m_isPress and m_isDrag
 * decide what movement and release mean. The two drag handlers serve Update and can also be called
 * by name, and they ignore calls that do not fit those flags.
 */
#include "widgets/vyButton.h"

#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/physics/Physics2D.h"

namespace Tollbrook {

using platform::Input;
using platform::Vector2;
using platform::Vector3;

namespace {
bool WorldPointUnderPointer(Vector2& out) {
    const platform::Camera* camera = platform::Camera::main();
    if (!camera) return false;
    const Vector3 world = camera->ScreenToWorldPoint(Input::pointerPosition());
    out = {world.x, world.y};
    return true;
}
}  // namespace

vyButton::vyButton() {
    m_hits.reserve(8);
    Method("onDragStart", &vyButton::onDragStart);
    Method("onDragEnd", &vyButton::onDragEnd);
    Method("onPress", &vyButton::onPress);
    Method("onRelease", &vyButton::onRelease);
    Method("OnClick", &vyButton::OnClick);
}

void vyButton::Awake() {
    if (!m_collider2d) m_collider2d = GetComponent<platform::Collider2D>();
}

bool vyButton::isColliderEnabled() const {
    return m_collider2d && m_collider2d->enabled();
}

void vyButton::onDragStart() {
    if (!m_isPress || m_isDrag) return;
    // Set before the events run, so a listener that calls this again starts no second drag.
    m_isDrag = true;
    platform::UIEventDelegate::ExecuteAll(OnDragStartEvent);
}

void vyButton::onDragEnd() {
    if (!m_isPress || !m_isDrag) return;
    // Both flags drop before the events run, so listeners already see the gesture as over.
    m_isPress = false;
    m_isDrag = false;
    platform::UIEventDelegate::ExecuteAll(OnDragEndEvent);
}

void vyButton::onPress() {
    m_isPress = true;
    m_isDrag = false;
}

void vyButton::onRelease() {
    if (m_isPress) platform::UIEventDelegate::ExecuteAll(OnClickEvent);
}

void vyButton::OnClick() {
    platform::UIEventDelegate::ExecuteAll(OnClickEvent);
}

bool vyButton::PointerIsOnOwnCollider() {
    Vector2 point;
    if (!WorldPointUnderPointer(point)) return false;
    platform::Physics2D::OverlapPointAll(point, platform::Physics2D::kDefaultRaycastLayers, m_hits);
    const platform::Collider2D* own = m_collider2d.get();
    for (const platform::Collider2D* hit : m_hits)
        if (hit == own) return true;
    return false;
}

void vyButton::Update() {
    if (!isColliderEnabled()) {
        // The press ended while the collider was off: it can no longer become a drag or a click, and a
        // stale press must not turn a later, unrelated press into a drag of this object.
        if (m_isPress && !Input::GetPointer()) m_isPress = m_isDrag = false;
        return;
    }

    if (Input::GetPointerDown()) {
        Vector2 point;
        // Without a main camera onUI is false, but the own-collider test then fails too, so no
        // press is taken.
        const bool onUI = WorldPointUnderPointer(point) &&
                          platform::Physics2D::OverlapPoint(point, platform::Physics2D::kUILayerMask);
        if (!onUI && PointerIsOnOwnCollider()) {
            m_touchPosition = Input::pointerPosition();
            m_isPress = true;
            m_isDrag = false;
        }
    }

    if (m_isPress && !m_isDrag && Input::GetPointer() &&
        Vector3::Distance(m_touchPosition, Input::pointerPosition()) > kDragStartDistance)
        onDragStart();

    if (Input::GetPointerUp()) {
        if (m_isPress) {
            // A drag let go at 45 px ends as a drag wherever the pointer is. At 30 px it takes the
            // other branch: over the object it raises a click and then the drag end, off the
            // object neither.
            if (m_isDrag && Vector3::Distance(m_touchPosition, Input::pointerPosition()) > kDragEndDistance) {
                onDragEnd();
            } else {
                if (PointerIsOnOwnCollider()) {
                    platform::UIEventDelegate::ExecuteAll(OnClickEvent);
                    // Needs m_isPress still set, so the flag is cleared only afterwards; for a
                    // plain click this returns at once.
                    onDragEnd();
                }
                m_isPress = false;
            }
        }
        m_isDrag = false;
    }
}

}  // namespace Tollbrook
