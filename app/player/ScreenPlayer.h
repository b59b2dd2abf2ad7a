#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Ref.h"
#include "player/LobbyErrand.h"

namespace platform {
class Transform;
}

namespace Tollbrook {
class LobbyUI;
class PopupUI;
}  // namespace Tollbrook

namespace Tollbrook::Player {

// Plays the screens around the shift as a person would: it waits out the logo, taps through the intro and
// the title, closes the lobby's start-up popups, buys the next town when the wallet allows and its days are
// met, turns the ring to the town it plays, runs its errands there (one visit each, in order) and taps the
// start button. Like the shift player it reads the
// scene and acts only by queueing taps; a tap waits until the screen answered, and a screen that does not
// answer in time stops the run (PlayerStopped).
class ScreenPlayer : private ErrandContext {
public:
    using LogSink = std::function<void(const std::string&)>;

    explicit ScreenPlayer(LogSink log = {});
    ScreenPlayer(const ScreenPlayer&) = delete;
    ScreenPlayer& operator=(const ScreenPlayer&) = delete;

    // One frame's decision at `now` seconds of host time; it does nothing while the shift scene shows.
    void Update(double now);

    // The scenes entered, in order, as the log printed them.
    const std::vector<std::string>& scenes() const { return m_scenes; }
    // Towns bought from the lobby.
    int townsBought() const { return m_townsBought; }
    // Shifts started from the lobby's start button.
    int shiftsStarted() const { return m_shiftsStarted; }

    // Seconds a screen may take to answer a tap, and the logo to give way.
    static constexpr double kAnswerSeconds = 10;
    static constexpr double kLogoSeconds = 20;

private:
    void Enter(std::string_view scene);
    // ErrandContext: what the lobby's errands may do.
    double now() const override { return m_now; }
    void Tap(platform::Transform& root, std::string_view name, std::string step,
             std::function<bool()> answered) override;
    PopupUI* SettledPopup() override;
    void Log(const std::string& line) override;
    // Runs the current errand's step, or starts the next errand; false when this visit's errands are done.
    bool RunErrands(LobbyUI& lobby);
    // Books the current errand's step: the next errand after Done, a stop after waiting too long.
    void RunErrand(LobbyErrand::Step step);
    void PlayLobby(LobbyUI& lobby);

    LogSink m_log;
    std::vector<std::string> m_scenes;
    std::string m_scene;
    double m_now = 0;
    double m_sceneSince = 0;
    // The tap being waited on: its step name, what ends the wait, and when it times out.
    std::string m_step;
    std::function<bool()> m_answered;
    double m_deadline = 0;
    platform::Vector2 m_tapAt{};
    double m_retapAt = 0;
    // The top popup as last seen, and since when it shows.
    platform::Ref<PopupUI> m_popup;
    double m_popupSince = 0;
    // The lobby visit's errands: the current one, whether it has begun, and since when it only waits.
    std::vector<std::unique_ptr<LobbyErrand>> m_errands;
    size_t m_errandAt = 0;
    bool m_errandRunning = false;
    double m_errandWaitSince = -1;
    int m_townsBought = 0;
    int m_shiftsStarted = 0;
};

}  // namespace Tollbrook::Player
