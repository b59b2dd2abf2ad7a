/*
 * Checks how the upgrade manager builds its list from the stored entry and the table, and when it
 * writes back. LoadDatas keeps the usable stored records in their order, adds table rows that have
 * none at level 0, and saves only if the entry was incomplete. An entry that cannot be read at all
 * is left alone until the next level up. The last test follows the upgrade ids of a town's row to
 * the manager's shared entities.
 */
#include "progression/EnchantManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnchantFixture.h"
#include "progression/TownManager.h"
#include "progression/tables/TownTable.h"

using namespace Tollbrook;

namespace {

constexpr std::string_view kKey = Config::SAVE_ENCHANT_MANAGER_KEY;

struct EnchantManagerTest : ::testing::Test {
    static EnchantManager& M() { return *EnchantManager::Instance(); }
    EnchantFixture f;
};

}  // namespace

TEST_F(EnchantManagerTest, AFreshInstallStoresEveryRowAtLevelZero) {
    M().LoadDatas();
    EXPECT_EQ(EnchantFixture::Entry(kKey),
              R"([{"ID":1101,"Enchant":0},{"ID":1201,"Enchant":0},{"ID":1301,"Enchant":0}])");
    ASSERT_EQ(M().Dict().size(), 3u);
    EXPECT_EQ(M().Get(9999), nullptr);
}

TEST_F(EnchantManagerTest, SaveAndLoadRoundTripTheLevels) {
    M().LoadDatas();
    // Get and Dict hand out the same object, so a level raised through one is seen through the
    // other.
    ASSERT_TRUE(M().Get(1301) == M().Dict()[2].second);
    ASSERT_TRUE(M().Get(1101)->OnEnchant());
    ASSERT_TRUE(M().Get(1101)->OnEnchant());
    ASSERT_TRUE(M().Get(1201)->OnEnchant());
    const std::string saved = EnchantFixture::Entry(kKey);

    EnchantManager::ResetForTest();
    M().LoadDatas();
    EXPECT_EQ(M().Get(1101)->Enchant(), 2);
    EXPECT_EQ(M().Get(1201)->Enchant(), 1);
    EXPECT_EQ(M().Get(1301)->Enchant(), 0);
    // Saving straight after a load must give the same text, or levels would drift from run to run.
    M().SaveDatas();
    EXPECT_EQ(EnchantFixture::Entry(kKey), saved);
}

TEST_F(EnchantManagerTest, AFullEntryIsNotWrittenOnLoad) {
    // Stored in another order with a spaced layout: a complete entry stays byte for byte.
    const std::string stored =
        R"([ {"ID":1301,"Enchant":0}, {"ID":1101,"Enchant":1}, {"ID":1201,"Enchant":1} ])";
    EnchantFixture::SetEntry(kKey, stored);
    M().LoadDatas();
    EXPECT_EQ(EnchantFixture::Entry(kKey), stored);
    EXPECT_EQ(M().Dict()[0].first, 1301);
    EXPECT_EQ(M().Get(1101)->Enchant(), 1);
}

TEST_F(EnchantManagerTest, DamagedRecordsAreSkippedAndTheRestLoads) {
    // Here 1201 appears twice and its first level counts, 4242 has no row, 7 is no object, "high"
    // is no level, and the last record has no id. Since 1301 is missing as well, the repaired list
    // is written back.
    EnchantFixture::SetEntry(kKey,
                             R"([{"ID":1201,"Enchant":1},{"ID":1201,"Enchant":0},{"ID":4242,"Enchant":3},)"
                             R"(7,{"ID":1101,"Enchant":"high"},{"Enchant":1}])");
    M().LoadDatas();
    EXPECT_EQ(EnchantFixture::Entry(kKey),
              R"([{"ID":1201,"Enchant":1},{"ID":1101,"Enchant":0},{"ID":1301,"Enchant":0}])");
}

TEST_F(EnchantManagerTest, AnUnreadableEntryLeavesLevelZeroAndKeepsTheText) {
    EnchantFixture::SetEntry(kKey, "{not json");
    M().LoadDatas();
    EXPECT_EQ(EnchantFixture::Entry(kKey), "{not json");
    ASSERT_EQ(M().Dict().size(), 3u);
    EXPECT_EQ(M().Get(1101)->Enchant(), 0);

    // The first step up saves the whole list, and only then is the unreadable text replaced.
    ASSERT_TRUE(M().Get(1101)->OnEnchant());
    EXPECT_EQ(EnchantFixture::Entry(kKey),
              R"([{"ID":1101,"Enchant":1},{"ID":1201,"Enchant":0},{"ID":1301,"Enchant":0}])");
}

TEST(EnchantManagerTownTest, ATownReadsItsFourDecorUpgrades) {
    TableFixture f;
    f.Load<EnchantEntityTable>("ID\tValues\n71\t1/2\n72\t3\n73\t4\n74\t5\n");
    // The column, not the id, decides the place: 74 is the sign of town 1 and the garland of town
    // 2. In town 2, 0 and 99 match no upgrade and give null.
    f.Load<TownTable>(
        "ID\tName_ENG\tLockType\tEnchantIdGarland\tEnchantIdChair\tEnchantIdTable\tEnchantIdSign\n"
        "1\tMaple Green\tDefault\t71\t72\t73\t74\n"
        "2\tSandy Cove\tPurchase\t74\t0\t99\t71\n");
    EnchantManager::Instance()->LoadDatas();
    TownManager::Instance()->LoadDatas();

    const std::shared_ptr<Town> first = TownManager::Instance()->Get(1);
    ASSERT_TRUE(first);
    ASSERT_TRUE(first->GetEnchantGarland() && first->GetEnchantChair() && first->GetEnchantTable() &&
                first->GetEnchantSign());
    EXPECT_EQ(first->GetEnchantGarland()->ID(), 71);
    EXPECT_EQ(first->GetEnchantChair()->ID(), 72);
    EXPECT_EQ(first->GetEnchantTable()->ID(), 73);
    EXPECT_EQ(first->GetEnchantSign()->ID(), 74);

    const std::shared_ptr<Town> second = TownManager::Instance()->Get(2);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->GetEnchantGarland()->ID(), 74);
    EXPECT_EQ(second->GetEnchantChair(), nullptr);
    EXPECT_EQ(second->GetEnchantTable(), nullptr);
    // Both towns name 71 and share one entity, so raising it for one raises it for the other.
    EXPECT_EQ(second->GetEnchantSign(), EnchantManager::Instance()->Get(71));

    Town rowless(nullptr, false);
    EXPECT_EQ(rowless.GetEnchantGarland(), nullptr);
}
