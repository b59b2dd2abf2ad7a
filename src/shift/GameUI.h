#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/UI_Singleton.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "progression/ShiftHooks.h"
#include "services/PopupUI.h"
#include "shift/IngameQuestCell.h"
#include "widgets/vyLabelRollingB.h"
#include "widgets/vyUIGaugeTimer.h"

namespace Tollbrook {

// The shift's heads-up display: the town and business day, the countdown with its closed sign, the
// rolling shift gold, the day quests, the boosters, the touch blocker that keeps touches off the
// stations, and the pause (also on backgrounding and from the back key).
class GameUI : public UI_Singleton<GameUI> {
public:
    static constexpr std::string_view kTypeName = "GameUI";
    static constexpr std::string_view kBusinessDaysKey = "IngameBusinessDaysDesc";
    static constexpr std::string_view kBoosterOnSprite = "buff_icon_frame_on";
    static constexpr std::string_view kBoosterOffSprite = "buff_icon_frame_off";

    // Set in the layout; each may be missing.
    platform::Ref<platform::UILabel> m_townNameLabel;
    platform::Ref<platform::UILabel> m_dayLabel;
    platform::Ref<vyUIGaugeTimer> m_timer;
    platform::Ref<platform::SceneObject> m_timerClosedObject;
    platform::Ref<vyLabelRollingB> m_goldValueLabel;
    // Index = StageQuestType.
    std::vector<platform::Ref<IngameQuestCell>> m_cells;
    // Index = SkillType.
    std::vector<platform::Ref<platform::UISprite>> m_boosterIconSprites;
    std::vector<platform::Ref<platform::SceneObject>> m_boosterEffects;
    // Active = touches on the play field are swallowed.
    platform::Ref<platform::SceneObject> m_touchAreaObject;
    // Development lines: the shift's length with its bonuses, and the elapsed seconds.
    platform::Ref<platform::UILabel> m_timeDebugLabel;
    platform::Ref<platform::UILabel> m_timeDebugLabel2;

    GameUI();

    // Starts the countdown over `gameTimer` seconds of game time; `finishedCallback` runs once when it has
    // run out, after the closed sign shows.
    void PlayTimer(float gameTimer, std::function<void()> finishedCallback);
    void StopTimer();
    void ResumeTimer();
    // The same as StopTimer.
    void EndGame();
    // Fills the HUD for the entered town and stage and lifts the touch blocker.
    void StartGame();
    // True lifts the touch blocker, false raises it.
    void SetTouchValid(bool b);
    // True exactly when the blocker exists and is down.
    bool IsTouch() const;
    // The guest-count quest's figure: `v` served over the target (more than the target shows as is).
    void SetGuestCount(int v);
    // Marks the cell of that day quest failed; a type at or past the cells does nothing.
    void FailQuest(StageQuestType type);
    // The pause button: opens the pause popup, unless one is open or a tutorial plays.
    void onClickPause();
    // The tally's shift gold changed: the counter rolls to it.
    void Instance_ChangeStageGold(int64_t obj);

    // The open pause popup, or nullptr.
    PopupUI* PausePopup() const { return m_pausePopup.get(); }
    bool isPause() const { return m_pause; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void InstallHooks();
    void ResetHooks();

    bool m_pause = false;
    float m_time = 0;
    platform::Ref<PopupUI> m_pausePopup;
    platform::Connection m_goldConnection;
    std::string m_timeText;

    // The HUD whose handlers the upward hooks now reach.
    inline static platform::Ref<GameUI> s_hooked;
};

}  // namespace Tollbrook
