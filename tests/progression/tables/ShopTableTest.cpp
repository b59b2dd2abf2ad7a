/*
 * Checks shop rows: the reading of their columns, the lists shown under a tab, lookup by ID, and
 * the errors for bad enumeration cells. Most tests build their file from kHeader and Row, which
 * fills in plain cells so that only the ID, tab and index vary. GetData has two forms, one taking
 * an ID and giving a row or null, the other taking a tab and giving a list of row pointers.
 */
#include "progression/tables/ShopTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TableFixture.h"

using namespace Tollbrook;

namespace {

// Row writes its cells in this order, so a column added or moved here must be changed there too,
// or the cells after it land in the wrong columns.
constexpr const char* kHeader =
    "ID\tName_ENG\tShopMenuType\tPriceType\tPrice\tPriceTargetID\tPriceIncreaseRate\tRewardPoolID\t"
    "ResultPopupType\tIndex\tTagText\tBgFileName\tIconFileName\tTextureIndex\tShopDetailPopupType\t"
    "IconScale\tAdId\tAdIntervalSec\tAnalyticsText\tPurchasePopupDesc\tPurchaseLimitType\t"
    "PurchaseLimitValue\tRenewal\n";

// A row of the given tab and index; the other cells are plain.
std::string Row(int id, const char* tab, int index) {
    // Empty cells still need their tabs: the two tabs after the index leave TagText empty and put
    // bg under BgFileName.
    return std::to_string(id) + "\tRow " + std::to_string(id) + "\t" + tab +
           "\tDiamond\t10\t0\t0\t1\tShopDetailPopup\t" + std::to_string(index) +
           "\t\tbg\ticon\t0\tNormal\t1\t0\t0\t\t\tAccount\t1\t0\n";
}

// Reduces a list of rows to IDs, so that both its order and its members can be compared at once.
std::vector<int> Ids(const std::vector<const ShopData*>& rows) {
    std::vector<int> ids;
    for (const ShopData* row : rows) ids.push_back(row->id());
    return ids;
}

}  // namespace

TEST(ShopTable, LoadsEveryColumnOfARow) {
    TableFixture content;
    content.Load<ShopTable>(std::string(kHeader) +
                            "15\tFree gems\tother\tAD\t5\t7\t0.5\t301\tShopDetailPopupJewel\t2\t\"+50%\"\t"
                            "pkg_bg\tgem_icon\t3\tJewel\t1.25\t9\t600\tshop_gem\tdesc\tDay\t3\t1\n");
    const ShopData* row = ShopTable::GetData(15);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name_eng(), "Free gems");
    // The cell is written as other in lower case, so the match ignores case.
    EXPECT_EQ(row->ShopMenuType(), ShopMenuType::Other);
    EXPECT_EQ(row->priceType(), PriceType::AD);
    EXPECT_EQ(row->Price(), 5);
    EXPECT_EQ(row->PriceTargetID(), 7);
    EXPECT_FLOAT_EQ(row->PriceIncreaseRate(), 0.5f);
    EXPECT_EQ(row->RewardPoolID(), 301);
    EXPECT_EQ(row->ResultPopupType(), PopupType::ShopDetailPopupJewel);
    EXPECT_EQ(row->Index(), 2);
    // The badge shows without the quotes the table wraps around it.
    EXPECT_EQ(row->TagText(), "+50%");
    EXPECT_EQ(row->BgFileName(), "pkg_bg");
    EXPECT_EQ(row->IconFileName(), "gem_icon");
    EXPECT_EQ(row->TextureIndex(), 3);
    EXPECT_EQ(row->ShopDetailPopupType(), ShopDetailPopupType::Jewel);
    EXPECT_FLOAT_EQ(row->IconScale(), 1.25f);
    EXPECT_EQ(row->AdId(), 9);
    EXPECT_EQ(row->AdIntervalSec(), 600);
    EXPECT_EQ(row->AnalyticsText(), "shop_gem");
    EXPECT_EQ(row->PurchasePopupDesc(), "desc");
    EXPECT_EQ(row->PurchaseLimitType(), PurchaseLimitType::Day);
    EXPECT_EQ(row->PurchaseLimitValue(), 3);
    EXPECT_TRUE(row->Renewal());
}

