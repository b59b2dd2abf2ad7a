/*
 * Opens, layers, animates and closes popups around one shared stack and one waiting queue.
 * ShowPopup has CreateUI copy the template and assign depths, lets SetPopupInfo store the actions
 * and start the animation, and only then lists the popup on the stack. The closing paths end in
 * _hideUI, which unlists the popup, runs the pending action in m_callBack and destroys the object.
 * OnDestroy then opens the next queued popup or, when none is left, runs the finish hook. Actions
 * can open or close popups in the middle of these steps, so the code holds Ref handles and tests
 * them again after calling out.
 */
#include "services/PopupUI.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

#include "foundation/Asset.h"
#include "foundation/AssetBundleType.h"
#include "foundation/ResourcesManager.h"
#include "foundation/Util.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/resources/Resources.h"
#include "services/SoundManager.h"
#include "services/UIManager.h"

namespace Tollbrook {

namespace {

// A popup's depths stay well inside int even when a subclass moved LowDepth far up.
int ClampDepth(int64_t depth) {
    // Half the int range leaves room to add offsets such as LowDepth + 9 without overflow. The sum
    // arrives in 64 bits, so it cannot wrap before the clamp.
    return static_cast<int>(std::clamp<int64_t>(depth, INT_MIN / 2, INT_MAX / 2));
}

}  // namespace

PopupUI::PopupUI() {
    RegisterReset();
    Method("OnClickOK", &PopupUI::OnClickOK);
    Method("OnClickCancel", &PopupUI::OnClickCancel);
    Method("PlaySoundHideUI", &PopupUI::PlaySoundHideUI);
    Method("HideAnimation", &PopupUI::HideAnimation);
    Method("HideUI", &PopupUI::HideUI);
}

const std::vector<platform::Ref<PopupUI>>& PopupUI::popupStack() {
    return s_popupStack;
}

void PopupUI::PruneStack() {
    std::erase_if(s_popupStack, [](const platform::Ref<PopupUI>& p) { return !p; });
}

void PopupUI::RemoveFromStack(const PopupUI* popup) {
    // Dead references go in the same pass, so callers need no separate PruneStack.
    std::erase_if(s_popupStack, [popup](const platform::Ref<PopupUI>& p) { return !p || p.get() == popup; });
}

bool PopupUI::TeardownRunning() {
    const platform::World* world = platform::World::currentOrNull();
    return !world || world->isUnloadingScene() || world->isQuitting();
}

// Expects t from 0 to 1. The halves meet at 0.5: t = 0.25 gives 0.0625, t = 0.5 gives 0.5 and t =
// 0.75 gives 0.9375.
float PopupUI::Ease(float t) {
    if (t < 0.5f) return 4.0f * t * t * t;
    const float u = t - 1.0f;
    return 1.0f + 4.0f * u * u * u;
}

PopupUI* PopupUI::ShowPopup(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                            PopupAction cancelAction, bool hideMainDropDownMenu) {
    (void)hideMainDropDownMenu;
    // A popup opened while its scene dies would outlive it in the next one.
    if (TeardownRunning()) return nullptr;
    platform::Transform* parent = nullptr;
    if (UIManager* ui = UIManager::Instance()) parent = ui->uiParent();
    PopupUI* popup = CreateUI(popupType, parent, platform::Vector3::zero());
    if (!popup) return nullptr;

    // SetPopupInfo may be overridden and may destroy the popup, which would leave the raw pointer
    // dangling; the handle can be tested afterwards.
    platform::Ref<PopupUI> handle(popup);
    // The guard below takes the entry out again on every way out of this function, including an
    // exception.
    s_settingUp.push_back(handle);
    struct SettingUpGuard {
        const platform::Ref<PopupUI>& popup;
        ~SettingUpGuard() {
            std::erase_if(s_settingUp, [this](const platform::Ref<PopupUI>& p) { return !p || p == popup; });
        }
    } guard{handle};
    popup->SetPopupInfo(popupType, std::move(popupData), std::move(okAction), std::move(cancelAction),
                        nullptr);

    // It may have closed itself while setting up.
    if (!handle || handle->m_isClosed) return nullptr;
    // A second entry for the same popup would raise the stack size and with it the next popup's
    // depth.
    const bool listed = std::any_of(s_popupStack.begin(), s_popupStack.end(),
                                    [&](const platform::Ref<PopupUI>& p) { return p == handle; });
    if (!listed) s_popupStack.push_back(handle);
    return handle.get();
}

PopupUI* PopupUI::CreateUI(PopupType popupType, platform::Transform* parent,
                           platform::Vector3 localPosition) {
    PruneStack();
    const std::string path = "QB/Popup/" + std::string(EnumName(popupType));
    const auto asset = ResourcesManager::LoadAsset<TemplateAsset>(AssetBundleType::Template, path);
    if (!asset) return nullptr;
    platform::SceneObject* copy = asset->Instantiate(parent);
    if (!copy) return nullptr;
    copy->transform()->localPosition(localPosition);
    copy->transform()->localScale(platform::Vector3::one());
    PopupUI* popup = copy->GetComponent<PopupUI>();
    if (!popup) {
        platform::Log::Error("popup template '" + path + "' carries no PopupUI");
        // Without this the unusable copy would stay in the scene under the parent.
        platform::DestroyImmediate(copy);
        return nullptr;
    }

    // The band starts above every popup still open, so two open popups never share depths, also after a
    // lower one closed or when a popup opens another while it sets itself up.
    const int64_t n = static_cast<int64_t>(s_popupStack.size());
    // With a draw order of 200, three popups get 200, 210 and 220. If the middle one closes, the
    // next starts from 200 + 10 * 2 = 220, and the pass over the open popups lifts it to 230.
    int64_t low = static_cast<int64_t>(popup->defaultDrawOrder) + kDepthBand * n;
    auto above = [&low](const std::vector<platform::Ref<PopupUI>>& list) {
        for (const auto& open : list)
            if (open) low = std::max<int64_t>(low, static_cast<int64_t>(open->LowDepth) + kDepthBand);
    };
    above(s_popupStack);
    above(s_settingUp);

    // Panels start at low and sequence objects at low + 1, so ten panels or nine sequence objects
    // fill the band of ten; more would reach into the next popup's depths.
    for (size_t i = 0; i < popup->popupPanel.size(); ++i)
        Util::SetPanelDepth(popup->popupPanel[i], ClampDepth(low + static_cast<int64_t>(i)));
    for (size_t j = 0; j < popup->SequenceDepthObjects.size(); ++j) {
        const platform::Ref<platform::SceneObject>& obj = popup->SequenceDepthObjects[j];
        if (!obj) continue;
        const int depth = ClampDepth(low + static_cast<int64_t>(j) + 1);
        if (auto* panel = obj->GetComponent<platform::UIPanel>())
            Util::SetPanelDepth(panel, depth);
        else
            Util::SetSkeletonDepth(obj->GetComponent<platform::SkeletonAnimation>(), depth);
    }
    // Set before ShowPopup calls SetPopupInfo, so overrides can already layer their content on it.
    popup->LowDepth = ClampDepth(low);
    return popup;
}

void PopupUI::SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                           PopupAction cancelAction, std::shared_ptr<Nullable> param) {
    (void)popupData;
    (void)param;
    mPopupType = popupType;
    m_okAction = std::move(okAction);
    m_cancelAction = std::move(cancelAction);
    // A slide tween replaces the scale animation: the box goes straight to full size and opacity,
    // and only its position moves.
    if (!movePosition) {
        _StartShowAnim();
    } else {
        _EndShowAnim();
        movePosition->PlayForward();
    }
}

