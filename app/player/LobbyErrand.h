#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Transform;
}

namespace Tollbrook {
class LobbyUI;
class PopupUI;
}  // namespace Tollbrook

namespace Tollbrook::Player {

// What an errand may do on the lobby's screens; the lobby player provides it.
class ErrandContext {
public:
    virtual ~ErrandContext() = default;
    virtual double now() const = 0;
    // Queues a tap on the object named `name` under `root` (through the UI camera). The errand's next step
    // runs once `answered` holds; the run stops (PlayerStopped) when it does not in time, or at once when no
    // such object shows.
    virtual void Tap(platform::Transform& root, std::string_view name, std::string step,
                     std::function<bool()> answered) = 0;
    // The top popup once it has shown long enough to take taps; nullptr while it settles or when none shows.
    virtual PopupUI* SettledPopup() = 0;
    // One line per action.
    virtual void Log(const std::string& line) = 0;
};

// One thing the scripted player does in the lobby between days, as a thrifty person would: it reads the
// screens and acts only through taps, one at a time.
class LobbyErrand {
public:
    enum class Step { Acted, Wait, Done };

    virtual ~LobbyErrand() = default;
    virtual std::string_view name() const = 0;
    // A new lobby visit begins; called once per visit before the first Next.
    virtual void Begin() {}
    // Runs each frame while this errand is current, with the lobby shown, no tap pending and touch enabled.
    // Acted: one tap was queued through `ctx`; Wait: nothing to do this frame; Done: finished for this visit
    // (popups it leaves open are closed by the lobby player).
    virtual Step Next(LobbyUI& lobby, ErrandContext& ctx) = 0;
    // The same, while this errand is current and another scene than the lobby shows (one the errand went to,
    // such as the farm); the errand takes the player back to the lobby before it is Done.
    virtual Step NextElsewhere(std::string_view scene, ErrandContext& ctx) {
        (void)scene;
        (void)ctx;
        return Step::Wait;
    }
};

// The errands of a lobby visit, in the order they run.
std::vector<std::unique_ptr<LobbyErrand>> MakeLobbyErrands();

}  // namespace Tollbrook::Player
