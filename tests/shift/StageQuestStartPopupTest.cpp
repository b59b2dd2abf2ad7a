/*
 * Checks the texts and booster slots of the popup that announces a day's quests. The tests build
 * the scene, write the static player state, open the popup through PopupUI and step a frame before
 * reading its labels, in that order, since the popup draws on that state.
 */
#include "shift/StageQuestStartPopup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShiftPopupTestScene.h"
#include "progression/QBUser.h"
#include "progression/SkillType.h"
#include "progression/tables/StageTable.h"
#include "services/PopupUI.h"

using namespace Tollbrook;
using Tollbrook::testing::ShiftPopupTestScene;

namespace {

// Gives null if no popup comes back or it is of another type, so callers assert before they read.
StageQuestStartPopup* Open() {
    return dynamic_cast<StageQuestStartPopup*>(PopupUI::ShowPopup(PopupType::StageQuestStartPopup));
}

std::vector<std::string> Quests(const StageQuestStartPopup* popup) {
    std::vector<std::string> texts;
    for (const auto& cell : popup->m_cells) texts.push_back(cell->m_textLabel->text());
    return texts;
}

}  // namespace

TEST(StageQuestStartPopup, NamesTheTownTheDayAboutToBePlayedItsQuestsAndBoostersAsItStarts) {
    ShiftPopupTestScene s;
    // Town 1 with three days done, so the title announces day 3 + 1 = 4.
    ShiftPopupTestScene::Enter(1, 3);
    ShiftPopupTestScene::SetBoosterDays(SkillType::PriceIncrease, 2);
    StageQuestStartPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    s.Step();

    EXPECT_EQ(popup->m_townNameLabel->text(), "Maple Green");
    EXPECT_EQ(popup->m_titleLabel->text(), "DAY 4 QUESTS");
    EXPECT_EQ(Quests(popup),
              (std::vector<std::string>{"Serve 10 guests", "Keep every guest happy", "Waste no fruit"}));
    const BoosterThumbnailUI& boosters = *popup->m_boosterThumbnailUI;
    EXPECT_EQ(boosters.m_bgSprites[2]->spriteName(), BoosterThumbnailUI::kFrameOnSprite);
    EXPECT_EQ(boosters.m_dayLabels[2]->text(), "2");
    EXPECT_EQ(boosters.m_bgSprites[3]->spriteName(), BoosterThumbnailUI::kFrameOffSprite);
    EXPECT_EQ(boosters.m_dayLabels[3]->text(), "0");
}

TEST(StageQuestStartPopup, WithoutATownOnlyTheQuestsOfTheEnteredStageShow) {
    ShiftPopupTestScene s;
    // Only the stage is set, no town: the quests can be read from it, while the town, title and
    // booster labels keep the text they had before opening.
    QBUser::EnterStageData = StageTable::GetData(2);
    StageQuestStartPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    s.Step();

    EXPECT_EQ(popup->m_townNameLabel->text(), "laid out");
    EXPECT_EQ(popup->m_titleLabel->text(), "laid out");
    EXPECT_EQ(Quests(popup)[0], "Serve 12 guests");
    EXPECT_EQ(popup->m_boosterThumbnailUI->m_dayLabels[0]->text(), "laid out");
}
