#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/Nullable.h"
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Object.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenPosition.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "services/PopupData.h"
#include "services/PopupType.h"

namespace Tollbrook {

// An action a popup keeps for later (OK, cancel, close callback). One tied to an owner (a scene object or
// component) is skipped once the owner is destroyed, so a popup never calls into a screen that died first.
class PopupAction {
public:
    PopupAction() = default;
    PopupAction(std::nullptr_t) {}
    template <class F>
    requires std::is_invocable_v<F&> &&(!std::is_same_v<std::decay_t<F>, PopupAction>)PopupAction(F fn)
        : m_fn(std::move(fn)) {}
    template <class F>
    requires std::is_invocable_v<F&> PopupAction(const platform::Object* owner, F fn)
        : m_fn(std::move(fn)), m_owner(owner), m_tied(true) {}

    // Set, and its owner (if any) still alive.
    explicit operator bool() const { return m_fn && (!m_tied || m_owner); }
    // Runs the action; false when it is empty or its owner is gone.
    bool operator()() const {
        if (!*this) return false;
        m_fn();
        return true;
    }

private:
    std::function<void()> m_fn;
    platform::Ref<const platform::Object> m_owner;
    bool m_tied = false;
};

// The base of every popup: a copy of the template "QB/Popup/{kind}" under the UI root's popup parent,
// layered by its place on the one popup stack, animated in and out on real time, closed through OK, cancel
// or a plain close.
class PopupUI : public platform::Behaviour {
public:
    // A popup waiting until no popup is open.
    class PopupQueueData : public Nullable {
    public:
        PopupType popupType = PopupType::OutOfIndex;
        std::shared_ptr<PopupData> popupData;
        PopupAction okAction;
        PopupAction cancelAction;
    };

    static constexpr float kAnimTime = 0.3f;
    // Dimming opacity at the start of the show animation and the floor of both animations.
    static constexpr float kMinAlpha = 0.1f;
    // OK and cancel are ignored for the first 80 % of the show animation.
    static constexpr float kClickGate = 0.8f;
    // The hide animation closes the popup at this share of its length.
    static constexpr float kHideCloseAt = 0.6f;
    // The hide animation fades the dimming from this opacity, whatever minBgAlpha holds.
    static constexpr float kHideBgAlpha = 0.7f;
    static constexpr int kDepthBand = 10;

    PopupUI();

    // Set by the template.
    std::vector<platform::Ref<platform::UIPanel>> popupPanel;
    std::vector<platform::Ref<platform::SceneObject>> SequenceDepthObjects;
    platform::Ref<platform::Transform> boxArea;
    platform::Ref<platform::UITexture> backGround;
    platform::Ref<platform::UISprite> backGroundSpirte;
    float minBgAlpha = 0.7f;
    platform::Ref<platform::TweenPosition> movePosition;
    bool autoHide = false;
    int defaultDrawOrder = 200;
    bool isAndroidBackButtonClose = true;

    PopupAction EndShowAnimate;
    // Run once when the last popup closes while the queue is empty.
    inline static PopupAction FinishQueuePopup;
    // Run once when the popup is destroyed; screens chain popups with it.
    PopupAction onDestoryCallback;
    // The popup's base depth; subclasses layer their cells, particles and animations on LowDepth + 1..9.
    int LowDepth = 0;

    // The new popup, or nullptr when its template is missing. The last argument is not used.
    static PopupUI* ShowPopup(PopupType popupType, std::shared_ptr<PopupData> popupData = nullptr,
                              PopupAction okAction = {}, PopupAction cancelAction = {},
                              bool hideMainDropDownMenu = true);
    // The copied popup with its depths set, or nullptr.
    static PopupUI* CreateUI(PopupType popupType, platform::Transform* parent,
                             platform::Vector3 localPosition);

    static void RefreshAll();
    // Closes the topmost popup through its HideUI.
    static void HidePopup();
    // Closes every open popup at once, bottom first, without sliding out.
    static void HideAllPopup();
    static void ShowQueuePopup(PopupType popupType, std::shared_ptr<PopupData> popupData,
                               PopupAction okAction, PopupAction cancelAction);
    static void ShowQueuePopup();

    // Open popups, bottom first.
    static const std::vector<platform::Ref<PopupUI>>& popupStack();
    PopupType popupType() const { return mPopupType; }

    virtual void SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                              PopupAction cancelAction, std::shared_ptr<Nullable> param);
    virtual void Refresh() {}
    virtual void SetData(std::shared_ptr<PopupData> popupData) { (void)popupData; }
    // The actual close: off the stack, pending action, destroyed at once, unused assets released.
    virtual void _hideUI();
    // Closes the popup, sliding out first when it has a slide tween.
    virtual void HideUI();
    virtual void OnClickOK();
    virtual void OnClickCancel();
    // Button sound, then HideUI; bound as a plain close button.
    void PlaySoundHideUI();
    void HideAnimation();

    // Whether a close has begun (a slide-out running or done); later closes do nothing.
    bool isClosing() const { return m_isClosing; }

    // Tests only: empties the stack, the queue and the queue hook. The first popup or queued entry
    // registers it with ProcessState.
    static void ResetForTest();

protected:
    void OnDestroy() override;
    void OnApplicationQuit() override;
    void Update() override;

    PopupType mPopupType = PopupType::OutOfIndex;
    PopupAction m_okAction;
    PopupAction m_cancelAction;
    PopupAction m_callBack;
    bool m_showAnim = false;
    float m_showAnimTime = kAnimTime;
    float m_showAnimTimer = 0;
    bool m_hideAnim = false;
    float m_hideAnimTime = kAnimTime;
    float m_hideAnimTimer = 0;

private:
    void _StartShowAnim();
    void _EndShowAnim();
    void SetBgAlpha(float alpha);
    void SetBoxScale(float scale);
    void PlayButtonSound();
    static void RegisterReset();
    static void PruneStack();
    static void RemoveFromStack(const PopupUI* popup);
    static bool TeardownRunning();
    // The cubic ease-in-out of both animations.
    static float Ease(float t);

    bool m_isClosing = false;
    bool m_isClosed = false;

    inline static std::vector<platform::Ref<PopupUI>> s_popupStack;
    // Popups inside their SetPopupInfo, not yet on the stack; they count for the depth band too.
    inline static std::vector<platform::Ref<PopupUI>> s_settingUp;
    inline static std::deque<std::shared_ptr<PopupQueueData>> m_popupQueue;
};

}  // namespace Tollbrook
