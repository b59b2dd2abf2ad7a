/*
 * Plays the screens around a shift by reading the scene and queueing one tap at a time. Update
 * runs once per frame: while a tap waits for its answer it only watches that wait, and otherwise
 * it picks an action by the active scene's name. In the lobby the order is popups, then buying or
 * turning to a town, then the errands, then the start button. Tap, the errands and the lobby share
 * one pending answer with its deadline, so a new tap may be queued only when none is pending. A
 * screen that does not respond ends the run with PlayerStopped.
 */
#include "player/ScreenPlayer.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "meta/IntroUI.h"
#include "meta/LobbyUI.h"
#include "meta/SelectTownUI.h"
#include "platform/core/Application.h"
#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/ui/UIEventSystem.h"
#include "player/ScreenQueries.h"
#include "player/ScriptedPlayer.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "progression/Wealth.h"
#include "services/PopupUI.h"

namespace Tollbrook::Player {

namespace {

// Update compares these with the active scene's name; under any other name it acts only while an
// errand is running.
constexpr std::string_view kIntroScene = "Intro";
constexpr std::string_view kTitleScene = "Title";
constexpr std::string_view kLobbyScene = "Main";
constexpr std::string_view kFirstScene = "Splash";
// A popup takes taps only once its show animation is nearly over; the player waits it out like a person.
constexpr double kPopupSettleSeconds = 0.5;
// After a purchase the lobby shows its effects and then the new town's story popup.
constexpr double kAfterPurchaseSeconds = 1.6;
// Longer than kAfterPurchaseSeconds, so the wait after a prompt purchase ends before a second tap
// would land on the same spot.
constexpr double kRetapSeconds = 2.0;

// Whether the wallet covers every part of the town's price.
bool Affords(const Town& town) {
    const TownData* row = town.TownData();
    // A town without a table row counts as not affordable, so it is never picked for buying.
    if (!row) return false;
    const Wealth* wallet = Wealth::Instance();
    // Types and prices pair up by index, and the shorter list sets the count; with no prices the
    // loop is skipped and the town is affordable.
    const size_t n = std::min(row->PriceTypes().size(), row->Prices().size());
    for (size_t i = 0; i < n; ++i)
        if (!wallet->Valid(row->PriceTypes()[i], row->Prices()[i])) return false;
    return true;
}

}  // namespace

ScreenPlayer::ScreenPlayer(LogSink log) : m_log(std::move(log)), m_errands(MakeLobbyErrands()) {}

void ScreenPlayer::Log(const std::string& line) {
    if (m_log) m_log(line);
}

PopupUI* ScreenPlayer::SettledPopup() {
    PopupUI* popup = TopPopup();
    if (!popup) return nullptr;
    // Another popup on top restarts the settling time. One first seen at 12.0 s is held back until
    // 12.5 s, so the frame that finds it always gets nullptr.
    if (popup != m_popup.get()) {
        m_popup = platform::Ref<PopupUI>(popup);
        m_popupSince = m_now;
    }
    return m_now - m_popupSince < kPopupSettleSeconds ? nullptr : popup;
}

void ScreenPlayer::RunErrand(LobbyErrand::Step step) {
    const LobbyErrand& errand = *m_errands[m_errandAt];
    switch (step) {
        case LobbyErrand::Step::Acted:
            // -1 means not waiting. A tap clears the wait, so the limit covers only an unbroken
            // run of Wait steps.
            m_errandWaitSince = -1;
            break;
        case LobbyErrand::Step::Wait:
            if (m_errandWaitSince < 0) m_errandWaitSince = m_now;
            if (m_now - m_errandWaitSince > kAnswerSeconds)
                throw PlayerStopped("lobby: " + std::string(errand.name()) + " waited more than " +
                                    std::to_string(static_cast<int>(kAnswerSeconds)) + " s");
            break;
        case LobbyErrand::Step::Done:
            // The next errand does not begin here but in a later RunErrands call, after PlayLobby
            // has closed leftover popups and chosen its town again.
            m_errandRunning = false;
            ++m_errandAt;
            break;
    }
}

bool ScreenPlayer::RunErrands(LobbyUI& lobby) {
    if (!m_errandRunning) {
        if (m_errandAt >= m_errands.size()) return false;
        m_errands[m_errandAt]->Begin();
        m_errandRunning = true;
        m_errandWaitSince = -1;
    }
    // True even when this step was Done: the errand has used up the frame, and the caller must not
    // go on to the start button.
    RunErrand(m_errands[m_errandAt]->Next(lobby, *this));
    return true;
}

void ScreenPlayer::Enter(std::string_view scene) {
    m_scene = std::string(scene);
    m_sceneSince = m_now;
    m_scenes.push_back(m_scene);
    Log("scene: " + m_scene);
}

void ScreenPlayer::Tap(platform::Transform& root, std::string_view name, std::string step,
                       std::function<bool()> answered) {
    // The search includes `root` itself, which lets PlayLobby pass a button's own transform
    // together with its own name.
    platform::Transform* at = FindNamed(root, name);
    if (!at) throw PlayerStopped(step + ": no \"" + std::string(name) + "\" on the screen");
    const platform::Camera* camera =
        platform::Camera::ui() ? platform::Camera::ui() : platform::Camera::main();
    if (!camera) throw PlayerStopped(step + ": no camera to aim through");
    const platform::Vector3 s = camera->WorldToScreenPoint(at->position());
    platform::Input::QueueTap({s.x, s.y});
    // Kept for the repeat tap, which aims at this same point without looking the object up again.
    m_tapAt = {s.x, s.y};
    m_retapAt = m_now + kRetapSeconds;
    m_step = std::move(step);
    m_answered = std::move(answered);
    m_deadline = m_now + kAnswerSeconds;
}

void ScreenPlayer::Update(double now) {
    m_now = now;
    const std::string scene = platform::SceneManager::activeSceneName();
    if (scene != m_scene) Enter(scene);

    if (m_answered) {
        // Until the queued input has been played, neither the answer nor the deadline is looked
        // at.
        if (platform::Input::queuedSteps() > 0) return;
        if (m_answered()) {
            m_answered = nullptr;
            m_step.clear();
        } else if (m_now > m_deadline) {
            // Repeats do not move the deadline. A tap at 5.0 s is repeated just after 7.0 s, 9.0 s
            // and so on, and the run stops once the time passes 15.0 s.
            throw PlayerStopped(m_step + ": the screen did not answer within " +
                                std::to_string(static_cast<int>(kAnswerSeconds)) + " s");
        } else if (m_now > m_retapAt && platform::UIEventSystem::IsTouchEnabled()) {
            // A tap the screen let pass (still moving, or covered a moment): a person taps again.
            platform::Input::QueueTap(m_tapAt);
            m_retapAt = m_now + kRetapSeconds;
        }
        // Also taken in the frame the answer arrives, so the next decision falls on a later frame.
        return;
    }
    // The loading overlay takes no taps while it comes and goes; neither does a person.
    if (!platform::UIEventSystem::IsTouchEnabled()) {
        // Moves the scene's start along, so the title's settling time and the logo's limit count
        // from when touch is back.
        m_sceneSince = m_now;
        return;
    }

    platform::World& world = platform::World::current();
    if (scene == kFirstScene) {
        if (m_now - m_sceneSince > kLogoSeconds)
            throw PlayerStopped("the logo did not give way within " + std::to_string(int(kLogoSeconds)) +
                                " s");
    } else if (scene == kIntroScene) {
        IntroUI* intro = world.FindFirstActive<IntroUI>();
        if (!intro) return;
        // Page and status are copied before the tap; a change in either, or the intro being gone,
        // is the answer.
        const int page = intro->m_pivot;
        const IntroUI::Status status = intro->m_status;
        if (status == IntroUI::Status::None) return;
        platform::Ref<IntroUI> watched(intro);
        Tap(*intro->sceneObject()->transform()->root(), "TapArea", "intro page " + std::to_string(page + 1),
            [watched, page, status] {
                return !watched || watched->m_pivot != page || watched->m_status != status;
            });
    } else if (scene == kTitleScene) {
        if (m_now - m_sceneSince < kPopupSettleSeconds) return;
        platform::SceneObject* root = world.Find("UIRoot");
        if (!root) return;
        Tap(*root->transform(), "TapArea", "title",
            [] { return platform::SceneManager::activeSceneName() != kTitleScene; });
    } else if (scene == kLobbyScene) {
        if (LobbyUI* lobby = world.FindFirstActive<LobbyUI>()) PlayLobby(*lobby);
    } else if (m_errandRunning && !platform::Application::current().scenes().switchPending()) {
        // An errand that took the player to another screen (the farm) goes on there.
        RunErrand(m_errands[m_errandAt]->NextElsewhere(scene, *this));
    }
}

void ScreenPlayer::PlayLobby(LobbyUI& lobby) {
    if (platform::Application::current().scenes().switchPending()) return;
    // A running errand comes before the popup closing below, because the popup on show may be the
    // one it is working in.
    if (m_errandRunning) {
        RunErrands(lobby);
        return;
    }
    if (TopPopup()) {
        // Start-up popups, the story of a new town and what an errand left open: read once they stand
        // still, then closed.
        PopupUI* popup = SettledPopup();
        if (!popup) return;
        platform::Ref<PopupUI> watched(popup);
        platform::Transform& box = *popup->sceneObject()->transform();
        const std::string name = popup->sceneObject()->name();
        // Tried in this order, and the first name found is tapped, so Confirm is used only when
        // neither close button exists.
        for (std::string_view button : {"Close", "CloseButton", "Confirm", "OK", "Cancel"}) {
            if (!FindNamed(box, button)) continue;
            Tap(box, button, "lobby: close " + name, [watched] { return !watched || watched->isClosing(); });
            return;
        }
        throw PlayerStopped("lobby: the popup " + name + " has no way to close it");
    }
    SelectTownUI* ring = lobby.m_selectTownUI.get();
    const std::shared_ptr<Town>& centred = lobby.selectTown();
    if (!ring || !centred) return;
    platform::Transform& root = *lobby.sceneObject()->transform()->root();

    // The next town, when its days are met and the wallet covers its price: turned to and bought.
    std::shared_ptr<Town> target;
    // The first match in the dictionary's order wins; with none, the highest town is played.
    for (const auto& [id, town] : TownManager::Instance()->Dict())
        if (town && !town->isPurchase() && town->ValidPurchase() && Affords(*town)) {
            target = town;
            break;
        }
    if (!target) target = TownManager::Instance()->Get(TownManager::Instance()->GetHighTownID());
    if (!target) throw PlayerStopped("lobby: no town to play");

    const int want = target->TownData() ? target->TownData()->id() : 0;
    const int at = ring->centerID();
    if (want != at) {
        // Steps to the right around a ring of ids 1 to kCount; the shorter way is taken, and right
        // on a tie. If kCount were 5, going from 1 to 4 gives right = 3, more than 2, so it turns
        // left and next = (0 + 4) % 5 + 1 = 5.
        const int right = (want - at + SelectTownUI::kCount) % SelectTownUI::kCount;
        const bool goRight = right <= SelectTownUI::kCount / 2;
        const int next = (at - 1 + (goRight ? 1 : SelectTownUI::kCount - 1)) % SelectTownUI::kCount + 1;
        platform::Ref<LobbyUI> watched(&lobby);
        // One tap turns one place; later frames come back here until the wanted town is centred.
        Tap(root, goRight ? "Right" : "Left", "lobby: turn to town " + std::to_string(want), [watched, next] {
            return !watched || (watched->selectTown() && watched->selectTown()->TownData() &&
                                watched->selectTown()->TownData()->id() == next);
        });
        return;
    }
    if (!centred->isPurchase()) {
        if (!Shows(lobby.m_buyButtonObject.get()))
            throw PlayerStopped("lobby: town " + std::to_string(want) + " shows no buy button");
        std::shared_ptr<Town> bought = centred;
        Tap(*lobby.m_buyButtonObject->transform(), lobby.m_buyButtonObject->name(),
            "lobby: buy town " + std::to_string(want), [bought] { return bought->isPurchase(); });
        ++m_townsBought;
        Log("lobby: bought town " + std::to_string(want));
        m_deadline = m_now + kAnswerSeconds;
        // Replaces the answer Tap has just set: besides the purchase itself, the effects must have
        // had their time before the lobby is read again.
        m_answered = [bought, this, since = m_now] {
            return bought->isPurchase() && m_now - since > kAfterPurchaseSeconds;
        };
        return;
    }
    // Reached only with the target town owned and centred; false means this visit's errands are
    // finished and the shift can start.
    if (RunErrands(lobby)) return;
    if (!Shows(lobby.m_startButtonObject.get()))
        throw PlayerStopped("lobby: the owned town shows no start button");
    Tap(*lobby.m_startButtonObject->transform(), lobby.m_startButtonObject->name(),
        "lobby: start town " + std::to_string(want),
        [] { return platform::SceneManager::activeSceneName() != kLobbyScene; });
    ++m_shiftsStarted;
    // The next lobby visit runs every errand again.
    m_errandAt = 0;
}

}  // namespace Tollbrook::Player
