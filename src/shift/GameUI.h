#pragma once

#include <functional>
#include <string_view>

#include "foundation/UI_Singleton.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "progression/ShiftHooks.h"
#include "widgets/vyUIGaugeTimer.h"

namespace Tollbrook {

// The shift's heads-up display: the countdown with its closed sign, the day quests and the touch
// blocker that keeps touches off the stations.
class GameUI : public UI_Singleton<GameUI> {
public:
    static constexpr std::string_view kTypeName = "GameUI";

    // Set in the layout; each may be missing.
    platform::Ref<vyUIGaugeTimer> m_timer;
    platform::Ref<platform::SceneObject> m_timerClosedObject;
    platform::Ref<platform::SceneObject> m_touchAreaObject;

    // Starts the countdown over `gameTimer` seconds of game time; `finishedCallback` runs once when it has
    // run out, after the closed sign shows.
    void PlayTimer(float gameTimer, std::function<void()> finishedCallback);
    void StopTimer();
    void ResumeTimer();
    // Fills the HUD for the entered town and stage and lifts the touch blocker.
    void StartGame();
    // True lifts the touch blocker, false raises it.
    void SetTouchValid(bool b);
    // True exactly when the blocker exists and is down.
    bool IsTouch() const;
    // Marks the cell of that day quest failed.
    void FailQuest(StageQuestType type);

protected:
    void Start() override;

private:
    bool m_pause = false;
};

}  // namespace Tollbrook