void PopupUI::_StartShowAnim() {
    m_showAnim = true;
    m_hideAnim = false;
    m_showAnimTime = kAnimTime;
    m_hideAnimTime = kAnimTime;
    m_showAnimTimer = 0;
    m_hideAnimTimer = 0;
    SetBgAlpha(kMinAlpha);
    SetBoxScale(0);
    // An autoHide popup closes without a click, so its OK action is made pending now. Otherwise
    // nothing is pending until OK or cancel chooses an action.
    m_callBack = autoHide ? m_okAction : PopupAction();
}

void PopupUI::_EndShowAnim() {
    m_showAnim = false;
    m_hideAnim = false;
    m_showAnimTime = kAnimTime;
    m_hideAnimTime = kAnimTime;
    m_showAnimTimer = 0;
    m_hideAnimTimer = 0;
    SetBgAlpha(1);
    SetBoxScale(1);
    m_callBack = PopupAction();
}

void PopupUI::SetBgAlpha(float alpha) {
    if (backGround) backGround->alpha(alpha);
    if (backGroundSpirte) backGroundSpirte->alpha(alpha);
}

void PopupUI::SetBoxScale(float scale) {
    if (boxArea) boxArea->localScale({scale, scale, scale});
}

void PopupUI::Update() {
    // Unscaled time keeps popups moving while the game's time scale is 0.
    const float step = platform::Time::unscaledDeltaTime();
    if (m_showAnim) {
        m_showAnimTimer += step;
        const float t = std::min(m_showAnimTimer / m_showAnimTime, 1.0f);
        SetBoxScale(Ease(t));
        // With minBgAlpha at 0.7, t = 0.1 would give 0.07 and is raised to 0.1; t = 1 gives 0.7,
        // the opacity the popup keeps while open.
        SetBgAlpha(std::max(t * minBgAlpha, kMinAlpha));
        if (m_showAnimTimer >= m_showAnimTime) {
            m_showAnim = false;
            EndShowAnimate();
            // EndShowAnimate may have destroyed this popup, hence the alive() test before going
            // on.
            if (autoHide && alive()) HideAnimation();
        }
    } else if (m_hideAnim) {
        m_hideAnimTimer += step;
        // The box shrinks along the same curve run backwards. At 0.3 s length the close comes at
        // 0.18 s, when the scale has fallen to about 0.26.
        const float t = std::min(m_hideAnimTimer / m_hideAnimTime, 1.0f);
        SetBoxScale(Ease(1.0f - t));
        SetBgAlpha(std::max((1.0f - t) * kHideBgAlpha, kMinAlpha));
        // The shrink is cut short: the popup closes well before the nominal end.
        if (t >= kHideCloseAt) _hideUI();
    }
}

