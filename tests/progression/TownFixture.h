/*
 * Fills the quest, town, booster and stage tables with sample rows and loads the three town
 * managers on top of them. Constructing the fixture only fills the tables; the managers hold no
 * player state from them until LoadAll or their own LoadDatas runs. A test that needs a certain
 * saved state writes it with SetEntry between those two steps.
 */
#pragma once

#include <string>
#include <string_view>

#include "foundation/Config.h"
#include "platform/core/Application.h"
#include "platform/storage/SettingsStore.h"
#include "progression/TownManager.h"
#include "progression/TownQuestManager.h"
#include "progression/TownRecordManager.h"
#include "progression/tables/StageTable.h"
#include "progression/tables/TownBuffTable.h"
#include "progression/tables/TownQuestTable.h"
#include "progression/tables/TownTable.h"
#include "tables/TableFixture.h"

// Three towns (Default, then two for sale whose prices list their currencies in opposite orders), their
// quests, five boosters of four kinds and the stages the first town plays.
class TownFixture : public TableFixture {
public:
    // TargetIDs covers the different shapes: one ID, two IDs split by a slash, 0, and an empty
    // field.
    static constexpr std::string_view kTownQuests =
        "ID\tName_ENG\tAchievementType\tTargetIDs\tGoal\tRewardGold\tIndex\n"
        "100\tOpen 5 days\tTownBusinessDays\t1\t5\t5\t0\n"
        "101\tSell drinks 7 or 8\tSellDrink\t7/8\t10\t12\t1\n"
        "102\tSell any drink\tSellDrink\t0\t10\t10\t2\n"
        "103\tUpgrade\tTownUpgrade\t\t3\t15\t3\n"
        "200\tSell drinks 7 or 8\tSellDrink\t7/8\t10\t12\t0\n"
        "201\tServe orders\tOrderSuccess\t0\t30\t10\t1\n";
    // PriceTypes and Prices pair up by position, so town 2 costs 500 Gold and 20 Diamond. Some
    // fields are irregular on purpose of coverage: town 1 lists quest 404, which has no row above,
    // and town 3 writes its lock type in lower case and names Diamond twice.
    static constexpr std::string_view kTowns =
        "ID\tName_ENG\tLockType\tLockTownID\tLockTownProgressDay\tPriceTypes\tPrices\tStartStageID\t"
        "RandomStageID\tRandomBossStageID\tBossIntervalDays\tTownQuestIDs\n"
        "1\tMaple Green\tDefault\t0\t0\tGold\t0\t1\t10\t99\t5\t100/101/102/103/404\n"
        "2\tSandy Cove\tPurchase\t1\t3\tGold/Diamond\t500/20\t1\t10\t99\t0\t200/201\n"
        "3\tPine Hollow\tpurchase\t2\t3\tDiamond/Gold/Diamond\t30/800/5\t1\t10\t99\t5\t200/201\n";
    // Rows 11 and 13 share a kind, so a town ends up with four boosters and not five. The saved
    // entry of a new town begins with ID 11.
    static constexpr std::string_view kTownBuffs =
        "ID\tName_ENG\tSkillType\tValue\tPrice\n"
        "11\tLong hours\tBusinessIncrease\t0.5\t10\n"
        "12\tBusy street\tGuestArrivalDecrease\t0.5\t10\n"
        "13\tLong hours again\tBusinessIncrease\t0.9\t10\n"
        "14\tPremium menu\tPriceIncrease\t1.5\t15\n"
        "15\tGenerous guests\tTipIncrease\t2\t15\n";
    // Covers every stage the towns name: 1 to start, 10 as the random stage and 99 as the boss.
    static constexpr std::string_view kStages =
        "ID\tName_ENG\n1\ts1\n2\ts2\n3\ts3\n4\ts4\n5\ts5\n6\ts6\n7\ts7\n8\ts8\n9\ts9\n10\ts10\n99\tboss\n";

    TownFixture() {
        // The quest rows load before the towns that list them.
        Load<Tollbrook::TownQuestTable>(kTownQuests);
        Load<Tollbrook::TownTable>(kTowns);
        Load<Tollbrook::TownBuffTable>(kTownBuffs);
        Load<Tollbrook::StageTable>(kStages);
    }

    static platform::SettingsStore& Settings() { return platform::Application::current().settings(); }
    static std::string Entry(std::string_view key) { return Settings().GetString(key, ""); }
    static void SetEntry(std::string_view key, std::string_view text) { Settings().SetString(key, text); }

    // The player-state load of the three town managers, in the game's order.
    static void LoadAll() {
        // The managers read their settings entries here, so a prepared entry must be in the store
        // before this call.
        Tollbrook::TownManager::Instance()->LoadDatas();
        Tollbrook::TownQuestManager::Instance()->LoadDatas();
        Tollbrook::TownRecordManager::Instance()->LoadDatas();
    }
};
