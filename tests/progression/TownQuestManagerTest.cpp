/*
 * Checks how town quests are created, advanced, claimed and stored, using tables loaded before
 * each test. Increments arrive through TownRecordManager, which passes them on to the quests, or
 * straight through a quest's Add. Results are read from the quest objects, the wallet and the raw
 * saved text. The managers are shared singletons, so a test calls LoadDatas again when it needs to
 * see what was stored rather than what is in memory.
 */
#include "progression/TownQuestManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TownFixture.h"
#include "platform/net/RecordingAnalyticsService.h"
#include "progression/Wealth.h"

using namespace Tollbrook;

namespace {

struct TownQuestManagerTest : ::testing::Test {
    // The member f is built before this body runs, so the tables and managers load with the
    // fixture already in place.
    TownQuestManagerTest() { TownFixture::LoadAll(); }

    static TownQuestManager& Quests() { return *TownQuestManager::Instance(); }
    // Keys keep the dictionary's own order, which the damaged-entry test uses to tell saved quests
    // from added ones.
    static std::vector<int> Keys() {
        std::vector<int> keys;
        for (const auto& entry : Quests().Dict()) keys.push_back(entry.first);
        return keys;
    }

    TownFixture f;
};

}  // namespace

TEST_F(TownQuestManagerTest, FirstLoadMakesOneQuestPerTownAndRowInProgressAndWritesTheEntry) {
    // A key is the town id times 10000 plus the row's index, so Get(2, 1) finds quest 20001.
    EXPECT_EQ(Keys(), (std::vector<int>{10000, 10001, 10002, 10003, 20000, 20001, 30000, 30001}));
    for (const auto& entry : Quests().Dict())
        EXPECT_EQ(entry.second->TownQuestStatus(), TownQuestStatus::Progress);
    EXPECT_FALSE(TownQuestManager::isInitialData);
    EXPECT_TRUE(TownFixture::Entry(Config::SAVE_QUEST_MANAGER_KEY)
                    .starts_with("[{\"ID\":10000,\"Value\":0,\"TownQuestStatus\":\"Progress\"},"));

    // A list that holds every pair is read without being written again.
    TownFixture::SetEntry(Config::SAVE_QUEST_MANAGER_KEY,
                          TownFixture::Entry(Config::SAVE_QUEST_MANAGER_KEY) + " ");
    // The JSON reader ignores the trailing space, and a fresh write would drop it. Finding it
    // after the load shows that nothing was written.
    Quests().LoadDatas();
    EXPECT_EQ(TownFixture::Entry(Config::SAVE_QUEST_MANAGER_KEY).back(), ' ');
}

TEST_F(TownQuestManagerTest, AnIncrementReachesOnlyTheTownsQuestsThatFollowItsTypeAndTarget) {
    // The arguments are town, type, amount and target. Town, type and target must all fit before a
    // quest grows by the amount.
    TownRecordManager::Instance()->Add(2, AchievementType::SellDrink, 5, 7);
    EXPECT_EQ(Quests().Get(2, 0)->Value(), 5);
    EXPECT_EQ(Quests().Get(3, 0)->Value(), 0);  // same row, other town
    EXPECT_EQ(Quests().Get(2, 1)->Value(), 0);  // other type

    TownRecordManager::Instance()->Add(1, AchievementType::SellDrink, 2, 7);
    EXPECT_EQ(Quests().Get(1, 1)->Value(), 2);  // lists 7/8
    EXPECT_EQ(Quests().Get(1, 2)->Value(), 0);  // lists 0
    TownRecordManager::Instance()->Add(1, AchievementType::TownUpgrade, 1, 0);
    EXPECT_EQ(Quests().Get(1, 3)->Value(), 1);  // an empty cell is the list {0}

    // No explicit save comes before this load, so the increment itself must have stored the 5.
    Quests().LoadDatas();
    EXPECT_EQ(Quests().Get(2, 0)->Value(), 5);
}

TEST_F(TownQuestManagerTest, AReachedGoalWaitsForItsClaimWhichPaysDiamondsOnce) {
    const std::shared_ptr<TownQuest> quest = Quests().Get(1, 1);  // goal 10, 12 diamonds
    quest->Value(8);
    // 8 + 5 passes the goal of 10 and is not cut back to it; the value stays 13 while the status
    // moves to Reward.
    quest->Add(5);
    EXPECT_EQ(quest->Value(), 13);
    EXPECT_EQ(quest->TownQuestStatus(), TownQuestStatus::Reward);
    EXPECT_TRUE(Quests().ValidReward(1));
    EXPECT_FALSE(Quests().ValidReward(2));
    EXPECT_TRUE(Quests().ValidReward());
    quest->Add(2);
    EXPECT_EQ(quest->Value(), 15);
    EXPECT_EQ(quest->TownQuestStatus(), TownQuestStatus::Reward);

    // This sets the balance, so the claim has to bring it to 3 + 12 = 15, and the refused second
    // claim has to leave it there.
    Wealth::Instance()->Diamond(3);
    EXPECT_TRUE(quest->OnReward());
    EXPECT_EQ(quest->TownQuestStatus(), TownQuestStatus::Complete);
    EXPECT_EQ(Wealth::Instance()->Diamond(), 15);
    EXPECT_FALSE(quest->OnReward());
    EXPECT_EQ(Wealth::Instance()->Diamond(), 15);
    const auto& events =
        static_cast<platform::RecordingAnalyticsService&>(platform::Application::current().analytics())
            .events();
    // Both claims have been tried by now, so a single event means the refused one logged nothing.
    // ASSERT stops the test before events[0] could be read from an empty list.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].name.starts_with("Quest_Reward_Get_")) << events[0].name;
    EXPECT_TRUE(events[0].name.ends_with("_Maple Green")) << events[0].name;
    EXPECT_FALSE(Quests().ValidReward());

    Quests().LoadDatas();
    EXPECT_EQ(Quests().Get(1, 1)->TownQuestStatus(), TownQuestStatus::Complete);
    EXPECT_FALSE(Quests().Get(1, 0)->OnReward());  // still in progress
}