// Only marks the shrink as wanted. Update runs it, and since it tests m_showAnim first, a show
// animation still running finishes before the shrink begins.
void PopupUI::HideAnimation() {
    if (m_isClosing || m_hideAnim) return;
    m_hideAnim = true;
    m_hideAnimTime = kAnimTime;
    m_hideAnimTimer = 0;
}

void PopupUI::PlayButtonSound() {
    if (SoundManager* sound = SoundManager::instance())
        sound->PlayUISound(SoundManager::SoundType::effect, "btn_main", false);
}

void PopupUI::OnClickOK() {
    if (m_isClosing) return;
    // For a 0.3 s animation, clicks count from 0.24 s on. A popup with a slide tween never sets
    // m_showAnim here, so it takes clicks at once.
    if (m_showAnim && m_showAnimTimer < kClickGate * m_showAnimTime) return;
    PlayButtonSound();
    // Chosen before HideUI, because without a slide tween the action runs inside that call.
    m_callBack = m_okAction;
    HideUI();
}

void PopupUI::OnClickCancel() {
    if (m_isClosing) return;
    if (m_showAnim && m_showAnimTimer < kClickGate * m_showAnimTime) return;
    PlayButtonSound();
    m_callBack = m_cancelAction;
    HideUI();
}

// Leaves m_callBack as it is, so a normal popup closes without running OK or cancel, while an
// autoHide popup still runs its OK action.
void PopupUI::PlaySoundHideUI() {
    if (m_isClosing) return;
    PlayButtonSound();
    HideUI();
}

void PopupUI::HideUI() {
    if (m_isClosing) return;
    // Set before the slide starts, so a second click during it can neither swap the pending action
    // nor add another finish handler.
    m_isClosing = true;
    if (!movePosition) {
        _hideUI();
        return;
    }
    movePosition->AddOnFinished(
        this, [this] { _hideUI(); }, true);
    movePosition->PlayReverse();
}

