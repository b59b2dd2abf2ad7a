#include "player/TutorialScript.h"

#include <string>

#include "platform/base/Formatter.h"
#include "platform/base/Vector.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "player/ScreenQueries.h"
#include "player/ScriptedPlayer.h"
#include "progression/tables/ObjectType.h"
#include "progression/tables/TutorialData.h"
#include "progression/tables/TutorialEvent.h"
#include "progression/tables/TutorialTable.h"
#include "progression/tables/TutorialType.h"
#include "services/PopupType.h"
#include "services/PopupUI.h"
#include "shift/GameLayer.h"
#include "shift/GameUI.h"
#include "shift/GuestObject.h"
#include "shift/OrderManager.h"
#include "shift/OrderSheetObject.h"
#include "shift/TutorialManager.h"
#include "shift/stations/IcecreamObject.h"
#include "shift/stations/SideDishGameManager.h"
#include "widgets/CommonStatus.h"

namespace Tollbrook::Player {

namespace {

using platform::Vector3;

// A spot on no station, guest or button.
constexpr Vector3 kNeutralPoint = {0, 1.0f, 0};
// Counter cups are aimed above their position, inside the guest's collider.
constexpr float kCupAimY = 0.35f;
// The longest a step may wait for the scene: a mix, a bake or a refill, and the flights between.
constexpr double kStepSec = 40.0;
constexpr double kAnswerSec = 3.0;
constexpr double kPopupSettleSec = 0.2;

int CurrentID() {
    const TutorialData* step = TutorialManager::Instance()->CurrentTutorialData();
    return step ? step->id() : 0;
}

// Until the step shown is no longer `id`.
auto Leaves(int id) {
    return [id] { return CurrentID() != id; };
}

// Where a drag toward the step's object lets go: a guest at its slot point, a counter cup at its aim
// point, anything else at its position.
Vector3 TargetPoint(const TutorialData& step, const platform::Transform& object) {
    if (step.ObjectType() == ObjectType::GuestCup) return object.position() + Vector3{0, kCupAimY, 0};
    return object.position();
}

// A poured ice cream waiting in its slot, or nullptr.
IcecreamObject* ReadyIcecream(const GameLayer& layer) {
    const SideDishGameManager* machine = layer.m_icecreamMachineObject.get();
    if (!machine || !machine->sceneObject()->activeInHierarchy()) return nullptr;
    for (const platform::Ref<IcecreamObject>& ice : machine->m_icecreamObjects)
        if (ice && ice->sceneObject()->activeInHierarchy() && ice->GetCommonStatus() == CommonStatus::Valid)
            return ice.get();
    return nullptr;
}

}  // namespace

bool TutorialScript::Plan(ScriptedPlayer& player, double now) {
    TutorialManager* tutorial = TutorialManager::Instance();
    const TutorialData* step = tutorial->CurrentTutorialData();
    if (!tutorial->IsPlaying() || !step) return false;
    if (step->id() != m_stepID) {
        m_stepID = step->id();
        m_stepSince = now;
    } else if (now - m_stepSince > kStepSec) {
        throw PlayerStopped(
            platform::Formatter::Format("tutorial step {0}: no progress in {1:0} s", m_stepID, kStepSec));
    }
    GameLayer* layer = player.Layer();
    if (!layer) return true;
    const int id = step->id();
    const TutorialType type = step->TutorialType();
    const std::string name = "tutorial " + std::to_string(id);

    if (PopupUI* popup = TopPopup()) {
        // Only the popup the step opened is closed; any other (the day's start) is waited out.
        const PopupType kind =
            type == TutorialType::RecipePopup ? PopupType::CollectPopup : PopupType::TutorialPopup;
        const bool ours = (type == TutorialType::RecipePopup || type == TutorialType::TutorialPopup) &&
                          popup->popupType() == kind && !popup->isClosing();
        platform::Transform* close =
            ours ? FindNamed(*popup->sceneObject()->transform(), "CloseButton") : nullptr;
        if (!close) return true;
        if (m_popup.get() != popup) {
            m_popup = popup;
            m_popupSince = now;
        }
        if (now - m_popupSince < PopupUI::kAnimTime + kPopupSettleSec) return true;
        const platform::Camera* camera =
            platform::Camera::ui() ? platform::Camera::ui() : platform::Camera::main();
        const Vector3 s = camera->WorldToScreenPoint(close->position());
        player.TapScreen(name + ": CloseButton", {s.x, s.y}, Leaves(id), kAnswerSec + 2.0);
        return true;
    }

    const GameUI* ui = GameUI::HasInstance() ? GameUI::Instance() : nullptr;
    // The blocker holds touches off while a guarded action runs and before the guest has ordered.
    if (!ui || !ui->IsTouch()) return true;
    GuestObject* guest = layer->TutorialGuestObject();

    switch (type) {
        case TutorialType::DragStart: {
            const TutorialData* next = TutorialTable::GetData(step->NextTutorialID());
            platform::Transform* from = layer->GetObjectTransform(step);
            platform::Transform* to = layer->GetObjectTransform(next);
            if (!from || !to) return true;
            player.Drag(name + ": drag", from->position(), TargetPoint(*next, *to), Leaves(id), kAnswerSec);
            return true;
        }
        case TutorialType::DragEnd:
            // The station dropped works; its end moves the step on.
            return true;
        case TutorialType::Touch:
            if (step->ObjectType() == ObjectType::GuestCoin) {
                if (guest && guest->Status == CommonStatus::Play) {
                    // An ice cream the step before poured is handed over first.
                    if (IcecreamObject* ice = ReadyIcecream(*layer)) {
                        const platform::Ref<GuestObject> g(guest);
                        player.Drag(
                            name + ": ice cream", ice->sceneObject()->transform()->position(),
                            guest->sceneObject()->transform()->position(),
                            [g] { return !g || g->Status != CommonStatus::Play; }, kAnswerSec);
                        return true;
                    }
                }
                // Anything else before the coins is the day's ordinary work.
                if (!guest || guest->Status != CommonStatus::ValidReward) return false;
                player.Tap(name + ": coins", guest->sceneObject()->transform()->position(), Leaves(id),
                           kAnswerSec);
                return true;
            }
            if (step->ObjectType() == ObjectType::SideDish) {
                platform::Transform* lever = layer->GetObjectTransform(step);
                if (!lever) return true;
                player.Tap(name + ": lever", lever->position(), Leaves(id), kAnswerSec);
                return true;
            }
            break;
        case TutorialType::Order:
            // The order is read once the sheet shows.
            if (!guest || !guest->m_orderSheetObject ||
                !guest->m_orderSheetObject->sceneObject()->activeSelf())
                return true;
            break;
        default:
            break;
    }
    if (step->TutorialEvent() == TutorialEvent::Touch)
        player.Tap(name + ": tap", kNeutralPoint, Leaves(id), kAnswerSec);
    return true;
}

}  // namespace Tollbrook::Player
