/*
 * Registers the cell's three row messages by name and gives showing and hiding their default,
 * switching the cell's whole object on or off.
 */
#include "widgets/ListObjectBase.h"

#include "platform/core/SceneObject.h"

namespace Tollbrook {

ListObjectBase::ListObjectBase() {
    Method("setIndex", &ListObjectBase::setIndex);
    Method("SetData", &ListObjectBase::SetData);
    Method("setLoad", &ListObjectBase::setLoad);
}

ListObjectBase::~ListObjectBase() = default;

platform::Transform* ListObjectBase::TransformCached() {
    if (!m_transfrom) m_transfrom = transform();
    return m_transfrom.get();
}

void ListObjectBase::Show() {
    sceneObject()->SetActive(true);
}

void ListObjectBase::Hide() {
    sceneObject()->SetActive(false);
}

void ListObjectBase::setIndex(int next) {
    // Runs before the store, so an override that reads `index` still sees the old row.
    OnIndexChanged(index, next);
    index = next;
}

}  // namespace Tollbrook
