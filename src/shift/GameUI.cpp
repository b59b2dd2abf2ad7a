/*
 * Keeps the shift's HUD in step with the game: gold arrives through a change event, the clock
 * reports its end through a callback, and the quest cells, booster icons and touch blocker are set
 * by calls from outside. GameLayer calls PlayTimer before StartGame and later stops or resumes the
 * clock. Start connects the gold event and installs the global hooks, and OnDestroy undoes both.
 * The m_pause flag governs only the development stopwatch in Update; the game clock itself is
 * m_timer.
 */
#include "shift/GameUI.h"

#include <memory>
#include <utility>

#include "foundation/Config.h"
#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "platform/core/Time.h"
#include "progression/EnchantEntity.h"
#include "progression/QBUser.h"
#include "progression/SkillType.h"
#include "progression/StageRecordManager.h"
#include "progression/Town.h"
#include "progression/TownBuff.h"
#include "progression/tables/StageData.h"
#include "progression/tables/TownBuffData.h"
#include "progression/tables/TownData.h"
#include "services/LangPack.h"
#include "services/PopupType.h"
#include "services/SoundLoopManager.h"
#include "services/UIManager.h"
#include "shift/TutorialManager.h"

namespace Tollbrook {

using platform::Formatter;

GameUI::GameUI() {
    Method("onClickPause", &GameUI::onClickPause);
}

void GameUI::Start() {
    QBUser::Scene = Scene::Game;
    Instance_ChangeStageGold(0);
    // The handler captures a bare this, so OnDestroy has to disconnect it before the object goes
    // away.
    m_goldConnection = StageRecordManager::Instance()->ChangeStageGold.Add(
        this, [this](int64_t gold) { Instance_ChangeStageGold(gold); });
    if (m_timerClosedObject) m_timerClosedObject->SetActive(false);
    if (m_timeDebugLabel) m_timeDebugLabel->sceneObject()->SetActive(Config::DEVELOPMENT);
    if (m_timeDebugLabel2) m_timeDebugLabel2->sceneObject()->SetActive(Config::DEVELOPMENT);
    InstallHooks();
}

void GameUI::OnDestroy() {
    UI_Singleton<GameUI>::OnDestroy();
    m_goldConnection.Disconnect();
    ResetHooks();
}

void GameUI::InstallHooks() {
    // Remembers which HUD owns the global hooks, so that an older one being destroyed later does
    // not clear those of its successor.
    s_hooked = this;
    const platform::Ref<GameUI> self(this);
    ShiftHooks::GameUIHooks& hooks = ShiftHooks::hooks().GameUI;
    hooks.FailQuest = [self](StageQuestType type) {
        if (self) self->FailQuest(type);
    };
    hooks.onClickPause = [self] {
        if (self) self->onClickPause();
    };
}

void GameUI::ResetHooks() {
    // A HUD that came up since has installed its own.
    if (s_hooked.get() != this) return;
    s_hooked.reset();
    ShiftHooks::hooks().GameUI = ShiftHooks::GameUIHooks{};
}

// The chair, garland and buff shares are only printed, not applied: the timer gets gameTimer
// exactly as passed. A garland value of 0.25 is printed as 25%.
void GameUI::PlayTimer(float gameTimer, std::function<void()> finishedCallback) {
    std::string line = Formatter::Format("{0} Sec", gameTimer);
    if (const Town* town = QBUser::EnterTown.get()) {
        if (const std::shared_ptr<EnchantEntity> chair = town->GetEnchantChair())
            line += Formatter::Format("\nChair: {0}%", chair->Value() * 100.0f);
        if (const std::shared_ptr<EnchantEntity> garland = town->GetEnchantGarland())
            line += Formatter::Format("\nGarland: {0}%", garland->Value() * 100.0f);
        if (const std::shared_ptr<TownBuff> buff = town->GetTownBuff(SkillType::BusinessIncrease))
            if (buff->IsActive() && buff->TownBuffData())
                line += Formatter::Format("\nTownBuff: {0}%", buff->TownBuffData()->Value() * 100.0f);
    }
    Util::SetUILabel(m_timeDebugLabel, line);

    if (m_timer) {
        platform::Ref<platform::SceneObject> closed = m_timerClosedObject;
        // Set before Play so that it is in place when the clock starts. The closed sign goes up
        // before the caller's callback runs; without a timer the callback is dropped.
        m_timer->OnFinishedCallback = [closed, callback = std::move(finishedCallback)] {
            if (closed) closed->SetActive(true);
            if (callback) callback();
        };
        m_timer->Play(gameTimer);
    }
    m_pause = false;
    if (Config::DEVELOPMENT) m_time = 0;
}

// The callback stays on the timer, so ResumeTimer can carry on from here.
void GameUI::StopTimer() {
    m_pause = true;
    if (m_timer) m_timer->Stop();
}

void GameUI::ResumeTimer() {
    m_pause = false;
    if (m_timer) m_timer->Resume();
}

void GameUI::EndGame() {
    StopTimer();
}

void GameUI::StartGame() {
    const Town* town = QBUser::EnterTown.get();
    if (const TownData* row = town ? town->TownData() : nullptr)
        Util::SetUILabel(m_townNameLabel, row->name_eng());
    // The label shows the day being played, so 0 business days reads as day 1. The count is
    // widened before the 1 is added, which keeps the largest 32-bit value from overflowing.
    if (town)
        Util::SetUILabel(m_dayLabel, Formatter::Format(LangPack::Get(kBusinessDaysKey),
                                                       static_cast<int64_t>(town->BusinessDays()) + 1));

    // A cell's position is its StageQuestType value. FailQuest and SetGuestCount index the list
    // the same way, so the scene's order must match the enum.
    for (size_t i = 0; i < m_cells.size(); ++i)
        if (m_cells[i]) m_cells[i]->Show(static_cast<StageQuestType>(i));

    // The icon's position is the SkillType it stands for. The list of effects may be shorter than
    // the list of icons, hence its own bound.
    for (size_t i = 0; i < m_boosterIconSprites.size(); ++i) {
        const std::shared_ptr<TownBuff> buff = town ? town->GetTownBuff(static_cast<SkillType>(i)) : nullptr;
        const bool active = buff && buff->IsActive();
        Util::SetUISpriteFileName(m_boosterIconSprites[i], active ? kBoosterOnSprite : kBoosterOffSprite,
                                  true);
        if (i < m_boosterEffects.size() && m_boosterEffects[i]) m_boosterEffects[i]->SetActive(active);
    }

    SetTouchValid(true);
    QBUser::isPlayGameAd = false;
}

// The area is a blocker laid over the screen, so it is switched on to refuse touches and off to
// allow them.
void GameUI::SetTouchValid(bool b) {
    if (m_touchAreaObject) m_touchAreaObject->SetActive(!b);
}

bool GameUI::IsTouch() const {
    return m_touchAreaObject && !m_touchAreaObject->activeSelf();
}

void GameUI::SetGuestCount(int v) {
    if (m_cells.empty() || !m_cells[0]) return;
    const StageData* stage = QBUser::EnterStageData;
    m_cells[0]->SetText(
        Formatter::Format(IngameQuestCell::kGuestCountFormat, v, stage ? stage->QuestGuestCount() : 0));
}

void GameUI::FailQuest(StageQuestType type) {
    const size_t index = static_cast<size_t>(type);
    if (static_cast<int>(type) < 0 || index >= m_cells.size() || !m_cells[index]) return;
    m_cells[index]->Fail();
}

void GameUI::onClickPause() {
    // The button and the app going to the background both lead here, so an open popup must not be
    // stacked with a second one. The destroy callback clears the reference, which lets the next
    // pause open again.
    if (m_pausePopup) return;
    if (TutorialManager::Instance()->TutorialStatus == TutorialStatus::Play) return;
    PopupUI* popup = PopupUI::ShowPopup(PopupType::PausePopup);
    // Without a popup nothing could resume the loops.
    if (!popup) return;
    SoundLoopManager::Instance()->Pause();
    m_pausePopup = popup;
    popup->onDestoryCallback = PopupAction(this, [this] {
        // Gone with the scene on the way to the lobby, the loops stay off.
        if (QBUser::Scene == Scene::Game) SoundLoopManager::Instance()->Resume();
        m_pausePopup.reset();
    });
}

void GameUI::Instance_ChangeStageGold(int64_t obj) {
    if (m_goldValueLabel) m_goldValueLabel->Show(obj);
}

void GameUI::Update() {
    if (!Config::DEVELOPMENT || m_pause) return;
    m_time += platform::Time::deltaTime();
    // The text is cleared and refilled in place, so the string's storage can be reused from frame
    // to frame.
    m_timeText.clear();
    Formatter::AppendFormat(m_timeText, "{0:f2} S", m_time);
    Util::SetUILabel(m_timeDebugLabel2, m_timeText);
}

void GameUI::OnApplicationPause(bool paused) {
    // While isPlayGameAd is set, losing the foreground does not open the pause popup. StartGame
    // clears the flag for each shift.
    if (paused && !QBUser::isPlayGameAd) onClickPause();
}

}  // namespace Tollbrook
