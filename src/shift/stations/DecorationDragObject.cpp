#include "shift/stations/DecorationDragObject.h"

#include <string>

#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "platform/core/Input.h"
#include "progression/tables/ObjectType.h"
#include "progression/tables/TutorialType.h"
#include "shift/CupUI.h"
#include "shift/GuestObject.h"
#include "shift/OrderObject.h"
#include "shift/TutorialManager.h"
#include "shift/stations/CookieItemObject.h"
#include "shift/stations/IcecreamObject.h"

namespace Tollbrook {

namespace {

bool IsTutorialStep(ObjectType objectType, TutorialType tutorialType) {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial->IsPlaying() && tutorial->IsStep(objectType, tutorialType);
}

}  // namespace

void DecorationDragObject::Awake() {
    m_homePosition = cacheTransform()->position();
    if (!m_vyDragScriptUpdate) return;
    // The driver's callbacks outlive nothing of ours: each holds a handle that reads empty once this
    // object is destroyed.
    const platform::Ref<DecorationDragObject> self(this);
    m_vyDragScriptUpdate->OnEndDrag = [self](vyDragScriptUpdate* widget,
                                             const std::vector<platform::SceneObject*>& targets) {
        if (self) self->onEndDrag(widget, targets);
    };
    m_vyDragScriptUpdate->OnEndMove = [self](vyDragScriptUpdate* widget) {
        if (self) self->onEndMove(widget);
    };
}

void DecorationDragObject::PlayDrag(const DecorationData* data) {
    if (!m_vyDragScriptUpdate || !data || vyDragScriptUpdate::SelectDragScript) return;
    vyDragScriptUpdate::SelectDragScript = m_vyDragScriptUpdate;
    m_decoData = data;
    cacheSceneObject()->SetActive(true);
    m_vyDragScriptUpdate->scrSpace.z = vyDragScriptUpdate::kDragScreenDepth;
    m_vyDragScriptUpdate->Play();
    if (m_sprite) m_sprite->sprite(Util::SpritePath("Ingame/Deco/", data->FileName()));
    if (IsTutorialStep(ObjectType::Straw, TutorialType::DragStart) ||
        IsTutorialStep(ObjectType::Topping, TutorialType::DragStart))
        TutorialManager::Instance()->NextTutorial();
}

void DecorationDragObject::Hide() {
    cacheSceneObject()->SetActive(false);
}

void DecorationDragObject::Update() {
    // The press began on the bowl, whose detector reports the release to the bowl; the floating
    // decoration polls the release itself.
    if (m_vyDragScriptUpdate && platform::Input::GetPointerUp() &&
        m_vyDragScriptUpdate->mStatus == CommonStatus::Play)
        m_vyDragScriptUpdate->End();
}

bool DecorationDragObject::DropCandy(const std::vector<platform::SceneObject*>& targets) {
    for (platform::SceneObject* target : targets)
        if (GuestObject* guest = target ? target->GetComponent<GuestObject>() : nullptr)
            return guest->AddCandy(m_decoData);
    return false;
}

bool DecorationDragObject::DropDecoration(const std::vector<platform::SceneObject*>& targets) {
    for (platform::SceneObject* target : targets) {
        // A finished cookie or skewer takes only the toppings its side dish allows.
        if (CookieItemObject* item = target ? target->GetComponent<CookieItemObject>() : nullptr) {
            if (!item->EqualsDeco(m_decoData) && item->AddDeco(m_decoData)) return true;
            continue;
        }
        // An ice cream takes any decoration it lacks.
        if (IcecreamObject* icecream = target ? target->GetComponent<IcecreamObject>() : nullptr) {
            if (icecream->EqualsDeco(m_decoData)) continue;
            icecream->AddDeco(m_decoData);
            return true;
        }
        GuestObject* guest = target ? target->GetComponent<GuestObject>() : nullptr;
        if (!guest) continue;
        OrderObject* order = guest->GetNearPickupOrderObject(cacheTransform()->position());
        // A cup being emptied shows no view, so nothing dropped on it is lost with the clean-up.
        CupUI* cup = order ? dynamic_cast<CupUI*>(order->GetSelectFoodUI()) : nullptr;
        if (cup && !cup->EqualsDeco(m_decoData)) {
            cup->AddDeco(m_decoData, false);
            return true;
        }
    }
    return false;
}

void DecorationDragObject::onEndDrag(vyDragScriptUpdate* widget,
                                     const std::vector<platform::SceneObject*>& targets) {
    (void)widget;
    const bool taken = m_decoData && (m_decoData->DecoType() == DecoType::Candy ? DropCandy(targets)
                                                                                : DropDecoration(targets));
    isDragEndSuccess = taken;
    // The driver takes its home at its first frame, which for an object first shown by a drag is a
    // point under the finger; home is the bowl.
    if (m_vyDragScriptUpdate) m_vyDragScriptUpdate->SetOriginWorldPosition(m_homePosition);
    if (!taken) {
        if (m_vyDragScriptUpdate) m_vyDragScriptUpdate->MoveOriginPosition();
        return;
    }
    if (OnUse) OnUse();
    if (m_vyDragScriptUpdate) {
        m_vyDragScriptUpdate->mStatus = CommonStatus::None;
        // Hidden at once rather than flown home: the next drag starts from the bowl.
        m_vyDragScriptUpdate->DispositionOriginPosition();
    }
    Hide();
}

void DecorationDragObject::onEndMove(vyDragScriptUpdate* widget) {
    (void)widget;
    if (m_vyDragScriptUpdate) m_vyDragScriptUpdate->mStatus = CommonStatus::None;
    if (!isDragEndSuccess && IsTutorialStep(ObjectType::GuestCup, TutorialType::DragEnd))
        TutorialManager::Instance()->PreTutorial();
    Hide();
}

}  // namespace Tollbrook
