#include "shift/stations/TanghuruMachineObject.h"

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

void TanghuruMachineObject::Awake() {
    BindFrames();
}

void TanghuruMachineObject::BindFrames() {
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
    const int usable = static_cast<int>(quantity->Value());
    for (size_t i = 0; i < m_frameObjects.size(); ++i)
        if (m_frameObjects[i]) m_frameObjects[i]->Show(static_cast<int>(i) >= usable);
}

bool TanghuruMachineObject::HasFreeObject(const TanghuruFrameObject& frame) const {
    // Every busy frame without its skewer yet will take one from the pool when its cooking ends.
    int free = 0;
    for (const platform::Ref<TanghuruObject>& item : m_objects)
        if (item && item->GetCommonStatus() == CommonStatus::Cache) ++free;
    for (const platform::Ref<TanghuruFrameObject>& other : m_frameObjects) {
        if (!other || other.get() == &frame || other->CookieStatus != CookieStatus::Play) continue;
        bool placed = false;
        for (const platform::Ref<TanghuruObject>& item : m_objects)
            if (item && item->tanghuruFrameObject() == other.get() &&
                item->GetCommonStatus() != CommonStatus::Cache)
                placed = true;
        if (!placed) --free;
    }
    return free > 0;
}

void TanghuruMachineObject::ShowObject(std::shared_ptr<Recipe> recipe, TanghuruFrameObject* frame) {
    if (!frame) return;
    TanghuruObject* item = nullptr;
    for (const platform::Ref<TanghuruObject>& candidate : m_objects) {
        if (candidate && candidate->GetCommonStatus() == CommonStatus::Cache) {
            item = candidate.get();
            break;
        }
    }
    if (!item) {
        // Nothing to place it with: the frame is freed rather than left busy for the rest of the day.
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
