#include "meta/TutorialLobbyPopup.h"

#include <cstddef>

#include "foundation/Config.h"
#include "platform/core/Application.h"
#include "platform/storage/SettingsStore.h"

namespace Tollbrook {

TutorialLobbyPopup::TutorialLobbyPopup() {
    Method("onClick", &TutorialLobbyPopup::onClick);
}

void TutorialLobbyPopup::Start() {
    selectLayer(0);
}

void TutorialLobbyPopup::selectLayer(int index) {
    for (size_t i = 0; i < m_layers.size(); ++i)
        if (m_layers[i]) m_layers[i]->SetActive(static_cast<int>(i) == index);
}

void TutorialLobbyPopup::onClick() {
    // Taps during the slide-out would count the reading again.
    if (isClosing()) return;
    ++m_index;
    // Past the last page, whatever the layout holds (none at all included), the reading is done.
    if (m_index < static_cast<int>(m_layers.size())) {
        selectLayer(m_index);
        return;
    }
    platform::SettingsStore& settings = platform::Application::current().settings();
    settings.SetInt(Config::SAVE_TUTORIAL_LOBBY_MANAGER_KEY,
                    settings.GetInt(Config::SAVE_TUTORIAL_LOBBY_MANAGER_KEY, 0) + 1);
    HideUI();
}

}  // namespace Tollbrook
