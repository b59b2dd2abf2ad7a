#pragma once

#include <functional>
#include <string_view>

#include "foundation/UI_Singleton.h"
#include "platform/core/Camera.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/ui/UIRoot.h"

namespace Tollbrook {

class PopupUI;

// The screen kind as the back key sees it: the members and values of the run state's `Scene`, which
// lives in a layer above this one (the installer converts by value).
enum class BackKeyScreen { Title = 0, Lobby = 1, Game = 2, Farm = 3, None = 4 };

// What the back key needs from the layers above: the run state, the tutorial, the shift's HUD and the
// collection book all live there, so services cannot include them. Each defaults to the neutral answer;
// the progression, shift and meta layers install theirs when they start, tests install fakes.
struct BackKeyHooks {
    // QBUser.Scene.
    std::function<BackKeyScreen()> currentScene = [] { return BackKeyScreen::None; };
    // Writes QBUser.Scene.
    std::function<void(BackKeyScreen)> setScene = [](BackKeyScreen) {};
    // TutorialManager.Instance.CurrentTutorialData exists.
    std::function<bool()> isTutorialShowing = [] { return false; };
    // GameUI.Instance.onClickPause.
    std::function<void()> onClickPause = [] {};
    // The popup is a CollectPopup or derives from it; until the lobby layer installs the class test, the
    // collection book's popup kind stands for it.
    std::function<bool(const PopupUI&)> isCollectPopup = IsCollectPopupKind;

    static bool IsCollectPopupKind(const PopupUI& popup);
};

// The UI root of a scene: fits the UI to the screen, gives the parent of every popup and the busy
// overlay, and turns the device's back key into one fixed decision (GoBackState).
class UIManager : public UI_Singleton<UIManager> {
public:
    static constexpr std::string_view kTypeName = "UIManager";
    static constexpr std::string_view kBackKeySound = "btn_main";
    static constexpr std::string_view kLobbyScene = "Main";

    UIManager() = default;

    // Scene values.
    platform::Ref<platform::UIRoot> uiRoot;
    platform::Ref<platform::Camera> uiCamera;
    platform::Ref<platform::SceneObject> BackGround;
    float ManualHeight = static_cast<float>(platform::Screen::kDesignHeight);
    float ManualWidth = static_cast<float>(platform::Screen::kDesignWidth);
    bool isDontDestory = false;
    bool isInit = false;
    bool isAwaked = false;

    // The popup parent: the UI camera's transform, or nothing without a camera.
    platform::Transform* uiParent() const;

    void ShowBackGround();
    void HideBackGround();

    // The back key's decision; the key itself also plays "btn_main" first.
    void GoBackState();

    // The root height for a design size on a screen, in single precision in the game's order: the
    // design height on screens at least as wide as the design, taller on narrower ones.
    static int ManualHeightFor(float manualHeight, float manualWidth, int screenWidth, int screenHeight);

    // The first use registers their reset to the neutral defaults with ProcessState.
    static BackKeyHooks& backKeyHooks();

protected:
    void Awake() override;
    // The back key is read after every frame's updates.
    void LateUpdate() override;

private:
    static void PlayBackKeySound();
    static void QuitApplication();

    inline static BackKeyHooks s_backKeyHooks;
};

}  // namespace Tollbrook
