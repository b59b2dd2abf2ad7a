/*
 * Checks how the towns are built from the table rows and the saved entry, and how they are written
 * back. Each test makes a local TownFixture for the tables, may place an entry in the settings,
 * and then loads. The cases run from a first load without an entry, through an exact round trip,
 * to entries that are partly bad or cannot be parsed at all. The last test runs the same loading
 * over real content when the environment names it.
 */
#include "progression/TownManager.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "TownFixture.h"

using namespace Tollbrook;

namespace {

// The map keeps its entries in sequence and not sorted by ID, so the returned list also shows the
// order in which the towns were added.
std::vector<int> IdsOf(const TownManager::TownMap& towns) {
    std::vector<int> ids;
    for (const auto& entry : towns) ids.push_back(entry.first);
    return ids;
}

}  // namespace

TEST(TownManager, FirstLoadMakesOneTownPerRowOwnedWhenDefaultAndWritesTheEntry) {
    TownFixture f;
    TownManager::Instance()->LoadDatas();
    const TownManager::TownMap& towns = TownManager::Instance()->Dict();
    EXPECT_EQ(IdsOf(towns), (std::vector<int>{1, 2, 3}));
    // The index is a position in the map and not a town ID: towns[0] is town 1, the only Default
    // one.
    EXPECT_TRUE(towns[0].second->isPurchase());
    EXPECT_FALSE(towns[1].second->isPurchase());
    EXPECT_FALSE(towns[2].second->isPurchase());
    for (const auto& entry : towns) EXPECT_EQ(entry.second->Buffs().size(), 4u);
    EXPECT_EQ(TownManager::Instance()->GetHighTownID(), 1);

    const std::string entry = TownFixture::Entry(Config::SAVE_TOWN_MANAGER_KEY);
    // Only the start of the entry is compared. The boosters are stored as a JSON string inside the
    // JSON, hence the doubled escapes.
    EXPECT_TRUE(entry.starts_with(
        "[{\"isPurchase\":1,\"ID\":1,\"BusinessDays\":0,\"TotalGuestCount\":0,\"TotalGainGold\":0,"
        "\"HighScore\":0,\"TownBuff\":\"[{\\\"ID\\\":11,\\\"Day\\\":0}"))
        << entry;
}

TEST(TownManager, SavingAndLoadingKeepsEveryTownExactly) {
    TownFixture f;
    TownManager::Instance()->LoadDatas();
    const std::shared_ptr<Town> pine = TownManager::Instance()->Get(3);
    // The values include a negative number and the largest 32-bit one, so clamping or narrowing on
    // the way would show.
    pine->isPurchase(true);
    pine->BusinessDays(7);
    pine->TotalGuestCount(-3);
    pine->TotalGainGold(2147483647);
    pine->HighScore(1500);
    pine->GetTownBuff(SkillType::PriceIncrease)->AddDay(3);
    TownManager::Instance()->Get(2)->BusinessDays(2);
    TownManager::Instance()->SaveDatas();
    const std::string saved = TownFixture::Entry(Config::SAVE_TOWN_MANAGER_KEY);

    TownManager::Instance()->LoadDatas();
    // Fetched again after the reload, so the checks read the town that now stands in the manager.
    const std::shared_ptr<Town> loaded = TownManager::Instance()->Get(3);
    EXPECT_TRUE(loaded->isPurchase());
    EXPECT_EQ(loaded->BusinessDays(), 7);
    EXPECT_EQ(loaded->TotalGuestCount(), -3);
    EXPECT_EQ(loaded->TotalGainGold(), 2147483647);
    EXPECT_EQ(loaded->HighScore(), 1500);
    EXPECT_EQ(loaded->GetTownBuff(SkillType::PriceIncrease)->Day(), 3);
    // 7 days of town 3 plus 2 of town 2. The high ID below is the largest owned one, so the gap at
    // the unowned town 2 does not matter.
    EXPECT_EQ(TownManager::Instance()->GetTotalBusinessDays(), 9);
    EXPECT_EQ(TownManager::Instance()->GetHighTownID(), 3);
    TownManager::Instance()->SaveDatas();
    EXPECT_EQ(TownFixture::Entry(Config::SAVE_TOWN_MANAGER_KEY), saved);
}