TEST_F(TownQuestManagerTest, TownProgressIsTheShareOfCompletedQuests) {
    // The status is set while the value is still 0, so progress counts statuses: one of town 1's
    // four quests gives 0.25. Town 42 has no quests and yields 0 instead of dividing by zero.
    Quests().Get(1, 2)->TownQuestStatus(TownQuestStatus::Complete);
    EXPECT_FLOAT_EQ(Quests().GetTownProgress(1), 0.25f);
    EXPECT_FLOAT_EQ(Quests().GetTownProgress(2), 0.0f);
    EXPECT_FLOAT_EQ(Quests().GetTownProgress(42), 0.0f);
    EXPECT_TRUE(Quests().Get(42).empty());
    EXPECT_FALSE(Quests().ValidReward(42));
}

TEST_F(TownQuestManagerTest, SavingAndLoadingKeepsEveryQuestExactly) {
    // A value of -7 with Reward and the largest int with None show that a load takes both fields
    // as stored and does not derive the status from the value.
    Quests().Get(2, 1)->Value(-7);
    Quests().Get(2, 1)->TownQuestStatus(TownQuestStatus::Reward);
    Quests().Get(3, 0)->Value(2147483647);
    Quests().Get(3, 0)->TownQuestStatus(TownQuestStatus::None);
    Quests().SaveDatas();
    const std::string saved = TownFixture::Entry(Config::SAVE_QUEST_MANAGER_KEY);

    Quests().LoadDatas();
    EXPECT_EQ(Quests().Get(2, 1)->Value(), -7);
    EXPECT_EQ(Quests().Get(2, 1)->TownQuestStatus(), TownQuestStatus::Reward);
    EXPECT_EQ(Quests().Get(3, 0)->Value(), 2147483647);
    EXPECT_EQ(Quests().Get(3, 0)->TownQuestStatus(), TownQuestStatus::None);
    Quests().SaveDatas();
    EXPECT_EQ(TownFixture::Entry(Config::SAVE_QUEST_MANAGER_KEY), saved);
}

TEST_F(TownQuestManagerTest, ADamagedEntrySkipsUnknownAndRepeatedQuests) {
    // The first 20001 is kept, its status read without regard to case, and the second is dropped.
    // 20007 and 420000 match no quest, and the bare string is no record. Quest 10000 stays with
    // defaults: 0 for the absent value, None for the unknown status.
    TownFixture::SetEntry(Config::SAVE_QUEST_MANAGER_KEY,
                          "[{\"ID\":20001,\"Value\":3,\"TownQuestStatus\":\"reward\"},"
                          "{\"ID\":20001,\"Value\":9,\"TownQuestStatus\":\"Progress\"},"
                          "{\"ID\":20007,\"Value\":1},{\"ID\":420000,\"Value\":1},\"x\","
                          "{\"ID\":10000,\"TownQuestStatus\":\"Finished\"}]");
    Quests().LoadDatas();
    // Saved quests come first in the order of the entry, then the missing ones in table order.
    EXPECT_EQ(Keys(), (std::vector<int>{20001, 10000, 10001, 10002, 10003, 20000, 30000, 30001}));
    EXPECT_EQ(Quests().Get(2, 1)->Value(), 3);
    EXPECT_EQ(Quests().Get(2, 1)->TownQuestStatus(), TownQuestStatus::Reward);
    EXPECT_EQ(Quests().Get(1, 0)->Value(), 0);
    EXPECT_EQ(Quests().Get(1, 0)->TownQuestStatus(), TownQuestStatus::None);
    EXPECT_EQ(TownFixture::Entry(Config::SAVE_QUEST_MANAGER_KEY).find("20007"), std::string::npos);
}

TEST_F(TownQuestManagerTest, AnUnreadableEntryGivesTheNewQuestsAndKeepsItsText) {
    // Valid JSON, but an object where a list is expected. The load falls back to new quests and
    // leaves the text alone until the next change to a quest saves the whole list over it.
    TownFixture::SetEntry(Config::SAVE_QUEST_MANAGER_KEY, "{\"ID\":10000}");
    Quests().LoadDatas();
    EXPECT_EQ(Keys().size(), 8u);
    EXPECT_EQ(TownFixture::Entry(Config::SAVE_QUEST_MANAGER_KEY), "{\"ID\":10000}");
    Quests().Get(1, 0)->Add(1);
    EXPECT_EQ(TownFixture::Entry(Config::SAVE_QUEST_MANAGER_KEY).substr(0, 23),
              "[{\"ID\":10000,\"Value\":1,");
}
