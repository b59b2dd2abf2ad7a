/*
 * Checks how tab-separated text becomes enchant rows, and how a row answers for levels inside and
 * outside its range. In list cells a slash separates items and a bar separates groups, with one
 * price group for a level. The loading tests make a TableFixture, hand it a text and look rows up
 * by ID through static functions, because the rows outlive the temporary table object that loads
 * them. The last test relies on this by loading bad files over rows that are already held.
 */
#include "progression/tables/EnchantEntityTable.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "TableFixture.h"

using namespace Tollbrook;

namespace {

constexpr WealthType G = WealthType::Gold;
constexpr WealthType D = WealthType::Diamond;
constexpr WealthType S = WealthType::StarGem;

// Row 1101 has three values but two price groups: levels 0 and 1 have a price, and level 2, the
// last, has none.
constexpr std::string_view kEnchants =
    "ID\tName_ENG\tFileName\tIconFileName\tValues\tEnchantWealthTypes\tEnchantPrices\n"
    "1101\tBasket size\tenchant_size\tenchant_size_icon\t1/1.5/2\tGold/Diamond|Gold\t100/5|300\n"
    "1201\tRefill time\tenchant_time\tenchant_time_icon\t10/8/6/4\tgold|stargem|DIAMOND\t200|7|9\n";

}  // namespace

TEST(EnchantEntityTable, LoadsEveryColumnOfARow) {
    TableFixture f;
    f.Load<EnchantEntityTable>(
        "ID\tName_ENG\tFileName\tIconFileName\tValues\tEnchantWealthTypes\tEnchantPrices\n"
        "1101\tBasket size\tenchant_size\tenchant_size_icon\t1/1.5/2\tGold/Diamond|Gold\t100/5|300\n"
        "1201\tRefill time\tenchant_time\tenchant_time_icon\t10/8/6/4\tgold|stargem|DIAMOND\t200|7|9\n");
    const EnchantEntityData* row = EnchantEntityTable::GetData(1101);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name_eng(), "Basket size");
    EXPECT_EQ(row->FileName(), "enchant_size");
    EXPECT_EQ(row->IconFileName(), "enchant_size_icon");
    EXPECT_EQ(row->Values(), (std::vector<float>{1, 1.5f, 2}));
    EXPECT_EQ(row->EnchantWealthTypes(), (std::vector<std::vector<WealthType>>{{G, D}, {G}}));
    EXPECT_EQ(row->EnchantPrices(), (std::vector<std::vector<int>>{{100, 5}, {300}}));
    // Currency names match whatever their case: gold, stargem and DIAMOND give G, S and D, each in
    // a group of its own.
    EXPECT_EQ(EnchantEntityTable::GetData(1201)->EnchantWealthTypes(),
              (std::vector<std::vector<WealthType>>{{G}, {S}, {D}}));
    EXPECT_EQ(EnchantEntityTable::GetData(1401), nullptr);
}

