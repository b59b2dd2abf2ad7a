/*
 * Runs a station that is itself dragged onto cups and refills on its own when empty. The
 * container's change event, Show and the end of the flight home all lead to UpdateLayout, which
 * sets the drag state from the stock and starts the refill wait. When the wait ends,
 * CompleteRefill pays for and adds the units, and the resulting change event updates the state
 * again. FinishRefill takes the same path without waiting.
 */
#include "shift/stations/ElementalObject.h"

#include "foundation/Config.h"
#include "platform/base/Formatter.h"
#include "progression/DecorationManager.h"
#include "progression/EnchantEntity.h"
#include "progression/tables/DecorationTable.h"
#include "progression/tables/ObjectType.h"
#include "progression/tables/TutorialType.h"
#include "shift/CupUI.h"
#include "shift/GameWealthEffectManager.h"
#include "shift/GuestObject.h"
#include "shift/OrderObject.h"
#include "shift/TutorialManager.h"

namespace Tollbrook {

namespace {

// Starting and stopping the wait must use the same name, or FinishRefill could not cancel it.
constexpr std::string_view kRefillRoutine = "WaitRefill";
constexpr int kDragDepth = 1000;

bool IsTutorialStep(ObjectType objectType, TutorialType tutorialType) {
    const TutorialManager* tutorial = TutorialManager::Instance();
    return tutorial->IsPlaying() && tutorial->IsStep(objectType, tutorialType);
}

}  // namespace

const Tollbrook::DecorationData* ElementalObject::DecorationData() const {
    // Looked up on first use; a missing row is not remembered, so the next call tries again.
    if (!m_decorationData) m_decorationData = DecorationTable::GetData(DecorationID);
    return m_decorationData;
}

void ElementalObject::Show() {
    cacheSceneObject()->SetActive(true);
    if (!m_isShown) {
        m_isShown = true;
        m_decoration = DecorationManager::Instance()->Get(DecorationID);
        if (m_decoration) {
            // The container outlives the scene: its change reaches this station only while it exists.
            const platform::Ref<ElementalObject> self(this);
            m_decoration->OnChangeValue = [self](int32_t) {
                if (self) self->UpdateLayout();
            };
        }
    }
    UpdateLayout();
}

void ElementalObject::Hide() {
    cacheSceneObject()->SetActive(false);
}

void ElementalObject::UpdateLayout() {
    if (!m_decoration) return;
    const CommonStatus status = GetCommonStatus();
    if (m_decoration->Value() <= 0) {
        // During a drop the state is Use and the refill waits until the station is home.
        if (status != CommonStatus::Use) StartRefill();
        // If a drop uses the last unit, the state goes from Use to None here without a refill. A
        // later update that no longer finds Use starts it.
        SetCommonStatus(CommonStatus::None);
    } else if (status == CommonStatus::Use) {
        // With units left after a drop, the station passes through None first; an update that
        // finds it there makes it Valid.
        SetCommonStatus(CommonStatus::None);
    } else if (status != CommonStatus::Play && status != CommonStatus::Move) {
        SetCommonStatus(CommonStatus::Valid);
    }
}

void ElementalObject::StartRefill() {
    // UpdateLayout may run several times while the container is empty; the flag keeps that to one
    // wait and one charge.
    if (m_isRefilling || !m_decoration) return;
    const std::shared_ptr<EnchantEntity> refillTime = m_decoration->GetEnchantEntityRefillTime();
    if (!refillTime) return;
    const float delay = refillTime->Value();
    m_isRefilling = true;
    StartCoroutine(kRefillRoutine, WaitRefill(delay));
    if (m_debugTextMesh) {
        m_debugTextMesh->sceneObject()->SetActive(Config::DEVELOPMENT);
        if (Config::DEVELOPMENT) m_debugTextMesh->text(platform::Formatter::Format("{0}S", delay));
    }
    if (m_progressBar) m_progressBar->Play(delay);
}

platform::Routine ElementalObject::WaitRefill(float delay) {
    co_await platform::WaitForSeconds(delay);
    CompleteRefill();
}

void ElementalObject::CompleteRefill() {
    // Cleared before the refill because the change event re-enters UpdateLayout, which must be
    // able to start a new wait if the container is still empty.
    m_isRefilling = false;
    if (!m_decoration) return;
    // Its change event runs the layout update, which makes the station draggable.
    const int32_t cost = DecorationManager::Instance()->Refill(m_decoration.get(), true);
    if (cost < 0) GameWealthEffectManager::Instance()->Show(cacheTransform()->position(), cost);
}

void ElementalObject::FinishRefill() {
    if (!m_isRefilling) return;
    // Stopped first, otherwise the routine would later complete the same refill a second time.
    StopCoroutine(kRefillRoutine);
    CompleteRefill();
}

void ElementalObject::onStartDrag(vyDragScriptUpdate* widget) {
    BaseDragObject::onStartDrag(widget);
    SetDepth(kDragDepth);
    if (IsTutorialStep(ObjectType::Elemental, TutorialType::DragStart))
        TutorialManager::Instance()->NextTutorial();
}

void ElementalObject::onEndDrag(vyDragScriptUpdate* widget,
                                const std::vector<platform::SceneObject*>& targets) {
    isDragEndSuccess = false;
    const Tollbrook::DecorationData* row = DecorationData();
    // Every guest hit is served: one element over two overlapping guests reaches both nearest cups.
    for (platform::SceneObject* target : targets) {
        GuestObject* guest = target ? target->GetComponent<GuestObject>() : nullptr;
        if (!guest || !row || !m_decoration) continue;
        OrderObject* order = guest->GetNearPickupOrderObject(cacheTransform()->position());
        // A cup being emptied shows no view: nothing is used on it.
        CupUI* cup = order ? dynamic_cast<CupUI*>(order->GetSelectFoodUI()) : nullptr;
        // Use comes last in the condition, so a unit is spent only on a cup that has no elemental
        // decoration yet.
        if (cup && cup->GetDeco(DecoType::Elemental).empty() && m_decoration->Use()) {
            cup->AddDeco(row, false);
            isDragEndSuccess = true;
        }
    }
    BaseDragObject::onEndDrag(widget, targets);
}

void ElementalObject::onEndMove(vyDragScriptUpdate* widget) {
    BaseDragObject::onEndMove(widget);
    // Runs after the base class has ended the move, so a refill held back during the drop can
    // start now.
    UpdateLayout();
    if (!isDragEndSuccess && IsTutorialStep(ObjectType::GuestCup, TutorialType::DragEnd))
        TutorialManager::Instance()->PreTutorial();
}

}  // namespace Tollbrook
