/*
 * Checks the per-town counters: how an increment is added, passed on to the quests and stored, and
 * what a load accepts. Add is the path that reaches both the record and the town's quests, while
 * Set changes a counter on the record alone and is followed here by an explicit SaveDatas. Each
 * record is stored with its counters as JSON text inside a JSON string, which is why the expected
 * entries carry doubled escapes.
 */
#include "progression/TownRecordManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TownFixture.h"

using namespace Tollbrook;

namespace {

struct TownRecordManagerTest : ::testing::Test {
    TownRecordManagerTest() { TownFixture::LoadAll(); }

    static TownRecordManager& Records() { return *TownRecordManager::Instance(); }
    static std::vector<int> Ids() {
        std::vector<int> ids;
        for (const auto& entry : Records().Dict()) ids.push_back(entry.first);
        return ids;
    }

    TownFixture f;
};

}  // namespace

TEST_F(TownRecordManagerTest, AddCountsOnTheRecordAdvancesTheQuestsAndWritesTheEntry) {
    // The record sums both sales, 5 + 4 = 9, whatever their target. The quest follows target 8 but
    // not 3, so it stops at 5.
    Records().Add(2, AchievementType::SellDrink, 5, 8);
    Records().Add(2, AchievementType::SellDrink, 4, 3);
    EXPECT_EQ(Records().Get(2)->Get(AchievementType::SellDrink), 9);
    EXPECT_EQ(Records().Get(2)->Get(AchievementType::Guest), 0);
    EXPECT_EQ(TownQuestManager::Instance()->Get(2, 0)->Value(), 5);

    Records().LoadDatas();
    EXPECT_EQ(Records().Get(2)->Get(AchievementType::SellDrink), 9);
}

TEST_F(TownRecordManagerTest, AnIncrementForATownWithoutARecordStillReachesItsQuests) {
    // A manager that has not loaded yet holds no record at all.
    TownRecordManager::ResetForTest();
    // The reset affects the record manager alone; the quests loaded by the fixture are still there
    // to advance. Add creates no record for the town, yet it still saves, which leaves an empty
    // list as the entry.
    Records().Add(2, AchievementType::SellDrink, 5, 7);
    EXPECT_EQ(Records().Get(2), nullptr);
    EXPECT_EQ(TownQuestManager::Instance()->Get(2, 0)->Value(), 5);
    EXPECT_EQ(TownFixture::Entry(Config::SAVE_TOWN_RECORD_MANAGER_KEY), "[]");
}

TEST_F(TownRecordManagerTest, AHigherShiftGoldSetsTheHighScore) {
    const std::shared_ptr<TownRecord> record = Records().Get(1);
    for (int gold : {1200, 1500, 900}) {
        // Set overwrites without comparing, so the caller has to keep the maximum: 1200 and 1500
        // are stored in turn, and 900 is passed over.
        if (gold > record->Get(AchievementType::HighScore)) record->Set(AchievementType::HighScore, gold);
        Records().SaveDatas();
    }
    Records().LoadDatas();
    EXPECT_EQ(Records().Get(1)->Get(AchievementType::HighScore), 1500);
}

TEST_F(TownRecordManagerTest, ARecordWhoseTownRowIsGoneIsDroppedOnLoad) {
    // Town 9 has no row and loses its record along with its counter. The others have no Dict field
    // and load as records without counters.
    TownFixture::SetEntry(Config::SAVE_TOWN_RECORD_MANAGER_KEY,
                          "[{\"TownID\":9,\"Dict\":\"{\\\"Guest\\\":4}\"},{\"TownID\":1},{\"TownID\":2},"
                          "{\"TownID\":3}]");
    Records().LoadDatas();
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3}));
    Records().Add(1, AchievementType::Guest, 1, 0);
    const std::string entry = TownFixture::Entry(Config::SAVE_TOWN_RECORD_MANAGER_KEY);
    // A record without counters is written without its Dict field, so towns 2 and 3 shrink to
    // their ids.
    EXPECT_EQ(entry, "[{\"TownID\":1,\"Dict\":\"{\\\"Guest\\\":1}\"},{\"TownID\":2},{\"TownID\":3}]");
}

TEST_F(TownRecordManagerTest, SavingAndLoadingKeepsEveryCounterInOrder) {
    Records().Add(3, AchievementType::GainGold, -250, 0);
    Records().Add(3, AchievementType::Guest, 2147483647, 0);
    Records().Add(3, AchievementType::Guest, 1, 0);  // wraps as the runtime's ints do
    Records().Get(3)->Set(AchievementType::HighScore, 77);
    Records().SaveDatas();
    const std::string saved = TownFixture::Entry(Config::SAVE_TOWN_RECORD_MANAGER_KEY);

    Records().LoadDatas();
    // 2147483647 + 1 wraps to -2147483648. It is spelled as a subtraction because 2147483648 does
    // not fit an int before the minus sign is applied.
    const TownRecord::CounterMap expected = {{AchievementType::GainGold, -250},
                                             {AchievementType::Guest, -2147483647 - 1},
                                             {AchievementType::HighScore, 77}};
    EXPECT_EQ(Records().Get(3)->Dict(), expected);
    Records().SaveDatas();
    // Comparing the whole text also fixes the order in which the counters are written.
    EXPECT_EQ(TownFixture::Entry(Config::SAVE_TOWN_RECORD_MANAGER_KEY), saved);
}

TEST_F(TownRecordManagerTest, ADamagedEntrySkipsUnknownCountersAndRepeatedTowns) {
    // Counter names are matched without regard to case, so "guest" counts as Guest, while "Dance"
    // names no counter and is skipped. The fraction and the number too large for an int leave
    // their counters present at 0. The second record of town 2 and the one without a town id are
    // dropped.
    TownFixture::SetEntry(Config::SAVE_TOWN_RECORD_MANAGER_KEY,
                          "[{\"TownID\":2,\"Dict\":\"{\\\"guest\\\":4,\\\"Dance\\\":3,\\\"SellDrink\\\":1.5,"
                          "\\\"OrderSuccess\\\":99999999999}\"},"
                          "{\"TownID\":2,\"Dict\":\"{\\\"Guest\\\":8}\"},{\"Dict\":\"{\\\"Guest\\\":1}\"},"
                          "{\"TownID\":3,\"Dict\":\"not json\"}]");
    Records().LoadDatas();
    // Towns 2 and 3 keep their saved order, and town 1, absent from the entry, is added at the
    // end.
    EXPECT_EQ(Ids(), (std::vector<int>{2, 3, 1}));
    const TownRecord::CounterMap expected = {
        {AchievementType::Guest, 4}, {AchievementType::SellDrink, 0}, {AchievementType::OrderSuccess, 0}};
    EXPECT_EQ(Records().Get(2)->Dict(), expected);
    // Counter text that cannot be parsed costs the town its counters but not its record.
    EXPECT_TRUE(Records().Get(3)->Dict().empty());
}
