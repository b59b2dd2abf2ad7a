#include "shift/stations/CookieMachineObject.h"

#include <utility>

#include "foundation/Config.h"
#include "progression/EnchantEntity.h"
#include "progression/EnchantManager.h"
#include "progression/tables/ObjectType.h"
#include "progression/tables/SideDishMachineData.h"
#include "progression/tables/TutorialType.h"
#include "services/SoundManager.h"
#include "shift/GameUI.h"
#include "shift/Recipe.h"
#include "shift/TutorialManager.h"

namespace Tollbrook {

namespace {

void PlayEffect(std::string_view name) {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySound(SoundType::effect, name, false);
}

}  // namespace

void CookieMachineObject::Init(const SideDishMachineData* data) {
    m_data = data;
    cacheSceneObject()->SetActive(true);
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
        const int usable = static_cast<int>(quantity->Value());
        for (size_t i = 0; i < m_frameObjects.size(); ++i)
            if (m_frameObjects[i]) m_frameObjects[i]->Show(static_cast<int>(i) >= usable);
    }
    if (m_decoSprite)
        m_decoSprite->sprite(data->Elemental() == Elemental::Hot ? "Ingame/machine/machine_fire"
                                                                 : "Ingame/machine/machine_ice");
}

bool CookieMachineObject::HasFreeObject(const CookieFrameObject& frame) const {
    // Every busy mould without its cookie yet will take one from the pool when its baking ends.
    int free = 0;
    for (const platform::Ref<CookieObject>& item : m_objects)
        if (item && item->GetCommonStatus() == CommonStatus::Cache) ++free;
    for (const platform::Ref<CookieFrameObject>& other : m_frameObjects) {
        if (!other || other.get() == &frame || other->CookieStatus != CookieStatus::Play) continue;
        bool placed = false;
        for (const platform::Ref<CookieObject>& item : m_objects)
            if (item && item->cookieFrameObject() == other.get() &&
                item->GetCommonStatus() != CommonStatus::Cache)
                placed = true;
        if (!placed) --free;
    }
    return free > 0;
}

void CookieMachineObject::ShowObject(std::shared_ptr<Recipe> recipe, CookieFrameObject* frame) {
    if (!frame) return;
    CookieObject* item = nullptr;
    for (const platform::Ref<CookieObject>& candidate : m_objects) {
        if (candidate && candidate->GetCommonStatus() == CommonStatus::Cache) {
            item = candidate.get();
            break;
        }
    }
    if (!item) {
        // Nothing to place it with: the mould is freed rather than left busy for the rest of the day.
        frame->End();
        return;
    }
    PlayEffect("cookie_finish");
    item->cacheSceneObject()->SetActive(true);
    item->cacheTransform()->position(frame->CompleteTransform ? frame->CompleteTransform->position()
                                                              : frame->cacheTransform()->position());
    item->SetOriginDepth(Config::DEPTH_ICECREAM_PRODUCE);
    item->Show(std::move(recipe), frame);
    TutorialManager* tutorial = TutorialManager::Instance();
    if (tutorial->IsStep(ObjectType::SideDish, TutorialType::DragEnd)) {
        tutorial->NextTutorial();
        GameUI::Instance()->SetTouchValid(true);
    }
}

}  // namespace Tollbrook
