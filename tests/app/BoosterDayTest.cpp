#include <gtest/gtest.h>

#include "LobbyGame.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "meta/LobbyUI.h"
#include "meta/SelectTownInfoUI.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"
#include "player/HeadlessHost.h"
#include "progression/SkillType.h"
#include "progression/Town.h"
#include "progression/TownBuff.h"
#include "progression/TownManager.h"
#include "services/PopupUI.h"
#include "shift/BoosterThumbnailUI.h"
#include "shift/GameUI.h"
#include "shift/StageQuestStartPopup.h"

namespace Tollbrook::Player {
namespace {

// What a booster thumbnail shows for one kind.
struct Thumb {
    std::string frame;
    std::string days;
    bool operator==(const Thumb&) const = default;
};
Thumb ThumbOf(const BoosterThumbnailUI& thumbnail, SkillType kind) {
    const auto at = static_cast<size_t>(kind);
    return {thumbnail.m_bgSprites.at(at)->spriteName(), thumbnail.m_dayLabels.at(at)->text()};
}
inline void PrintTo(const Thumb& t, std::ostream* os) {
    *os << t.frame << " " << t.days;
}

struct BoosterDay : ::testing::Test, LobbyGame {
    BoosterDay() : LobbyGame(11) {}
    void SetUp() override {
        Start([this] { WatchLobby(); });
    }
    // What a player sees of the BusinessIncrease booster, at the first frame of each lobby visit (the town
    // panel) and of each shift (the stage start popup, and whether the shift's timer line names the booster).
    void WatchLobby() {
        const LobbyUI* lobby = Lobby();
        if (!lobby) {
            m_inLobby = false;
        } else if (!m_inLobby && lobby->selectTown() && lobby->m_selectTownInfoUI &&
                   lobby->m_selectTownInfoUI->m_boosterThumbnailUI) {
            m_inLobby = true;
            panelSeen.push_back(
                ThumbOf(*lobby->m_selectTownInfoUI->m_boosterThumbnailUI, SkillType::BusinessIncrease));
        }
        auto* start = dynamic_cast<StageQuestStartPopup*>(TopPopup());
        if (start && start != m_start.get() && start->m_boosterThumbnailUI) {
            m_start = platform::Ref<StageQuestStartPopup>(start);
            // A new day, even when the shift scene stays loaded between two days.
            m_inShift = false;
            startSeen.push_back(ThumbOf(*start->m_boosterThumbnailUI, SkillType::BusinessIncrease));
        }
        const GameUI* ui = platform::World::current().FindFirstActive<GameUI>();
        if (!ui) {
            m_inShift = false;
        } else if (!m_inShift && ui->m_timeDebugLabel && !ui->m_timeDebugLabel->text().empty() &&
                   ui->m_timeDebugLabel->text() != m_timerText) {
            // The day's own line: a scene kept from the day before still shows that day's until its timer
            // starts.
            m_inShift = true;
            m_timerText = ui->m_timeDebugLabel->text();
            timerNamesBooster.push_back(m_timerText.find("TownBuff: 50%") != std::string::npos);
        }
    }
    std::vector<Thumb> panelSeen;
    std::vector<Thumb> startSeen;
    std::vector<bool> timerNamesBooster;
    bool m_inLobby = false;
    bool m_inShift = false;
    std::string m_timerText;
    platform::Ref<StageQuestStartPopup> m_start;

    static std::shared_ptr<TownBuff> Booster(SkillType kind) {
        const std::shared_ptr<Town> town = TownManager::Instance()->Get(1);
        return town ? town->GetTownBuff(kind) : nullptr;
    }
};

TEST_F(BoosterDay, ABoosterBoughtByVideoRunsThreeBusinessDaysOnThePanelAndInTheShift) {
    const std::string bought = "lobby: booster BusinessIncrease for 3 days by video";
    const std::string on(BoosterThumbnailUI::kFrameOnSprite);
    const Thumb off0{std::string(BoosterThumbnailUI::kFrameOffSprite), "0"};

    // The first visit's errand buys it before the first shift.
    host->PlayDay();
    EXPECT_EQ(Count(bought), 1);
    EXPECT_EQ(Booster(SkillType::BusinessIncrease)->Day(), 2);
    host->PlayDay();
    EXPECT_EQ(Booster(SkillType::BusinessIncrease)->Day(), 1);
    host->PlayDay();
    const std::shared_ptr<TownBuff> spent = Booster(SkillType::BusinessIncrease);
    EXPECT_EQ(spent->Day(), 0);
    EXPECT_FALSE(spent->IsActive());
    // A running booster is not bought again.
    EXPECT_EQ(Count(bought), 1);
    // Once gone, the next visit buys it again.
    host->PlayDay();
    EXPECT_EQ(Count(bought), 2);

    // Each shift's start popup shows the days left as the day begins, and its timer takes the booster.
    EXPECT_EQ(startSeen, (std::vector<Thumb>{{on, "3"}, {on, "2"}, {on, "1"}, {on, "3"}}));
    EXPECT_EQ(timerNamesBooster, (std::vector<bool>{true, true, true, true}));
    // The host goes back to the lobby before days 1, 2 and 4; the panel shows what is left at first sight:
    // nothing before the purchase, two days, and nothing once the third day has used it up.
    EXPECT_EQ(panelSeen, (std::vector<Thumb>{off0, {on, "2"}, off0}));
}

}  // namespace
}  // namespace Tollbrook::Player
