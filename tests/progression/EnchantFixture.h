/*
 * Loads a small upgrade table for the tests and gives them direct access to the stored settings
 * text, so they can plant an entry before a load or compare it afterwards.
 */
#pragma once

#include <string>
#include <string_view>

#include "foundation/Config.h"
#include "platform/core/Application.h"
#include "platform/storage/SettingsStore.h"
#include "progression/EnchantManager.h"
#include "progression/tables/EnchantEntityTable.h"
#include "tables/TableFixture.h"

// Upgrades with three, two and one levels; the first price line of 1101 mixes currencies and repeats
// gold, 1201 costs nothing.
class EnchantFixture : public TableFixture {
public:
    // In the price columns "|" separates levels and "/" the lines of one level, so 1101 has two
    // prices for its three values.
    static constexpr std::string_view kEnchantEntitys =
        "ID\tName_ENG\tValues\tEnchantWealthTypes\tEnchantPrices\n"
        "1101\tBasket size\t10/15/20\tGold/Diamond/Gold|Gold\t100/5/50|300\n"
        "1201\tRefill time\t8/6\tGold\t0\n"
        "1301\tMix time\t4\tGold\t10\n";

    EnchantFixture() { Load<Tollbrook::EnchantEntityTable>(kEnchantEntitys); }

    static platform::SettingsStore& Settings() { return platform::Application::current().settings(); }
    static std::string Entry(std::string_view key) { return Settings().GetString(key, ""); }
    static void SetEntry(std::string_view key, std::string_view text) { Settings().SetString(key, text); }
};
