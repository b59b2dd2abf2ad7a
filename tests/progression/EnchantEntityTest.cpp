/*
 * Checks one upgrade record: the value at its level, the price of the next level, and the step up.
 * An entity holds an id and a level and reads values and prices from the table row of that id.
 * Paying and levelling are separate steps: the caller passes the price lines to Wealth::Use first
 * and then calls OnEnchant, which takes no money but saves the new level.
 */
#include "progression/EnchantEntity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EnchantFixture.h"
#include "progression/Wealth.h"

using namespace Tollbrook;

namespace {

struct EnchantEntityTest : ::testing::Test {
    // The member f is built before this body runs, so the upgrade table is in place when the
    // manager makes its records from it.
    EnchantEntityTest() { EnchantManager::Instance()->LoadDatas(); }

    static std::shared_ptr<EnchantEntity> Get(int id) { return EnchantManager::Instance()->Get(id); }

    EnchantFixture f;
};

}  // namespace

TEST_F(EnchantEntityTest, LevelsRunToTheLastValueAndStopThere) {
    const std::shared_ptr<EnchantEntity> size = Get(1101);
    ASSERT_TRUE(size);
    EXPECT_FLOAT_EQ(size->Value(), 10.0f);
    EXPECT_FLOAT_EQ(size->NextValue(), 15.0f);
    EXPECT_FALSE(size->Max());

    // Each step up is stored at once, and the whole list is written, not just the changed record.
    ASSERT_TRUE(size->OnEnchant());
    EXPECT_EQ(size->Enchant(), 1);
    EXPECT_EQ(EnchantFixture::Entry(Config::SAVE_ENCHANT_MANAGER_KEY),
              R"([{"ID":1101,"Enchant":1},{"ID":1201,"Enchant":0},{"ID":1301,"Enchant":0}])");

    ASSERT_TRUE(size->OnEnchant());
    EXPECT_EQ(size->Enchant(), 2);
    EXPECT_FLOAT_EQ(size->Value(), 20.0f);
    // At the last level there is no next value, so it reads 0; callers should ask Max before
    // showing it.
    EXPECT_FLOAT_EQ(size->NextValue(), 0.0f);
    EXPECT_TRUE(size->Max());

    const std::string before = EnchantFixture::Entry(Config::SAVE_ENCHANT_MANAGER_KEY);
    EXPECT_FALSE(size->OnEnchant());
    EXPECT_EQ(size->Enchant(), 2);
    EXPECT_EQ(EnchantFixture::Entry(Config::SAVE_ENCHANT_MANAGER_KEY), before);
    EXPECT_FALSE(size->ValidEnchant());
}

TEST_F(EnchantEntityTest, ARecordWithoutItsRowIsAtMaxAndReadsZero) {
    // No row has id 9999, so the record can neither be priced nor raised, and its lookups return
    // null or zero instead of failing.
    EnchantEntity orphan(9999, 0);
    EXPECT_EQ(orphan.EnchantEntityData(), nullptr);
    EXPECT_TRUE(orphan.Max());
    EXPECT_FLOAT_EQ(orphan.Value(), 0.0f);
    EXPECT_EQ(orphan.CurrentEnchantPrices(), nullptr);
    EXPECT_FALSE(orphan.ValidEnchant());
    EXPECT_FALSE(orphan.OnEnchant());

    // A level past the list (a damaged save) is at Max and reads zero too.
    EnchantEntity past(1101, 7);
    EXPECT_TRUE(past.Max());
    EXPECT_FLOAT_EQ(past.Value(), 0.0f);
    EXPECT_EQ(past.CurrentEnchantWealthTypes(), nullptr);
}

TEST_F(EnchantEntityTest, TheWholeMultiLinePriceMustBeCovered) {
    struct Case {
        const char* name;
        int64_t gold;
        int64_t diamond;
        bool valid;
    };
    // Level 0 of 1101 costs 100 gold, 5 diamonds and 50 more gold.
    const std::vector<Case> cases = {
        {"every line alone but not the gold sum", 149, 5, false},
        {"diamonds short", 150, 4, false},
        {"gold sum exactly covered", 150, 5, true},
    };
    // Lines of one currency are added up before the comparison: 149 gold covers 100 and 50
    // separately, but not their sum of 150.
    const std::shared_ptr<EnchantEntity> size = Get(1101);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Wealth::Instance()->Gold(c.gold);
        Wealth::Instance()->Diamond(c.diamond);
        EXPECT_EQ(size->ValidEnchant(), c.valid);
    }

    std::vector<Wealth::PriceLine> lines;
    ASSERT_TRUE(size->CurrentEnchantPrice(lines));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1].type, WealthType::Diamond);
    EXPECT_EQ(lines[2].value, 50);
}

TEST_F(EnchantEntityTest, AShortWalletIsRefusedAndNothingChanges) {
    Wealth::Instance()->Gold(149);
    Wealth::Instance()->Diamond(5);
    const std::shared_ptr<EnchantEntity> size = Get(1101);
    std::vector<Wealth::PriceLine> lines;
    ASSERT_TRUE(size->CurrentEnchantPrice(lines));
    // Use takes all lines or none: the 5 diamonds and the first 100 gold could be paid, yet
    // nothing is deducted.
    EXPECT_FALSE(Wealth::Instance()->Use(lines));
    EXPECT_EQ(Wealth::Instance()->Gold(), 149);
    EXPECT_EQ(Wealth::Instance()->Diamond(), 5);
    EXPECT_EQ(size->Enchant(), 0);

    Wealth::Instance()->Gold(150);
    ASSERT_TRUE(Wealth::Instance()->Use(lines));
    // The wallet is already empty here, so the step up succeeds without looking at the price
    // again.
    ASSERT_TRUE(size->OnEnchant());
    EXPECT_EQ(Wealth::Instance()->Gold(), 0);
    EXPECT_EQ(Wealth::Instance()->Diamond(), 0);
    // Level 1's price is the single line of 300 gold.
    EXPECT_FALSE(size->ValidEnchant());
    Wealth::Instance()->Gold(300);
    EXPECT_TRUE(size->ValidEnchant());
}

TEST_F(EnchantEntityTest, ALevelUpWithoutPriceLinesIsAffordableUnlessLast) {
    // An empty cell is a table error, so "no price lines" is a table without the price columns.
    f.Load<EnchantEntityTable>("ID\tValues\n1201\t8/6\n");
    Wealth::Instance()->Gold(0);
    const std::shared_ptr<EnchantEntity> refill = Get(1201);
    EXPECT_TRUE(refill->ValidEnchant());
    // Two values mean a single step up, after which the record is at its last level and is refused
    // even though it would cost nothing.
    ASSERT_TRUE(refill->OnEnchant());
    EXPECT_FALSE(refill->ValidEnchant());
}

TEST_F(EnchantEntityTest, CurrenciesWithoutAmountsAreNoKnownPrice) {
    f.Load<EnchantEntityTable>(
        "ID\tValues\tEnchantWealthTypes\tEnchantPrices\n1401\t1/2\tGold/Diamond\t10\n");
    // Both currencies are plentiful, so the refusal can only come from the two currencies having a
    // single amount between them.
    Wealth::Instance()->Gold(1000);
    Wealth::Instance()->Diamond(1000);
    EnchantEntity odd(1401, 0);
    std::vector<Wealth::PriceLine> lines;
    EXPECT_FALSE(odd.CurrentEnchantPrice(lines));
    EXPECT_FALSE(odd.ValidEnchant());
}
