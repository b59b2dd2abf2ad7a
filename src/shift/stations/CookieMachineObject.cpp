/*
 * Wires the moulds to the machine and opens as many of them as the quantity enchant allows. A
 * mould calls back through HasFreeObject to learn whether a cookie is left for it, and through
 * OnCookie to have the finished one placed; both end in the shared MachineItems helpers.
 */
#include "shift/stations/CookieMachineObject.h"

#include <utility>

#include "progression/EnchantEntity.h"
#include "progression/EnchantManager.h"
#include "progression/tables/SideDishMachineData.h"
#include "shift/Recipe.h"
#include "shift/stations/MachineItems.h"

namespace Tollbrook {

void CookieMachineObject::Init(const SideDishMachineData* data) {
    m_data = data;
    cacheSceneObject()->SetActive(true);
    // The frames keep these callbacks, so they hold a handle that is tested on each call.
    const platform::Ref<CookieMachineObject> self(this);
    for (const platform::Ref<CookieFrameObject>& frame : m_frameObjects) {
        if (!frame) continue;
        frame->SetSideDishMachineData(data);
        frame->OnCookie = [self](std::shared_ptr<Recipe> recipe, CookieFrameObject* f) {
            if (self) self->ShowObject(std::move(recipe), f);
        };
        frame->HasFreeObject = [self](const CookieFrameObject& f) { return self && self->HasFreeObject(f); };
    }
    if (!data) return;
    if (const std::shared_ptr<EnchantEntity> quantity =
            EnchantManager::Instance()->Get(data->EnchantIdQuantity())) {
        // The cast drops the fraction: 2.9 gives 2, so moulds 0 and 1 open and mould 2 onwards is
        // locked.
        const int usable = static_cast<int>(quantity->Value());
        for (size_t i = 0; i < m_frameObjects.size(); ++i)
            if (m_frameObjects[i]) m_frameObjects[i]->Show(static_cast<int>(i) >= usable);
    }
    if (m_decoSprite)
        m_decoSprite->sprite(data->Elemental() == Elemental::Hot ? "Ingame/machine/machine_fire"
                                                                 : "Ingame/machine/machine_ice");
}

bool CookieMachineObject::HasFreeObject(const CookieFrameObject& frame) const {
    return MachineItems::FreeFor(m_objects, m_frameObjects, frame, &CookieObject::cookieFrameObject);
}

void CookieMachineObject::ShowObject(std::shared_ptr<Recipe> recipe, CookieFrameObject* frame) {
    MachineItems::PlaceFinished(m_objects, std::move(recipe), frame);
}

}  // namespace Tollbrook
