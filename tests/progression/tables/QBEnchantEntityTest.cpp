/*
 * Checks how a row reads its upgrade and lock columns straight from a JSON object, with no table
 * or file involved. Columns fall into two kinds that differ when they are absent on an update, so
 * the tests cover both a new row and one that already holds values.
 */
#include "progression/tables/QBEnchantEntity.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace Tollbrook;

namespace {

struct Ids {
    int quantity, refill, price, mix, town, days;
};

// The braces fill Ids by position and the fields are all int, so the getters must stay in the
// order of the fields; a swapped pair would still compile.
Ids Read(const QBEnchantEntity& row) {
    return {row.EnchantIdQuantity(), row.EnchantIdRefillTime(), row.EnchantIdPriceSale(),
            row.EnchantIdMixTime(),  row.LockTownID(),          row.LockTownBusinessDays()};
}

// Compares field by field, so a failure names the column that is wrong.
void ExpectIds(const QBEnchantEntity& row, const Ids& want) {
    const Ids got = Read(row);
    EXPECT_EQ(got.quantity, want.quantity);
    EXPECT_EQ(got.refill, want.refill);
    EXPECT_EQ(got.price, want.price);
    EXPECT_EQ(got.mix, want.mix);
    EXPECT_EQ(got.town, want.town);
    EXPECT_EQ(got.days, want.days);
}

}  // namespace

TEST(QBEnchantEntity, ReadsTheCommonColumnsAndTheSixUpgradeColumns) {
    struct Case {
        std::string json;
        int id;
        Ids ids;
    };
    // The pair 2.5 and 3.5 in the last case pins the rounding: it gives 2 and 4, where rounding
    // halves up would give 3 and 4 and cutting off the fraction 2 and 3.
    const std::vector<Case> cases = {
        {R"({"ID":1001,"EnchantIdQuantity":1101,"EnchantIdRefillTime":1201,"EnchantIdPriceSale":1301,)"
         R"("EnchantIdMixTime":1401,"LockTownID":2,"LockTownBusinessDays":5})",
         1001,
         {1101, 1201, 1301, 1401, 2, 5}},
        // A fruit table without the optional columns: no mixing-time upgrade, no lock.
        {R"({"ID":1002,"EnchantIdQuantity":1102,"EnchantIdRefillTime":1202,"EnchantIdPriceSale":1302})",
         1002,
         {1102, 1202, 1302, 0, 0, 0}},
        // A decimal cell rounds to the even integer; text reads 0.
        {R"({"ID":7,"EnchantIdQuantity":2.5,"EnchantIdRefillTime":"x","EnchantIdPriceSale":3.5,)"
         R"("EnchantIdMixTime":"y"})",
         7,
         {2, 0, 4, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const JSONObject data(c.json);
        const QBEnchantEntity row(&data);
        EXPECT_EQ(row.id(), c.id);
        ExpectIds(row, c.ids);
    }
}

// In a new row an absent column reads 0 whichever kind it is. Only a row that already holds values
// shows the difference, so the same object is read twice here.
TEST(QBEnchantEntity, UpdateWithoutTheOptionalColumnsKeepsTheirOldValues) {
    const JSONObject first(
        R"({"ID":1,"EnchantIdQuantity":11,"EnchantIdRefillTime":12,"EnchantIdPriceSale":13,)"
        R"("EnchantIdMixTime":14,"LockTownID":3,"LockTownBusinessDays":9})");
    QBEnchantEntity row(&first);
    const JSONObject second(R"({"ID":1,"EnchantIdQuantity":21})");
    row.Update(&second);
    // The three always-read columns fall to 0 when absent; the optional three keep what they held.
    ExpectIds(row, {21, 0, 0, 14, 3, 9});
}