// None is not 0 in these enumerations but 5 or 2, so a value that is merely zeroed does not mean
// None. Adding or moving members ahead of it would change these numbers.
TEST(ShopTable, EnumerationsKeepTheirNumbersAndNames) {
    EXPECT_EQ(static_cast<int>(ShopMenuType::None), 5);
    EXPECT_EQ(EnumToString(ShopMenuType::StarGem), "StarGem");
    EXPECT_EQ(static_cast<int>(PriceType::AD), 3);
    EXPECT_EQ(EnumToString(PriceType::StarGem), "StarGem");
    EXPECT_EQ(static_cast<int>(ShopDetailPopupType::None), 2);
    EXPECT_EQ(EnumParse<PurchaseLimitType>("day"), PurchaseLimitType::Day);
    EXPECT_EQ(static_cast<int>(PurchaseLimitType::None), 2);
}

TEST(ShopTable, TabListsKeepTableOrderAndSortStablyByIndex) {
    TableFixture content;
    content.Load<ShopTable>(std::string(kHeader) + Row(5, "Gold", 3) + Row(2, "Package", 1) +
                            Row(7, "Gold", 1) + Row(3, "Gold", 3) + Row(9, "Gold", 0) + Row(4, "Gold", 1));
    std::vector<const ShopData*> gold = ShopTable::GetData(ShopMenuType::Gold);
    // The Package row 2 is left out, and the rest stay as the file has them, sorted neither by ID
    // nor by index.
    EXPECT_EQ(Ids(gold), (std::vector<int>{5, 7, 3, 9, 4}));
    // Rows of equal index stay in table order.
    ShopTable::SortByIndex(gold);
    // Row 9 has index 0, rows 7 and 4 have index 1, and rows 5 and 3 have index 3. Sorting ties by
    // ID would give 4 before 7 and 3 before 5.
    EXPECT_EQ(Ids(gold), (std::vector<int>{9, 7, 4, 5, 3}));
    EXPECT_EQ(Ids(ShopTable::GetData(ShopMenuType::Package)), (std::vector<int>{2}));
    // A tab without rows gives an empty list and not an error.
    EXPECT_TRUE(ShopTable::GetData(ShopMenuType::Diamond).empty());
}

// The tab plays no part in a lookup by ID: both rows are held, and the Gold row with index 4 is
// returned because it comes first.
TEST(ShopTable, LookupFindsTheFirstRowWithTheId) {
    TableFixture content;
    content.Load<ShopTable>(std::string(kHeader) + Row(1, "Gold", 4) + Row(1, "Diamond", 8));
    ASSERT_EQ(ShopTable::Datas().size(), 2u);
    ASSERT_NE(ShopTable::GetData(1), nullptr);
    EXPECT_EQ(ShopTable::GetData(1)->Index(), 4);
    EXPECT_EQ(ShopTable::GetData(2), nullptr);
}

TEST(ShopTable, BadEnumerationCellNamesTheTableRowAndColumn) {
    struct Case {
        const char* column;
        std::string row;
    };
    const std::string good = Row(6, "Gold", 0);
    std::string badLimit = good;
    // 7 is the length of Account, which occurs once in the row, so only the purchase limit cell
    // changes and the tab stays valid.
    badLimit.replace(badLimit.find("Account"), 7, "Forever");
    const std::vector<Case> cases = {
        {"ShopMenuType", Row(6, "Toys", 0)},
        {"PurchaseLimitType", badLimit},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.column);
        TableFixture content;
        ShopTable::Clear();
        // The table name is spelled out here, so renaming the table makes this check fail.
        ExpectCellError([&] { content.Load<ShopTable>(std::string(kHeader) + c.row); }, "Shops", 6, c.column);
        EXPECT_TRUE(ShopTable::Datas().empty());
    }
}