void PopupUI::_hideUI() {
    // The action below may lead back here, for example through HideAllPopup; this flag keeps the
    // action and the destruction from running twice.
    if (m_isClosed) return;
    m_isClosed = true;
    m_isClosing = true;
    // Unlisted before the action runs, so a popup opened by the action is not layered above this
    // one and a queued popup is not held back by it.
    RemoveFromStack(this);
    PopupAction pending = std::move(m_callBack);
    m_callBack = PopupAction();
    pending();
    // Destroys this object, so no member may be used after this line.
    platform::DestroyImmediate(sceneObject());
    if (platform::Application* app = platform::Application::currentOrNull()) app->resources().ReleaseUnused();
}

void PopupUI::OnDestroy() {
    // Repeated here for popups destroyed without passing through _hideUI, such as with their
    // scene.
    RemoveFromStack(this);
    ShowQueuePopup();
    // Tested after the queue had its turn: if that opened another popup, the stack is not empty
    // and the hook waits.
    if (s_popupStack.empty() && m_popupQueue.empty() && FinishQueuePopup) {
        // Moved out and cleared before the call, so the hook can set a new hook for later without
        // it being wiped.
        PopupAction finish = std::move(FinishQueuePopup);
        FinishQueuePopup = PopupAction();
        finish();
    }
    PopupAction callback = std::move(onDestoryCallback);
    onDestoryCallback = PopupAction();
    callback();
}

void PopupUI::OnApplicationQuit() {
    RemoveFromStack(this);
}

void PopupUI::RefreshAll() {
    PruneStack();
    // Works on a copy, since a Refresh that opens or closes popups would change the stack during
    // the loop.
    const std::vector<platform::Ref<PopupUI>> open = s_popupStack;
    for (const auto& popup : open)
        if (popup) popup->Refresh();
}

void PopupUI::HidePopup() {
    if (s_popupStack.empty()) return;
    PruneStack();
    if (s_popupStack.empty()) return;
    const platform::Ref<PopupUI> top = s_popupStack.back();
    top->HideUI();
}

void PopupUI::HideAllPopup() {
    // Reads the front anew on each pass, so popups opened by a closing popup's action are closed
    // as well.
    for (;;) {
        PruneStack();
        if (s_popupStack.empty()) return;
        const platform::Ref<PopupUI> bottom = s_popupStack.front();
        bottom->_hideUI();
        // An override that kept the popup listed must not stall the loop.
        RemoveFromStack(bottom.get());
    }
}

void PopupUI::ShowQueuePopup(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                             PopupAction cancelAction) {
    // Entries can be queued before any popup has been constructed, so the constructor's
    // registration is not enough.
    RegisterReset();
    auto entry = std::make_shared<PopupQueueData>();
    entry->popupType = popupType;
    entry->popupData = std::move(popupData);
    entry->okAction = std::move(okAction);
    entry->cancelAction = std::move(cancelAction);
    m_popupQueue.push_back(std::move(entry));
    ShowQueuePopup();
}

void PopupUI::ShowQueuePopup() {
    if (TeardownRunning()) return;
    PruneStack();
    if (!s_popupStack.empty() || m_popupQueue.empty()) return;
    const std::shared_ptr<PopupQueueData> entry = m_popupQueue.front();
    // Taken off the queue before opening, so a nested call during setup cannot show the same entry
    // twice.
    m_popupQueue.pop_front();
    ShowPopup(entry->popupType, entry->popupData, entry->okAction, entry->cancelAction, false);
}

void PopupUI::RegisterReset() {
    // A function-local static is initialized once, so later calls register nothing; the comma
    // expression only supplies a value for it.
    static const bool registered = (platform::ProcessState::Register(&ResetForTest), true);
    (void)registered;
}

void PopupUI::ResetForTest() {
    s_popupStack.clear();
    s_settingUp.clear();
    m_popupQueue.clear();
    FinishQueuePopup = PopupAction();
}

}  // namespace Tollbrook
