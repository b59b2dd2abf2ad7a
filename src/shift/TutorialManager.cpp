#include "shift/TutorialManager.h"

#include <string>

#include "foundation/Config.h"
#include "foundation/SavedEntry.h"
#include "platform/base/Formatter.h"
#include "platform/base/TextUtil.h"
#include "platform/core/Application.h"
#include "platform/storage/SettingsStore.h"
#include "progression/AnalyticsManager.h"
#include "progression/ShiftHooks.h"
#include "progression/tables/TutorialTable.h"
#include "services/UIManager.h"

namespace Tollbrook {

void TutorialManager::SetTutorial(const TutorialData* data) {
    m_currentTutorialData = data;
    TutorialStatus = data ? Tollbrook::TutorialStatus::Play : Tollbrook::TutorialStatus::None;
}

void TutorialManager::NextTutorial() {
    if (!m_currentTutorialData) return;
    m_preTutorialData = m_currentTutorialData;
    m_currentTutorialData = TutorialTable::GetData(m_preTutorialData->NextTutorialID());
    if (!m_currentTutorialData) TutorialStatus = Tollbrook::TutorialStatus::Complete;
}

void TutorialManager::PreTutorial() {
    if (!m_preTutorialData) return;
    m_currentTutorialData = m_preTutorialData;
}

void TutorialManager::LoadDatas() {
    const platform::SettingsStore& settings = platform::Application::current().settings();
    constexpr std::string_view key = Config::SAVE_TUTORIAL_MANAGER_KEY;
    LastTutorialID = settings.GetInt(key, 0);
    const platform::SettingKind kind = settings.KindOf(key);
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
    if (platform::TextUtil::CodePointCount(text) > 1) AnalyticsManager::Instance()->SendTutorial(text);
}

void TutorialManager::InstallHooks() {
    ShiftHooks::TutorialManagerHooks& hooks = ShiftHooks::hooks().TutorialManager;
    hooks.LoadDatas = [] { Instance()->LoadDatas(); };
    hooks.CurrentTutorialData = [] { return Instance()->CurrentTutorialData(); };
    UIManager::backKeyHooks().isTutorialShowing = [] { return Instance()->CurrentTutorialData() != nullptr; };
}

}  // namespace Tollbrook
