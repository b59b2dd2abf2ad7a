#include "services/UIManager.h"

#include <vector>

#include "platform/base/Numbers.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Application.h"
#include "platform/core/Input.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "services/CommonIndicatorManager.h"
#include "services/PopupType.h"
#include "services/PopupUI.h"
#include "services/SoundManager.h"

namespace Tollbrook {

namespace {

// The pause popup's delayed call that sets the time scale to 0.
constexpr std::string_view kPauseStopMethod = "stop";

PopupUI* TopPopup() {
    const std::vector<platform::Ref<PopupUI>>& stack = PopupUI::popupStack();
    for (auto it = stack.rbegin(); it != stack.rend(); ++it)
        if (*it) return it->get();
    return nullptr;
}

}  // namespace

bool BackKeyHooks::IsCollectPopupKind(const PopupUI& popup) {
    return popup.popupType() == PopupType::CollectPopup;
}

platform::Transform* UIManager::uiParent() const {
    return uiCamera ? uiCamera->transform() : nullptr;
}

int UIManager::ManualHeightFor(float manualHeight, float manualWidth, int screenWidth, int screenHeight) {
    const float unitsPerPixel = manualHeight / static_cast<float>(screenHeight);
    const float screenUnits = unitsPerPixel * static_cast<float>(screenWidth);
    const float widthFit = manualHeight * (manualWidth / screenUnits);
    return platform::Numbers::TruncateToInt32(
        platform::Numbers::Floor(platform::Numbers::Max(manualHeight, widthFit)));
}

void UIManager::Awake() {
    isAwaked = true;
    // A root kept from an earlier scene wins over the one this scene brings.
    UIManager* registered = Instance();
    if (registered && registered != this) {
        platform::Destroy(sceneObject());
        return;
    }
    if (!isInit) {
        isInit = true;
        if (uiRoot)
            uiRoot->manualHeight(ManualHeightFor(ManualHeight, ManualWidth, platform::Screen::width(),
                                                 platform::Screen::height()));
    }
    if (isDontDestory) platform::KeepAcrossScenes(sceneObject());
    ShowBackGround();
}

void UIManager::LateUpdate() {
    if (!platform::Input::GetBackKeyDown()) return;
    // A second root destroys itself at the end of its first frame; only the registered one answers.
    if (HasInstance() && _instance.get() != this) return;
    PlayBackKeySound();
    GoBackState();
}

BackKeyHooks& UIManager::backKeyHooks() {
    static const bool registered =
        (platform::ProcessState::Register([] { s_backKeyHooks = BackKeyHooks{}; }), true);
    (void)registered;
    return s_backKeyHooks;
}

void UIManager::ShowBackGround() {
    if (BackGround) BackGround->SetActive(true);
}

void UIManager::HideBackGround() {
    if (BackGround) BackGround->SetActive(false);
}

void UIManager::GoBackState() {
    if (CommonIndicatorManager::IsShowIndicator()) return;
    BackKeyHooks& hooks = s_backKeyHooks;

    if (PopupUI* top = TopPopup()) {
        // The collection book closes even during a tutorial and whatever its back-key flag says.
        if (hooks.isCollectPopup(*top)) {
            PopupUI::HidePopup();
            return;
        }
        if (hooks.isTutorialShowing()) return;
        if (!top->isAndroidBackButtonClose) return;
        if (top->popupType() == PopupType::PausePopup) {
            // Leaving the pause this way must resume the game as its Resume button does, and its pending
            // stop must not freeze the game again after it closed.
            top->CancelInvoke(kPauseStopMethod);
            platform::Time::timeScale(1);
        }
        PopupUI::HidePopup();
        return;
    }

    if (hooks.isTutorialShowing()) return;
    switch (hooks.currentScene()) {
        case BackKeyScreen::Farm:
            PlayBackKeySound();
            platform::SceneManager::LoadScene(kLobbyScene);
            hooks.setScene(BackKeyScreen::None);
            break;
        case BackKeyScreen::Game:
            hooks.onClickPause();
            break;
        case BackKeyScreen::Title:
        case BackKeyScreen::Lobby:
        case BackKeyScreen::None:
            PopupUI::ShowPopup(PopupType::QuitPopup, nullptr, PopupAction(&UIManager::QuitApplication),
                               nullptr);
            break;
    }
}

void UIManager::PlayBackKeySound() {
    if (SoundManager* sound = SoundManager::instance())
        sound->PlaySound(SoundManager::SoundType::effect, kBackKeySound, false);
}

void UIManager::QuitApplication() {
    if (platform::Application* app = platform::Application::currentOrNull())
        app->flags().quitRequested = true;
}

}  // namespace Tollbrook
