#include "shift/GameUI.h"

#include <utility>

#include "progression/QBUser.h"

namespace Tollbrook {

void GameUI::Start() {
    QBUser::Scene = Scene::Game;
    if (m_timerClosedObject) m_timerClosedObject->SetActive(false);
}

void GameUI::PlayTimer(float gameTimer, std::function<void()> finishedCallback) {
    if (m_timer) {
        platform::Ref<platform::SceneObject> closed = m_timerClosedObject;
        m_timer->OnFinishedCallback = [closed, callback = std::move(finishedCallback)] {
            if (closed) closed->SetActive(true);
            if (callback) callback();
        };
        m_timer->Play(gameTimer);
    }
    m_pause = false;
}

void GameUI::StopTimer() {
    m_pause = true;
    if (m_timer) m_timer->Stop();
}

void GameUI::ResumeTimer() {
    m_pause = false;
    if (m_timer) m_timer->Resume();
}

void GameUI::StartGame() {
    SetTouchValid(true);
    QBUser::isPlayGameAd = false;
}

void GameUI::SetTouchValid(bool b) {
    if (m_touchAreaObject) m_touchAreaObject->SetActive(!b);
}

bool GameUI::IsTouch() const {
    return m_touchAreaObject && !m_touchAreaObject->activeSelf();
}

void GameUI::FailQuest(StageQuestType type) {
    (void)type;
}

}  // namespace Tollbrook
