/*
 * Runs the shift tutorial as a chain of steps. SetTutorial only arms a step; ExcuteTutorial
 * performs it through the scene controller, a popup and the overlay, while NextTutorial and
 * PreTutorial change the current step and perform it at once. The current step, the status and
 * SelectObject are what other code asks about, so they have to change together. The previous step
 * is what SaveDatas stores, which means there is nothing to save until NextTutorial has passed a
 * step.
 */
#include "shift/TutorialManager.h"

#include <memory>
#include <string>
#include <utility>

#include "foundation/Config.h"
#include "foundation/SavedEntry.h"
#include "platform/base/Formatter.h"
#include "platform/base/TextUtil.h"
#include "platform/core/Application.h"
#include "platform/core/World.h"
#include "platform/storage/SettingsStore.h"
#include "progression/AnalyticsManager.h"
#include "progression/ShiftHooks.h"
#include "progression/tables/TutorialTable.h"
#include "progression/tables/TutorialType.h"
#include "services/PopupType.h"
#include "services/PopupUI.h"
#include "services/UIManager.h"
#include "shift/GameLayer.h"
#include "shift/TutorialGameManger.h"
#include "shift/TutorialPopupData.h"

namespace Tollbrook {

namespace {

GameLayer* Layer() {
    // The controller is fetched only when one is held or active in the scene, so a step performed
    // without one does not create it.
    if (GameLayer::HasInstance() || platform::World::current().FindFirstActive<GameLayer>())
        return GameLayer::Instance();
    return nullptr;
}

}  // namespace

void TutorialManager::SetTutorial(const TutorialData* data) {
    // With no previous step, PreTutorial and SaveDatas do nothing until the new tutorial has moved
    // on once.
    m_preTutorialData = nullptr;
    // Marks the tutorial as not yet shown, so the end of the scene being left does not drop one
    // armed for the next scene.
    m_isShown = false;
    m_currentTutorialData = data;
    SelectObject = {};
    TutorialStatus = data ? Tollbrook::TutorialStatus::Play : Tollbrook::TutorialStatus::None;
}


void TutorialManager::ExcuteTutorial(const TutorialData* step) {
    TutorialGameManger* overlay = TutorialGameManger::Find();
    // Hidden before the step is chosen, so a popup step does not keep the last step's stencil and
    // bubble on screen.
    if (overlay) overlay->HideObjects();
    // NextTutorial also comes here past the last step, with a null step; the drag hand is then
    // removed too.
    if (!m_currentTutorialData || !step) {
        if (overlay) overlay->HideGuide();
        return;
    }
    m_isShown = true;
    GameLayer* layer = Layer();
    switch (step->TutorialType()) {
        case TutorialType::Order:
            // A step without an object of its own guards nothing: the last step's target must not
            // take drops now.
            SelectObject = {};
            if (layer) layer->TutorialOrder(step);
            break;
        case TutorialType::RecipePopup:
        case TutorialType::TutorialPopup: {
            SelectObject = {};
            std::shared_ptr<PopupData> data;
            // A recipe step opens this popup with null data; only a tutorial popup step replaces
            // the kind and passes a page.
            PopupType kind = PopupType::CollectPopup;
            if (step->TutorialType() == TutorialType::TutorialPopup) {
                kind = PopupType::TutorialPopup;
                data = std::make_shared<TutorialPopupData>(step->RecipeID());
            }
            if (PopupUI* popup = PopupUI::ShowPopup(kind, std::move(data))) {
                // Only the step that opened it moves on: a popup closed by the scene's end or after the
                // player was sent elsewhere does nothing.
                popup->onDestoryCallback = PopupAction([this, step] {
                    if (m_currentTutorialData == step && IsPlaying()) NextTutorial();
                });
            }
            break;
        }
        case TutorialType::DragStart:
        case TutorialType::DragEnd:
        case TutorialType::Touch:
        case TutorialType::None:
            // Without a scene controller nothing is pointed at and the target stays as it was.
            if (layer) SelectObject = layer->ShowTutorial(step);
            break;
    }
    if (step->TutorialType() == TutorialType::DragStart) {
        // The layer gets the step after this one as well, found through the chain. Other step
        // types take away a hand left by an earlier drag.
        if (layer) layer->ShowTutorialDragStart(step, TutorialTable::GetData(step->NextTutorialID()));
    } else if (overlay) {
        overlay->HideGuide();
    }
}

void TutorialManager::ExcuteCurrentTutotial() {
    ExcuteTutorial(m_currentTutorialData);
}

void TutorialManager::NextTutorial() {
    if (!m_currentTutorialData) return;
    // The old step is kept first because its NextTutorialID leads to the new one, and because
    // SaveDatas needs it after the last step, when the current step is null.
    m_preTutorialData = m_currentTutorialData;
    m_currentTutorialData = TutorialTable::GetData(m_preTutorialData->NextTutorialID());
    ExcuteCurrentTutotial();
    if (!m_currentTutorialData) Complete();
}

void TutorialManager::PreTutorial() {
    if (!m_preTutorialData) return;
    // The previous step itself is left unchanged, so this goes back one step at most. In a chain
    // 1, 2, 3 with 3 current, the first call returns to 2, a second call shows 2 again, and
    // NextTutorial then leads to 3.
    m_currentTutorialData = m_preTutorialData;
    ExcuteCurrentTutotial();
}

void TutorialManager::Complete() {
    // The layer is told while the status still reads Play; the status changes only after it
    // returns.
    if (GameLayer* layer = Layer()) layer->CompleteTutorial();
    TutorialStatus = Tollbrook::TutorialStatus::Complete;
}

void TutorialManager::EndScene() {
    SelectObject = {};
    // A tutorial that is armed but not yet shown belongs to the next scene and is kept.
    if (!m_isShown) return;
    m_isShown = false;
    // A finished tutorial keeps its Complete status after the scene ends.
    if (TutorialStatus != Tollbrook::TutorialStatus::Play) return;
    m_currentTutorialData = nullptr;
    TutorialStatus = Tollbrook::TutorialStatus::None;
}

void TutorialManager::LoadDatas() {
    const platform::SettingsStore& settings = platform::Application::current().settings();
    constexpr std::string_view key = Config::SAVE_TUTORIAL_MANAGER_KEY;
    LastTutorialID = settings.GetInt(key, 0);
    const platform::SettingKind kind = settings.KindOf(key);
    // An absent entry or a whole number needs no more work: GetInt has already given the value, or
    // 0.
    if (kind == platform::SettingKind::None || kind == platform::SettingKind::Int) return;
    // Another kind under the key (a server copy written back by hand, say): no step counts as done, and
    // the value is kept before the next finished step rewrites it.
    const std::string text = kind == platform::SettingKind::String
                                 ? settings.GetString(key)
                                 : platform::Formatter::Format("{0}", settings.GetFloat(key));
    SetAsideSavedEntry(key, text, "the last finished tutorial step is not a whole number");
}

void TutorialManager::SaveDatas() {
    if (!m_preTutorialData) return;
    LastTutorialID = m_preTutorialData->id();
    platform::Application::current().settings().SetInt(Config::SAVE_TUTORIAL_MANAGER_KEY, LastTutorialID);
    const std::string& text = m_preTutorialData->AnalyticsText();
    // Analytics text of one character or none is not sent. Code points are counted, so a single
    // character of several bytes is still one.
    if (platform::TextUtil::CodePointCount(text) > 1) AnalyticsManager::Instance()->SendTutorial(text);
}

void TutorialManager::InstallHooks() {
    ShiftHooks::TutorialManagerHooks& hooks = ShiftHooks::hooks().TutorialManager;
    hooks.LoadDatas = [] { Instance()->LoadDatas(); };
    hooks.CurrentTutorialData = [] { return Instance()->CurrentTutorialData(); };
    // A step counts as showing from the moment it is armed, before the scene has performed it.
    UIManager::backKeyHooks().isTutorialShowing = [] { return Instance()->CurrentTutorialData() != nullptr; };
}

}  // namespace Tollbrook
