/*
 * Connects a drag driver's events to overridable operations. A pick-up raises the draw depth, a
 * drop starts the flight home, and the end of that flight makes the object draggable again and
 * restores its depth. The state is held by the driver alone, so status reads and writes go through
 * it.
 */
#include "shift/stations/BaseDragObject.h"

#include "foundation/Config.h"

namespace Tollbrook {

BaseDragObject::BaseDragObject() {
    Method("MoveOriginPosition", &BaseDragObject::MoveOriginPosition);
}

void BaseDragObject::Awake() {
    if (!m_vyDragScriptUpdate) return;
    // The driver may sit on another object and outlive this one: its calls are tied to this object.
    const platform::Ref<BaseDragObject> self(this);
    m_vyDragScriptUpdate->OnStartDrag = [self](vyDragScriptUpdate* widget) {
        if (self) self->onStartDrag(widget);
    };
    m_vyDragScriptUpdate->OnEndDrag = [self](vyDragScriptUpdate* widget,
                                             const std::vector<platform::SceneObject*>& targets) {
        if (self) self->onEndDrag(widget, targets);
    };
    m_vyDragScriptUpdate->OnEndMove = [self](vyDragScriptUpdate* widget) {
        if (self) self->onEndMove(widget);
    };
}

CommonStatus BaseDragObject::GetCommonStatus() const {
    return m_vyDragScriptUpdate ? m_vyDragScriptUpdate->mStatus : CommonStatus::None;
}

void BaseDragObject::SetCommonStatus(CommonStatus status) {
    if (m_vyDragScriptUpdate) m_vyDragScriptUpdate->mStatus = status;
}

void BaseDragObject::MoveOriginPosition() {
    if (m_vyDragScriptUpdate) m_vyDragScriptUpdate->MoveOriginPosition();
}

void BaseDragObject::Use() {
    SetCommonStatus(CommonStatus::Use);
}

void BaseDragObject::Clear() {
    if (m_vyDragScriptUpdate) m_vyDragScriptUpdate->Clear();
}

// There is nothing to reset at this level; subclasses override it.
void BaseDragObject::Reset() {}

void BaseDragObject::Finish() {
    SetCommonStatus(CommonStatus::Cache);
}

void BaseDragObject::onStartDrag(vyDragScriptUpdate* widget) {
    (void)widget;
    // The raised depth lasts through the flight home, until onEndMove puts the resting one back.
    SetDepth(Config::DEPTH_DRAG);
}

void BaseDragObject::onEndDrag(vyDragScriptUpdate* widget,
                               const std::vector<platform::SceneObject*>& targets) {
    (void)widget;
    (void)targets;
    // The targets are ignored here, so an override that accepts drops must deal with them itself
    // and call this only for a drop that should fly home.
    MoveOriginPosition();
}

void BaseDragObject::onEndMove(vyDragScriptUpdate* widget) {
    (void)widget;
    Clear();
    SetOriginDepth();
}

}  // namespace Tollbrook
