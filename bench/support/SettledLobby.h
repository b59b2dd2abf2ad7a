#pragma once

#include <memory>

#include "foundation/Config.h"
#include "meta/LobbyUI.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"
#include "player/HeadlessHost.h"
#include "services/PopupUI.h"

namespace BenchSupport {

// A returning player's start up to the lobby on the sample content, with its start-up popups closed by the
// scripted player; `lobby` stays null when the lobby did not settle within a minute.
struct SettledLobby {
    platform::TestApplication t{platform::TestOptions{KW_SAMPLE_CONTENT, 7}};
    std::unique_ptr<Tollbrook::Player::HeadlessHost> host;
    Tollbrook::LobbyUI* lobby = nullptr;

    SettledLobby() {
        Tollbrook::Player::HeadlessHost::ResetProcessState();
        t.settings().SetInt(Tollbrook::Config::SAVE_INTRO_VIEW_KEY, 1);
        Tollbrook::Player::HostOptions options;
        options.fromFirstScene = true;
        options.tick = [this] { t.Step(); };
        host = std::make_unique<Tollbrook::Player::HeadlessHost>(t.app(), std::move(options));
        Tollbrook::LobbyUI* shown = nullptr;
        host->RunUntil(
            [&shown] {
                shown = platform::World::current().FindFirstActive<Tollbrook::LobbyUI>();
                return shown && shown->selectTown() && shown->m_selectTownUI &&
                       Tollbrook::PopupUI::popupStack().empty();
            },
            60.0);
        if (shown && shown->selectTown() && Tollbrook::PopupUI::popupStack().empty()) lobby = shown;
    }
    ~SettledLobby() { Tollbrook::Player::HeadlessHost::ResetProcessState(); }
    SettledLobby(const SettledLobby&) = delete;
    SettledLobby& operator=(const SettledLobby&) = delete;

    platform::Transform& root() { return *lobby->sceneObject()->transform()->root(); }
};

}  // namespace BenchSupport
