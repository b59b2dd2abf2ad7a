/*
 * Answers the menu's buttons, each opening a popup except the synopsis, which loads the intro
 * scene. Refresh sets the achievement dot from AchievementManager. It runs at Start and again when
 * the achievement popup is destroyed, because rewards taken there can change the answer.
 */
#include "meta/MenuPopup.h"

#include "foundation/Config.h"
#include "platform/core/SceneManager.h"
#include "progression/AchievementManager.h"
#include "progression/BadgeManager.h"
#include "services/SoundManager.h"

namespace Tollbrook {

// Callers by name must use these exact spellings, including onClickAttendace and onCilckCheat.
MenuPopup::MenuPopup() {
    Method("onClickAchievement", &MenuPopup::onClickAchievement);
    Method("onClickAttendace", &MenuPopup::onClickAttendace);
    Method("onClickSynopsis", &MenuPopup::onClickSynopsis);
    Method("onClickMessage", &MenuPopup::onClickMessage);
    Method("onClickSetting", &MenuPopup::onClickSetting);
    Method("onCilckCheat", &MenuPopup::onCilckCheat);
}

void MenuPopup::Start() {
    Refresh();
    // Sets the state in both directions, so the button does not depend on how the layout left it.
    if (m_cheatObject) m_cheatObject->SetActive(Config::DEVELOPMENT);
}

// Overrides the base's Refresh, so it calls that first and then adds the dot.
void MenuPopup::Refresh() {
    PopupUI::Refresh();
    if (m_badgeAchievementObject)
        m_badgeAchievementObject->SetActive(AchievementManager::Instance()->IsRewardAchievement());
}

void MenuPopup::onClickAchievement() {
    PlayEffect("btn_main");
    if (PopupUI* popup = PopupUI::ShowPopup(PopupType::AchievementPopup)) {
        // Tied to the menu: a menu closed first (the back key) is not redrawn after its end.
        popup->onDestoryCallback = PopupAction(this, [this] {
            Refresh();
            // The menu's dot and the badge manager's menu badge are separate, so both are updated;
            // HasInstance is asked first so that Instance is called only when a manager exists.
            if (BadgeManager::HasInstance()) BadgeManager::Instance()->RefreshMenu();
        });
    }
}

void MenuPopup::onClickAttendace() {
    PlayEffect("btn_main");
    PopupUI::ShowPopup(PopupType::AttendancePopup);
}

void MenuPopup::onClickSynopsis() {
    PlayEffect("btn_main");
    platform::SceneManager::LoadScene(kIntroScene);
}

void MenuPopup::onClickMessage() {
    PlayEffect("btn_main");
    // No mail-box service yet: the box opens as if the fetch had answered with no posts.
    PopupUI::ShowPopup(PopupType::MessagePopup);
}

void MenuPopup::onClickSetting() {
    PlayEffect("btn_main");
    PopupUI::ShowPopup(PopupType::SettingPopup);
}

void MenuPopup::onCilckCheat() {
    PlayEffect("btn_main");
    PopupUI::ShowPopup(PopupType::CheatPopup);
}

}  // namespace Tollbrook
