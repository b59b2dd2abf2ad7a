/*
 * Draws the tutorial overlay and turns screen presses into tutorial progress. It keeps no step of
 * its own: what it shows is read from the tutorial driver's current step, so the driver must set
 * that step before Show or ShowCurrentDesc is called. Update looks for presses while a tutorial
 * plays and passes them to onClick, which moves the driver on at touch steps.
 */
#include "shift/TutorialGameManger.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "progression/tables/TutorialData.h"
#include "progression/tables/TutorialEvent.h"
#include "services/SoundManager.h"
#include "shift/GameUI.h"
#include "shift/TutorialManager.h"

namespace Tollbrook {

namespace {

bool IsTouchStep(const TutorialData* step) {
    return step && step->TutorialEvent() == TutorialEvent::Touch;
}

}  // namespace

TutorialGameManger::TutorialGameManger() {
    Method("onClick", &TutorialGameManger::onClick);
}

TutorialGameManger* TutorialGameManger::Find() {
    // Instance() is reached only once an overlay is known to exist, so asking never creates one;
    // callers have to handle nullptr.
    if (HasInstance() || platform::World::current().FindFirstActive<TutorialGameManger>()) return Instance();
    return nullptr;
}

void TutorialGameManger::Show(platform::Vector3 worldPt, platform::Vector3 offsetLocalPosition) {
    ShowCurrentDesc();
    SetStencilSize(true);
    if (m_stencilTrans) {
        m_stencilTrans->position(worldPt);
        // The world position is set first so that the local position read back is the target in
        // overlay units. A local point of (120.7, -45.9) with an offset of (10, 0) ends at (130,
        // -45), since trunc cuts toward zero.
        const platform::Vector3 at = m_stencilTrans->localPosition() + offsetLocalPosition;
        // Whole units keep the opening's edges on pixels.
        m_stencilTrans->localPosition({std::trunc(at.x), std::trunc(at.y), 0});
    }
    if (m_speechNextObject)
        m_speechNextObject->SetActive(IsTouchStep(TutorialManager::Instance()->CurrentTutorialData()));
}

void TutorialGameManger::ShowCurrentDesc() {
    const TutorialData* step = TutorialManager::Instance()->CurrentTutorialData();
    static const std::string kNone;
    const std::string& text = step ? step->descript() : kNone;
    if (m_speechObject) m_speechObject->SetActive(!text.empty());
    if (m_speechNextObject) m_speechNextObject->SetActive(IsTouchStep(step));
    if (m_speechLabel) m_speechLabel->text(text);
    if (!step || !m_speechTrans) return;
    // The position type serves as the list index. A value beyond the list or an empty slot leaves
    // the bubble where it last stood.
    const size_t place = static_cast<size_t>(step->DescPositionType());
    if (place < m_speechPositionTrans.size() && m_speechPositionTrans[place])
        m_speechTrans->position(m_speechPositionTrans[place]->position());
}

void TutorialGameManger::SetStencilSize(bool isDefault) {
    if (m_stencilObject) m_stencilObject->SetActive(true);
    // The default shape puts the side parts at -80 and 80 with the centre part between them;
    // otherwise both sit at 0 and meet, and the centre and effect are hidden.
    const float gap = isDefault ? static_cast<float>(INTERVAL) : 0.0f;
    if (m_stencilLeftTrans) m_stencilLeftTrans->localPosition({-gap, 0, 0});
    if (m_stencilRightTrans) m_stencilRightTrans->localPosition({gap, 0, 0});
    if (m_stencilCenterObject) m_stencilCenterObject->SetActive(isDefault);
    if (m_stencilEffectObjcet) m_stencilEffectObjcet->SetActive(isDefault);
}

void TutorialGameManger::ShowGuide(platform::Transform* transFrom, platform::Transform* transTo) {
    if (m_guideObject) m_guideObject->SetActive(true);
    if (!m_guideTweenTransform) return;
    m_guideTweenTransform->from(transFrom);
    m_guideTweenTransform->to(transTo);
    // Rewinding first makes the hand start at the new origin even when an earlier guide was still
    // under way.
    m_guideTweenTransform->ResetToBeginning();
    m_guideTweenTransform->PlayForward();
}

void TutorialGameManger::HideGuide() {
    if (m_guideObject) m_guideObject->SetActive(false);
}

void TutorialGameManger::HideObjects() {
    // The stencil is hidden through its transform's object, which need not be the one shown.
    if (m_stencilTrans) m_stencilTrans->sceneObject()->SetActive(false);
    if (m_speechObject) m_speechObject->SetActive(false);
}

void TutorialGameManger::onClick() {
    TutorialManager* tutorial = TutorialManager::Instance();
    // Update passes on presses during other steps as well, so this check keeps a stray tap from
    // skipping an order or a drag.
    if (!IsTouchStep(tutorial->CurrentTutorialData())) return;
    if (SoundManager* sound = SoundManager::instance())
        sound->PlaySound(SoundType::effect, "btn_main", false);
    tutorial->NextTutorial();
}

void TutorialGameManger::Update() {
    // The tap may land anywhere, but not while the blocker holds touches off.
    if (!platform::Input::GetPointerDown() || !TutorialManager::Instance()->IsPlaying()) return;
    if (GameUI::Instance()->IsTouch()) onClick();
}

}  // namespace Tollbrook
