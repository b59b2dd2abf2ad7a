#include "meta/SplashUI.h"

#include <cstdint>
#include <memory>

#include "foundation/Config.h"
#include "platform/base/Culture.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/storage/SettingsStore.h"

namespace Tollbrook {

SplashUI::SplashUI() {
    Method("PlayLogoAnimation", &SplashUI::PlayLogoAnimation);
    Method("GoToLobby", &SplashUI::GoToLobby);
}

void SplashUI::Awake() {
    // Number and date texts from here on must not follow the device's region settings.
    platform::Culture::UseInvariant();
}

void SplashUI::Start() {
    PlayLogoAnimation();
}

void SplashUI::PlayLogoAnimation() {
    if (!m_logo1) return;
    if (m_tollbrookLogoObject) m_tollbrookLogoObject->SetActive(true);
    // Each run counts its own finishes: the first turns the fade round, the second moves on.
    auto finished = std::make_shared<int32_t>(0);
    m_logo1->AddOnFinished(this, [this, finished] {
        const int32_t count = (*finished)++;
        if (count == 0) {
            if (m_logo1) m_logo1->PlayReverse();
        } else if (count == 1) {
            GoToLobby();
        }
    });
}

void SplashUI::GoToLobby() {
    platform::SettingsStore& settings = platform::Application::current().settings();
    if (settings.GetInt(Config::SAVE_INTRO_VIEW_KEY, 0) != 0) {
        platform::SceneManager::LoadScene(kTitleScene);
        return;
    }
    settings.SetInt(Config::SAVE_INTRO_VIEW_KEY, 1);
    platform::SceneManager::LoadScene(kIntroScene);
}

}  // namespace Tollbrook
