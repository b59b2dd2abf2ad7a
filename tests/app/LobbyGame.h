#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "meta/LobbyUI.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIEventSystem.h"
#include "player/HeadlessHost.h"
#include "player/ScreenQueries.h"
#include "services/PopupUI.h"

namespace Tollbrook::Player {

inline std::string ContentRoot() {
    const char* root = std::getenv("KW_CONTENT_ROOT");
    return root ? root : "";
}

inline LobbyUI* Lobby() {
    return platform::World::current().FindFirstActive<LobbyUI>();
}

// The whole game on the sample content, started where a player starts, with the host's log kept; the
// lobby's screens are reached and used through it.
struct LobbyGame {
    explicit LobbyGame(uint64_t seed) : t{platform::TestOptions{ContentRoot(), seed}} {}
    virtual ~LobbyGame() {
        host.reset();
        HeadlessHost::ResetProcessState();
    }

    // Starts at the first scene; `everyFrame` runs after each frame the host steps.
    void Start(std::function<void()> everyFrame = {}) {
        HeadlessHost::ResetProcessState();
        HostOptions options;
        options.fromFirstScene = true;
        options.realClock = realClock;
        options.tick = [this, everyFrame = std::move(everyFrame)] {
            t.Step();
            if (everyFrame) everyFrame();
        };
        options.log = [this](const std::string& line) { lines.push_back(line); };
        host = std::make_unique<HeadlessHost>(t.app(), std::move(options));
    }

    // Runs until the lobby shows and stands still with nothing over it.
    bool RunToQuietLobby(double seconds = 300) {
        return host->RunUntil(
            [] {
                const LobbyUI* lobby = Lobby();
                return lobby && lobby->selectTown() && PopupUI::popupStack().empty() &&
                       platform::UIEventSystem::IsTouchEnabled();
            },
            seconds);
    }
    static platform::Transform& LobbyRoot() { return *Lobby()->sceneObject()->transform()->root(); }

    int Count(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }
    bool Logged(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    // The test application's clock as it is: every visit on one calendar day. Read by Start.
    bool realClock = false;
    platform::TestApplication t;
    std::vector<std::string> lines;
    std::unique_ptr<HeadlessHost> host;
};

}  // namespace Tollbrook::Player
