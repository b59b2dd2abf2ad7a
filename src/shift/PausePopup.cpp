#include "shift/PausePopup.h"

#include <memory>
#include <string>

#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "progression/QBUser.h"
#include "services/SceneTransitionManager.h"
#include "shift/CollectPopupData.h"

namespace Tollbrook {

PausePopup::PausePopup() {
    Method("onClickResume", &PausePopup::onClickResume);
    Method("onClickMain", &PausePopup::onClickMain);
    Method("onClickRecipe", &PausePopup::onClickRecipe);
    Method(std::string(kStopMethod), &PausePopup::stop);
}

void PausePopup::Start() {
    Invoke(kStopMethod, kStopDelay);
}

void PausePopup::stop() {
    platform::Time::timeScale(0);
}

void PausePopup::ReleaseTime() {
    // A stop still pending would freeze the shift after the popup has gone.
    CancelInvoke(kStopMethod);
    platform::Time::timeScale(1);
}

void PausePopup::onClickResume() {
    if (m_isLeaving) return;
    ReleaseTime();
    HideUI();
}

void PausePopup::onClickMain() {
    if (m_isLeaving) return;
    m_isLeaving = true;
    // The day is left unsettled: with the scene kind cleared, neither the clock nor a guest ending
    // during the transition settles it.
    QBUser::Scene = Scene::None;
    // The transition waits on game time, so a stop still pending would hold it forever.
    ReleaseTime();
    if (SceneTransitionManager* transition = SceneTransitionManager::Instance())
        transition->TransScene(std::string(kLobbyScene));
    else
        platform::SceneManager::LoadScene(kLobbyScene);
}

void PausePopup::onClickRecipe() {
    if (m_isLeaving) return;
    PopupUI* book = PopupUI::ShowPopup(PopupType::CollectPopup, std::make_shared<CollectPopupData>(false, 0));
    if (!book) return;
    // Off and on again, so the book's enable-time set-up runs with the data it now has.
    platform::SceneObject* obj = book->sceneObject();
    obj->SetActive(false);
    obj->SetActive(true);
}

void PausePopup::HideUI() {
    ReleaseTime();
    PopupUI::HideUI();
}

void PausePopup::_hideUI() {
    ReleaseTime();
    PopupUI::_hideUI();
}

void PausePopup::OnDestroy() {
    // Also gone with its scene (the way to the lobby): the next scene must not start frozen.
    if (platform::Time::timeScale() == 0) platform::Time::timeScale(1);
    PopupUI::OnDestroy();
}

}  // namespace Tollbrook
