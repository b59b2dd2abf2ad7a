/*
 * Fills the enchant, material, basket, decoration and bowl tables with a small set of matching
 * rows, and gives short access to settings entries. The rows refer to one another by ID: a
 * material or decoration names its enchant rows, and basket and bowl rows give the capacity at
 * each enchant level. An ID or capacity changed in one table therefore has to be changed in the
 * others too.
 */
#pragma once

#include <string>
#include <string_view>

#include "foundation/Config.h"
#include "platform/core/Application.h"
#include "platform/storage/SettingsStore.h"
#include "progression/EnchantManager.h"
#include "progression/tables/BasketTable.h"
#include "progression/tables/BowlTable.h"
#include "progression/tables/DecorationTable.h"
#include "progression/tables/EnchantEntityTable.h"
#include "progression/tables/MaterialTable.h"
#include "tables/TableFixture.h"

// Two fruits with capacity upgrades of two levels each (fruit 1 at 6 then 8, fruit 2 at 10 then 12),
// and three decorations: an element holding its upgrade's value, a straw with bowl rows of 20 and 30,
// and a topping without a capacity upgrade.
class StockFixture : public TableFixture {
public:
    // Values holds one number per level, split by slashes. The 6/8 of row 1101 has to agree with
    // baskets 11 and 12, and the 10/12 of row 1102 with baskets 21 and 22.
    static constexpr std::string_view kEnchantEntitys =
        "ID\tValues\tEnchantWealthTypes\tEnchantPrices\n"
        "1101\t6/8\tGold\t100\n"
        "1102\t10/12\tGold\t100\n"
        "1201\t5/4\tGold\t100\n"
        "2101\t4/6\tGold\t100\n"
        "2102\t1/2\tGold\t100\n";
    static constexpr std::string_view kMaterials =
        "ID\tName_ENG\tEnchantIdQuantity\tEnchantIdRefillTime\tEnchantIdMixTime\tPurchasePrice\n"
        "1\tStrawberry\t1101\t1201\t0\t5\n"
        "2\tBanana\t1102\t0\t0\t3\n";
    // Enchant counts levels from 0, so each fruit's first row is its capacity before an upgrade.
    static constexpr std::string_view kBaskets =
        "ID\tMaterialID\tMaxValue\tEnchant\n"
        "11\t1\t6\t0\n"
        "12\t1\t8\t1\n"
        "21\t2\t10\t0\n"
        "22\t2\t12\t1\n";
    static constexpr std::string_view kDecorations =
        "ID\tName_ENG\tDecoType\tPositionType\tBowlInnerImageType\tEnchantIdQuantity\tPurchasePrice\n"
        "1\tIce\tElemental\tCenter\tNone\t2101\t4\n"
        "2\tStraw\tStraw\tCenter\tNone\t2102\t2\n"
        "3\tCream\tTopping\tCenter\tNone\t0\t1\n";
    static constexpr std::string_view kBowls =
        "ID\tDecoType\tMaxValue\tEnchant\n"
        "1\tStraw\t20\t0\n"
        "2\tStraw\t30\t1\n";

    StockFixture() {
        // The enchant rows go in ahead of the materials and decorations that name them.
        Load<Tollbrook::EnchantEntityTable>(kEnchantEntitys);
        Load<Tollbrook::MaterialTable>(kMaterials);
        Load<Tollbrook::BasketTable>(kBaskets);
        Load<Tollbrook::DecorationTable>(kDecorations);
        Load<Tollbrook::BowlTable>(kBowls);
    }

    static platform::SettingsStore& Settings() { return platform::Application::current().settings(); }
    // A missing entry reads as an empty string, so it looks the same as one stored empty.
    static std::string Entry(std::string_view key) { return Settings().GetString(key, ""); }
    // Stores the text as given, so a test can prepare any saved state, even a malformed one.
    static void SetEntry(std::string_view key, std::string_view text) { Settings().SetString(key, text); }
};
