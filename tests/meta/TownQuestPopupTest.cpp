/*
 * Checks what the town quest popup shows and what a claim does to the wallet, the quest and the
 * save. The records, quests and wallet live in process-wide singletons, so a test builds its
 * TownPopupTestScene first, puts records or a quest status in place and then opens the popup.
 * Claims go straight through a cell's onClick, and the results are read back from the wallet, the
 * quest, the opening panel and the keys of the next commit.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TownPopupTestScene.h"
#include "foundation/JSONObject.h"
#include "progression/TownQuest.h"

using namespace Tollbrook;
using Tollbrook::testing::TownPopupTestScene;

namespace {

// Maple Green's quest of index 0 asks for five business days and pays 5 diamonds.
void ReadyTheDaysQuest() {
    // One call adds all five days at once, which is enough to make quest (1, 0) claimable. Callers
    // build the scene first and open the popup afterwards.
    TownRecordManager::Instance()->Add(1, AchievementType::TownBusinessDays, 5, 1);
}

TEST(TownQuestPopup, ShowsTheTownsRecordsAndOneCellPerQuestInListOrder) {
    TownPopupTestScene s;
    TownRecordManager* records = TownRecordManager::Instance();
    // Most figures go straight onto town 1's record or the town itself, while the orders go
    // through the manager's Add; those 7 orders are the 7 of 30 in the second cell's text.
    records->Get(1)->Set(AchievementType::HighScore, 640);
    records->Get(1)->Add(AchievementType::Guest, 37);
    records->Get(1)->Add(AchievementType::GainGold, 1200);
    TownPopupTestScene::TownOf(1)->BusinessDays(4);
    records->Add(1, AchievementType::OrderSuccess, 7, 0);

    TownQuestPopup* popup = s.OpenQuests(TownPopupTestScene::TownOf(1));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_townNameLabel->text(), "Maple Green");
    EXPECT_EQ(popup->m_highScoreLabel->text(), "640");
    EXPECT_EQ(popup->m_businessDaysLabel->text(), "4");
    EXPECT_EQ(popup->m_totalGuestLabel->text(), "37");
    EXPECT_EQ(popup->m_gainGoldLabel->text(), "1200");

    const TownData* row = TownPopupTestScene::TownOf(1)->TownData();
    // The size check has to stop the test on a mismatch, because the loop uses the same index into
    // both lists.
    ASSERT_EQ(popup->cells().size(), row->TownQuestDatas().size());
    for (size_t i = 0; i < popup->cells().size(); ++i) {
        ASSERT_TRUE(popup->cells()[i]->townQuest());
        // Compares addresses, so a cell must refer to the table's own row and not to an equal
        // copy.
        EXPECT_EQ(popup->cells()[i]->townQuest()->TownQuestData(), row->TownQuestDatas()[i].get());
    }
    EXPECT_EQ(popup->cells()[1]->m_textLabel->text(), "[342211]Serve 30 orders[[ba6fff]7[-]/30][-]");
    EXPECT_EQ(popup->cells()[1]->m_button->m_valueLabel->text(), "10");
}

TEST(TownQuestPopup, TheRewardButtonFollowsTheQuestsStatus) {
    struct Case {
        TownQuestStatus status;
        bool enabled;
        std::string_view icon;
        bool cover;
    };
    // Only a quest in Reward can be claimed. Progress and Complete share the disabled button and
    // the off icon, and differ in the cover and in which of the button's on and off objects shows.
    for (const Case& c : {Case{TownQuestStatus::Progress, false, "icon_dia_off", false},
                          Case{TownQuestStatus::Reward, true, "icon_dia", false},
                          Case{TownQuestStatus::Complete, false, "icon_dia_off", true}}) {
        SCOPED_TRACE(EnumName(c.status));
        TownPopupTestScene s;
        // The status is forced without counting any progress, and before the popup opens, so each
        // case tests the drawing alone.
        TownQuestManager::Instance()->Get(1, 0)->TownQuestStatus(c.status);
        TownQuestPopup* popup = s.OpenQuests(TownPopupTestScene::TownOf(1));
        ASSERT_NE(popup, nullptr);
        const TownQuestCell& cell = *popup->cells()[0];
        EXPECT_EQ(cell.m_button->Enabled(), c.enabled);
        // The collider is checked apart from Enabled, since it is what receives the tap.
        EXPECT_EQ(cell.m_button->m_collider->enabled(), c.enabled);
        EXPECT_EQ(cell.m_button->m_iconSprite->spriteName(), c.icon);
        EXPECT_EQ(cell.m_completeCoverObject->activeSelf(), c.cover);
        EXPECT_EQ(cell.m_button->m_offObject->activeSelf(), c.cover);
        EXPECT_EQ(cell.m_button->m_onObject->activeSelf(), !c.cover);
    }
}

TEST(TownQuestPopup, AClaimAddsTheDiamondsOnceClearsTheBadgeAndRedrawsTheOpener) {
    TownPopupTestScene s;
    ReadyTheDaysQuest();
    // The day count changed without the popup, so the panel is refreshed by hand. The badge must
    // be lit here for its going out after the claim to prove anything.
    s.panel->Refresh();
    EXPECT_TRUE(s.panel->m_badgeObject->activeSelf());
    const int64_t before = Wealth::Instance()->Diamond();
    TownQuestPopup* popup = s.OpenQuests(TownPopupTestScene::TownOf(1));
    ASSERT_NE(popup, nullptr);
    s.Settle();

    TownQuestCell& cell = *popup->cells()[0];
    cell.onClick();
    EXPECT_EQ(Wealth::Instance()->Diamond(), before + 5);
    EXPECT_EQ(cell.townQuest()->TownQuestStatus(), TownQuestStatus::Complete);
    EXPECT_TRUE(cell.m_completeCoverObject->activeSelf());
    EXPECT_FALSE(cell.m_button->Enabled());
    // Nothing in the test refreshes the panel after the tap, so the claim itself has to redraw it,
    // and exactly once.
    EXPECT_FALSE(s.panel->m_badgeObject->activeSelf());
    EXPECT_EQ(s.refreshed, 1);
    EXPECT_EQ(cell.m_effectSkeleton->state().GetCurrent(0)->animationName(), "animation");

    // The diamonds and the claimed mark land in the same commit, so no kill can split them.
    const std::vector<std::string> keys = s.CommitKeys();
    EXPECT_TRUE(TownPopupTestScene::Has(keys, Config::SAVE_CASH_KEY));
    EXPECT_TRUE(TownPopupTestScene::Has(keys, Config::SAVE_QUEST_MANAGER_KEY));

    // Calling onClick directly goes past the disabled button, so the cell itself must refuse a
    // completed quest: the wallet stays at 5 above its start and the panel is not refreshed again.
    cell.onClick();
    EXPECT_EQ(Wealth::Instance()->Diamond(), before + 5);
    EXPECT_EQ(s.refreshed, 1);
}

TEST(TownQuestPopup, AFailedCommitKeepsTheClaimAndItsDiamondsTogetherForTheNext) {
    TownPopupTestScene s;
    ReadyTheDaysQuest();
    TownQuestPopup* popup = s.OpenQuests(TownPopupTestScene::TownOf(1));
    ASSERT_NE(popup, nullptr);
    // Commits what the setup and the opening wrote, so that the keys found later come from the
    // claim.
    s.CommitKeys();

    s.t.settings().failCommits(true);
    popup->cells()[0]->onClick();
    s.t.Step();
    EXPECT_TRUE(s.t.app().lastCommitFailed());
    s.t.settings().failCommits(false);
    // No second tap happens here. The keys can only be present if the failed commit left the
    // claim's entries waiting.
    const std::vector<std::string> keys = s.CommitKeys();
    EXPECT_TRUE(TownPopupTestScene::Has(keys, Config::SAVE_CASH_KEY));
    EXPECT_TRUE(TownPopupTestScene::Has(keys, Config::SAVE_QUEST_MANAGER_KEY));
}

TEST(TownQuestPopup, QuestsWithoutARowAndTownsWithoutARowShowNothingToClaim) {
    TownPopupTestScene s;
    const int64_t before = Wealth::Instance()->Diamond();
    // A stored quest whose row is gone, in status Reward.
    JSONObject saved;
    // The id is the town times 10000 plus the quest's number: 10099 is number 99 of town 1.
    saved.Data()->Set("ID", JSONValue(int64_t{1 * 10000 + 99}));
    saved.Data()->Set("Value", JSONValue(int64_t{50}));
    saved.Data()->Set("TownQuestStatus", JSONValue("Reward"));
    auto orphan = std::make_shared<TownQuest>(saved);
    ASSERT_EQ(orphan->TownQuestData(), nullptr);

    TownQuestPopup* popup = s.OpenQuests(TownPopupTestScene::TownOf(1));
    ASSERT_NE(popup, nullptr);
    TownQuestCell& cell = *popup->cells()[0];
    // The orphan replaces the cell's quest. Its Reward status would enable the button if it had a
    // row, so the missing row has to win.
    cell.Show(orphan, 0);
    EXPECT_FALSE(cell.m_button->Enabled());
    cell.onClick();
    EXPECT_EQ(Wealth::Instance()->Diamond(), before);
    EXPECT_EQ(s.refreshed, 0);

    // An empty cell has no quest at all, and a tap on it must still be harmless.
    cell.ShowEmpty();
    EXPECT_FALSE(cell.m_button->Enabled());
    EXPECT_EQ(cell.m_textLabel->text(), "");
    cell.onClick();
    EXPECT_EQ(Wealth::Instance()->Diamond(), before);

    // The first popup is closed before the second is opened for a town without a row, which must
    // open with no cells instead of failing.
    PopupUI::HideAllPopup();
    TownQuestPopup* rowless = s.OpenQuests(std::make_shared<Town>(nullptr, true));
    ASSERT_NE(rowless, nullptr);
    EXPECT_TRUE(rowless->cells().empty());
}

}  // namespace