TEST(TownManager, ADamagedEntrySkipsBadTownsAndReadsMissingKeysAsDefaults) {
    TownFixture f;
    // Town 3 twice (the first kept), a town without a row, an element that is no object, town 2 with
    // neither counters nor boosters.
    TownFixture::SetEntry(Config::SAVE_TOWN_MANAGER_KEY,
                          "[{\"isPurchase\":1,\"ID\":3,\"BusinessDays\":4,\"TownBuff\":\"[]\"},"
                          "{\"isPurchase\":0,\"ID\":3,\"BusinessDays\":9},"
                          "{\"isPurchase\":1,\"ID\":42,\"BusinessDays\":5},7,"
                          "{\"ID\":2,\"BusinessDays\":1e99}]");
    TownManager::Instance()->LoadDatas();
    // Towns from the entry come first in its order, 3 then 2, and town 1, which the entry lacks,
    // is added at the end.
    EXPECT_EQ(IdsOf(TownManager::Instance()->Dict()), (std::vector<int>{3, 2, 1}));
    const std::shared_ptr<Town> pine = TownManager::Instance()->Get(3);
    EXPECT_TRUE(pine->isPurchase());
    EXPECT_EQ(pine->BusinessDays(), 4);
    // A booster list that is present but empty stays empty, whereas town 2 has no such key and
    // gets the four default boosters.
    EXPECT_TRUE(pine->Buffs().empty());
    const std::shared_ptr<Town> sandy = TownManager::Instance()->Get(2);
    EXPECT_FALSE(sandy->isPurchase());
    // 1e99 does not fit the counter and reads as 0.
    EXPECT_EQ(sandy->BusinessDays(), 0);
    EXPECT_EQ(sandy->Buffs().size(), 4u);
    // Only the 4 days of the first town 3 count; the 9 of its duplicate and the 5 of town 42 are
    // gone.
    EXPECT_EQ(TownManager::Instance()->GetTotalBusinessDays(), 4);
    EXPECT_EQ(TownFixture::Entry(Config::SAVE_TOWN_MANAGER_KEY).find("42"), std::string::npos);
}

TEST(TownManager, AnUnreadableEntryGivesTheNewTownsAndKeepsItsTextUntilTheNextChange) {
    TownFixture f;
    // The text breaks off inside the first object, so nothing is taken from it and even town 3
    // stays unowned.
    const std::string damaged = "[{\"isPurchase\":1,\"ID\":3";
    TownFixture::SetEntry(Config::SAVE_TOWN_MANAGER_KEY, damaged);
    TownFixture::SetEntry(Config::SAVE_TOWN_RECORD_MANAGER_KEY,
                          "[{\"TownID\":2,\"Dict\":\"{\\\"Guest\\\":4}\"}]");
    TownFixture::LoadAll();

    EXPECT_EQ(IdsOf(TownManager::Instance()->Dict()), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(TownManager::Instance()->Get(3)->isPurchase());
    // Loading must not write over text it could not read.
    EXPECT_EQ(TownFixture::Entry(Config::SAVE_TOWN_MANAGER_KEY), damaged);
    // The other managers load from their own entries.
    EXPECT_EQ(TownRecordManager::Instance()->Get(2)->Get(AchievementType::Guest), 4);

    // Entering counts a business day, 0 to 1, and saves, which replaces the damaged text. The
    // reload then reads that 1 back.
    TownManager::Instance()->Get(1)->Enter();
    TownManager::Instance()->LoadDatas();
    EXPECT_EQ(TownManager::Instance()->Get(1)->BusinessDays(), 1);
}

TEST(TownManager, HighTownIdIsZeroWithoutAnOwnedTown) {
    TownFixture f;
    TownManager::Instance()->LoadDatas();
    // Town 1 is the only one owned after a first load, so giving it up leaves none.
    TownManager::Instance()->Get(1)->isPurchase(false);
    EXPECT_EQ(TownManager::Instance()->GetHighTownID(), 0);
}

TEST(TownManager, TheSampleContentGivesEveryTownItsQuestsAndBoosters) {
    if (!std::getenv("KW_CONTENT_ROOT")) GTEST_SKIP() << "KW_CONTENT_ROOT names the sample content";
    platform::TestApplication t;
    // The tables are static, so they are emptied first to keep the size checks below on the
    // content's rows alone.
    TownQuestTable::Clear();
    TownTable::Clear();
    TownBuffTable::Clear();
    StageTable::Clear();
    TownQuestTable().loadDatas();
    TownTable().loadDatas();
    TownBuffTable().loadDatas();
    StageTable().loadDatas();
    TownFixture::LoadAll();

    ASSERT_FALSE(TownManager::Instance()->Dict().empty());
    // Equal sizes mean that no row was dropped on the way to a town.
    EXPECT_EQ(TownManager::Instance()->Dict().size(), TownTable::Datas().size());
    EXPECT_EQ(TownManager::Instance()->GetHighTownID(), 1);
    for (const auto& [id, town] : TownManager::Instance()->Dict()) {
        SCOPED_TRACE(id);
        EXPECT_EQ(town->Buffs().size(), 4u);
        EXPECT_NE(town->GetStageData(), nullptr);
        // Holds only when the number of quests made equals the number of IDs the town lists.
        EXPECT_EQ(TownQuestManager::Instance()->Get(id).size(), town->TownData()->TownQuestIDs().size());
        EXPECT_NE(TownRecordManager::Instance()->Get(id), nullptr);
    }
}