TEST(EnchantEntityTable, ValuesAndPricesAtEveryLevel) {
    TableFixture f;
    f.Write(EnchantEntityTable::tableName, kEnchants);
    EnchantEntityTable::Clear();
    EnchantEntityTable().loadDatas();
    const EnchantEntityData* row = EnchantEntityTable::GetData(1101);
    ASSERT_NE(row, nullptr);
    // Levels count from 0, so the highest is the number of values less one: 1/1.5/2 gives 2.
    EXPECT_EQ(row->MaxLevel(), 2);

    struct Case {
        int level;
        float value;
        float next;
        bool last;
        std::optional<std::vector<WealthType>> types;  // nullopt: no price
        std::optional<std::vector<int>> prices;
    };
    // A level outside the values reads 0. Level -1 still has a next value, since -1 + 1 is level
    // 0, whose value is 1. IsLastLevel holds from level 2 upwards, even past the end, but not for
    // negative levels. INT_MAX is here because adding one to it overflows an int, yet the next
    // value must still read 0.
    const std::vector<Case> cases = {
        {0, 1, 1.5f, false, std::vector<WealthType>{G, D}, std::vector<int>{100, 5}},
        {1, 1.5f, 2, false, std::vector<WealthType>{G}, std::vector<int>{300}},
        {2, 2, 0, true, std::nullopt, std::nullopt},
        {3, 0, 0, true, std::nullopt, std::nullopt},
        {-1, 0, 1, false, std::nullopt, std::nullopt},
        {INT_MAX, 0, 0, true, std::nullopt, std::nullopt},
        {INT_MIN, 0, 0, false, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_FLOAT_EQ(row->ValueAt(c.level), c.value);
        EXPECT_FLOAT_EQ(row->NextValueAt(c.level), c.next);
        EXPECT_EQ(row->IsLastLevel(c.level), c.last);
        const std::vector<WealthType>* types = row->EnchantWealthTypesAt(c.level);
        const std::vector<int>* prices = row->EnchantPricesAt(c.level);
        // The getters return null where a level has no price. Copying into an optional compares
        // the contents instead of the addresses.
        EXPECT_EQ(types ? std::optional(*types) : std::nullopt, c.types);
        EXPECT_EQ(prices ? std::optional(*prices) : std::nullopt, c.prices);
    }
}

TEST(EnchantEntityTable, ARowWithoutPriceColumnsHasNoPrices) {
    TableFixture f;
    f.Load<EnchantEntityTable>("ID\tValues\n1301\t5\n");
    const EnchantEntityData* row = EnchantEntityTable::GetData(1301);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->Values(), (std::vector<float>{5}));
    // A single value makes level 0 both the first and the last level.
    EXPECT_EQ(row->MaxLevel(), 0);
    EXPECT_TRUE(row->IsLastLevel(0));
    EXPECT_FALSE(row->EnchantWealthTypes());
    EXPECT_FALSE(row->EnchantPrices());
    EXPECT_EQ(row->EnchantWealthTypesAt(0), nullptr);
    EXPECT_EQ(row->EnchantPricesAt(0), nullptr);

    // Without values there are no levels, so the highest is 0 - 1 = -1 and level 0 already counts
    // as past the end.
    f.Load<EnchantEntityTable>("ID\tFileName\n1501\tz\n");
    const EnchantEntityData* noValues = EnchantEntityTable::GetData(1501);
    EXPECT_FALSE(noValues->Values());
    EXPECT_EQ(noValues->MaxLevel(), -1);
    EXPECT_FLOAT_EQ(noValues->ValueAt(0), 0);
    EXPECT_TRUE(noValues->IsLastLevel(0));
}

// A default-built row holds a currency list that is present but empty, while a loaded row without
// the column has no list at all. Code that tests only for presence sees the two differently.
TEST(EnchantEntityTable, ARowBuiltWithoutADocumentStartsWithAnEmptyCurrencyList) {
    const EnchantEntityData row;
    ASSERT_TRUE(row.EnchantWealthTypes());
    EXPECT_TRUE(row.EnchantWealthTypes()->empty());
}

TEST(EnchantEntityTable, ACurrencyThatNamesNoMemberIsATableErrorNamingTheCell) {
    TableFixture f;
    // These two rows stay loaded through the loop, so a count of 2 after a failure shows that the
    // load neither kept row 1601 nor dropped older rows.
    f.Load<EnchantEntityTable>(kEnchants);
    // An empty name is as wrong as an unknown one: "Gold|" fails on the empty group after the bar.
    for (const std::string cell : {"Gold/Ruby", "Gold|", ""}) {
        SCOPED_TRACE(cell);
        f.Write(EnchantEntityTable::tableName,
                "ID\tValues\tEnchantWealthTypes\tEnchantPrices\n1601\t1/2\t" + cell + "\t10\n");
        ExpectCellError([] { EnchantEntityTable().loadDatas(); }, EnchantEntityTable::tableName, 1601,
                        "EnchantWealthTypes");
        // The bad file adds nothing.
        EXPECT_EQ(EnchantEntityTable::Datas().size(), 2u);
    }
}
