/*
 * Ties the machine's frames to its pool of finished skewers and opens as many frames as the
 * upgrade allows. Each frame receives two callbacks leading back here: one asks whether a pooled
 * skewer is left for it, the other hands over the finished recipe to be placed. Both work on the
 * same m_objects pool.
 */
#include "shift/stations/TanghuruMachineObject.h"

#include <utility>

#include "progression/EnchantEntity.h"
#include "progression/EnchantManager.h"
#include "progression/tables/SideDishMachineData.h"
#include "shift/Recipe.h"
#include "shift/stations/MachineItems.h"

namespace Tollbrook {

void TanghuruMachineObject::Awake() {
    BindFrames();
}

void TanghuruMachineObject::BindFrames() {
    // Both callbacks test this reference on each call: once it is empty, nothing is placed and the
    // frame is told that no skewer is free.
    const platform::Ref<TanghuruMachineObject> self(this);
    for (const platform::Ref<TanghuruFrameObject>& frame : m_frameObjects) {
        if (!frame) continue;
        frame->OnCookie = [self](std::shared_ptr<Recipe> recipe, TanghuruFrameObject* f) {
            if (self) self->ShowObject(std::move(recipe), f);
        };
        frame->HasFreeObject = [self](const TanghuruFrameObject& f) {
            return self && self->HasFreeObject(f);
        };
    }
}

void TanghuruMachineObject::Init(const SideDishMachineData* data) {
    cacheSceneObject()->SetActive(true);
    // Frames added after the machine woke are bound here.
    BindFrames();
    m_tanghuruMachineData = data;
    if (!data) return;
    const std::shared_ptr<EnchantEntity> quantity =
        EnchantManager::Instance()->Get(data->EnchantIdQuantity());
    if (!quantity) return;
    // With a value of 2 and four frames, indexes 0 and 1 are shown usable, 2 and 3 locked.
    const int usable = static_cast<int>(quantity->Value());
    for (size_t i = 0; i < m_frameObjects.size(); ++i)
        if (m_frameObjects[i]) m_frameObjects[i]->Show(static_cast<int>(i) >= usable);
}

bool TanghuruMachineObject::HasFreeObject(const TanghuruFrameObject& frame) const {
    return MachineItems::FreeFor(m_objects, m_frameObjects, frame, &TanghuruObject::tanghuruFrameObject);
}

void TanghuruMachineObject::ShowObject(std::shared_ptr<Recipe> recipe, TanghuruFrameObject* frame) {
    MachineItems::PlaceFinished(m_objects, std::move(recipe), frame);
}

}  // namespace Tollbrook
