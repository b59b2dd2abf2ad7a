#include "farm/FarmGameUI.h"

#include "platform/core/SceneManager.h"
#include "progression/QBUser.h"
#include "progression/RecordManager.h"
#include "services/SoundManager.h"
#include "services/UIManager.h"

namespace Tollbrook {

FarmGameUI::FarmGameUI() {
    Method("hideTipObject", &FarmGameUI::hideTipObject);
    Method("onClickCharacter", &FarmGameUI::onClickCharacter);
    Method("onClickBack", &FarmGameUI::onClickBack);
    Method("onClickLeaderboard", &FarmGameUI::onClickLeaderboard);
}

void FarmGameUI::Start() {
    QBUser::Scene = Scene::Farm;
    Invoke("hideTipObject", kTipSeconds);
}

void FarmGameUI::hideTipObject() {
    CancelInvoke("hideTipObject");
    if (m_tipObject) m_tipObject->SetActive(false);
}

void FarmGameUI::onClickCharacter() {
    PlayEffect("angel_look");
    if (m_tipObject) m_tipObject->SetActive(true);
    CancelInvoke("hideTipObject");
    Invoke("hideTipObject", kTipSeconds);
}

void FarmGameUI::onClickBack() {
    PlayEffect("btn_main");
    // The load happens at the end of the frame; the lobby names its own scene when it starts. Until then
    // no scene is current, so a back key in between opens no second load.
    platform::SceneManager::LoadScene(UIManager::kLobbyScene);
    QBUser::Scene = Scene::None;
}

void FarmGameUI::onClickLeaderboard() {
    PlayEffect("btn_main");
    (void)FarmScore();
}

int64_t FarmGameUI::FarmScore() {
    int64_t score = 0;
    for (const auto& record : RecordManager::Instance()->GetGlobals(GlobalRecordType::GainFarmMaterial))
        if (record) score += record->Value();
    return score;
}

}  // namespace Tollbrook
