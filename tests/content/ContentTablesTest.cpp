#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/DataTable.h"
#include "foundation/JSONObject.h"
#include "platform/anim/SkeletonData.h"
#include "platform/audio/AudioClip.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIAtlasCache.h"

// Reads the shipped content the way the game does (table text to row documents) and checks what the
// game's code relies on: every table present and well formed, ids unique, every id one table names
// present in the table it points to, rates that add up, colours, fixed ids and the drink fruit sets.
namespace Tollbrook {
namespace {

// The order in which the game loads its tables.
const std::vector<std::string> kLoadOrder = {
    "Config",         "TownQuests",   "Materials",        "Drinks",
    "Decorations",    "Cups",         "SideDishs",        "Baskets",
    "RewardPools",    "Crops",        "Stages",           "Bowls",
    "EnchantEntitys", "Towns",        "Fields",           "Guests",
    "Vips",           "VipGacha",     "EnchantStandards", "Upgrades",
    "Recipes",        "Achievements", "SideDishMachines", "TownBuffs",
    "Shops",          "Attendances",  "Tutorials",        "Coupons"};

// Tables the game loads with the encryption flag off; it has no effect on plain text either way.
bool LoadsUnencrypted(std::string_view table) {
    return table == "Recipes" || table == "RewardPools";
}

class RowCollector : public DataTable {
public:
    void InsertData(const std::vector<JSONObject>& datas) override {
        rows.insert(rows.end(), datas.begin(), datas.end());
    }
    std::vector<JSONObject> rows;
};

using Rows = std::vector<JSONObject>;

// Every item of a cell as integers: a "/"-separated list with "|" between groups flattens to one list.
std::vector<int64_t> Items(const JSONObject& row, std::string_view column) {
    std::vector<int64_t> out;
    const JSONValue& v = row.Get(column);
    if (const auto* i = v.As<int64_t>()) {
        out.push_back(*i);
        return out;
    }
    if (const auto* d = v.As<double>()) {
        out.push_back(static_cast<int64_t>(std::llround(*d)));
        return out;
    }
    const std::string* text = v.As<std::string>();
    if (!text || text->empty()) return out;
    std::string item;
    auto flush = [&] {
        if (!item.empty()) out.push_back(std::stoll(item));
        item.clear();
    };
    for (char c : *text) {
        if (c == '/' || c == '|') {
            flush();
        } else {
            item += c;
        }
    }
    flush();
    return out;
}

// A cell as text whatever its kind (numbers as their decimal text).
std::string Text(const JSONObject& row, std::string_view column) {
    return row.GetString(column).value_or(std::string());
}

// Splits a text cell at every one of `separators`, keeping empty items.
std::vector<std::string> Split(const std::string& text, std::string_view separators) {
    std::vector<std::string> out(1);
    for (char c : text) {
        if (separators.find(c) != std::string_view::npos) {
            out.emplace_back();
        } else {
            out.back() += c;
        }
    }
    return out;
}

std::vector<std::vector<double>> NumberGroups(const JSONObject& row, std::string_view column) {
    std::vector<std::vector<double>> groups;
    const JSONValue& v = row.Get(column);
    if (v.IsNumber()) {
        groups.push_back({row.GetDouble(column)});
        return groups;
    }
    for (const std::string& group : Split(Text(row, column), "|")) {
        std::vector<double> items;
        for (const std::string& item : Split(group, "/")) {
            if (!item.empty()) items.push_back(std::stod(item));
        }
        groups.push_back(items);
    }
    return groups;
}

class ContentTables : public ::testing::Test {
protected:
    void SetUp() override {
        for (const std::string& name : kLoadOrder) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(DataTable::ReadTableText(name, !LoadsUnencrypted(name)).has_value())
                << "the table text is missing";
            RowCollector collector;
            try {
                collector.LoadLocalFile(name, !LoadsUnencrypted(name));
            } catch (const std::exception& e) {
                FAIL() << e.what();
            }
            ASSERT_FALSE(collector.rows.empty()) << "the table has no rows";
            m_tables[name] = collector.rows;
        }
    }

    const Rows& Table(const std::string& name) const { return m_tables.at(name); }

    std::set<int64_t> Ids(const std::string& table) const {
        std::set<int64_t> ids;
        for (const JSONObject& row : Table(table)) ids.insert(row.GetLong("ID"));
        return ids;
    }

    const JSONObject* Row(const std::string& table, int64_t id) const {
        for (const JSONObject& row : Table(table)) {
            if (row.GetLong("ID") == id) return &row;
        }
        return nullptr;
    }

    platform::TestApplication m_app;
    std::map<std::string, Rows> m_tables;
};

TEST_F(ContentTables, EveryTableConvertsWithOneDocumentPerLine) {
    for (const std::string& name : kLoadOrder) {
        SCOPED_TRACE(name);
        const std::optional<std::string> text = DataTable::ReadTableText(name, true);
        ASSERT_TRUE(text.has_value());
        EXPECT_FALSE(text->empty());
        EXPECT_EQ(text->back(), '\n') << "the text must end with a line feed";
        EXPECT_EQ(text->find('\r'), std::string::npos) << "line ends must be plain line feeds";
        EXPECT_EQ(text->find("\n\n"), std::string::npos) << "no blank lines";
        EXPECT_NE(text->rfind("\xEF\xBB\xBF", 0), 0u) << "no byte order mark";
        const auto lines = static_cast<size_t>(std::count(text->begin(), text->end(), '\n'));
        EXPECT_EQ(Table(name).size(), lines - 1);
    }
}

TEST_F(ContentTables, ConfigHasExactlyOneRow) {
    EXPECT_EQ(Table("Config").size(), 1u);
}

TEST_F(ContentTables, IdsAreWholeNumbersAndUniquePerTable) {
    for (const std::string& name : kLoadOrder) {
        if (name == "Config") continue;
        SCOPED_TRACE(name);
        std::set<int64_t> seen;
        for (const JSONObject& row : Table(name)) {
            ASSERT_TRUE(row.Get("ID").Is<int64_t>()) << "ID cell " << Text(row, "ID");
            EXPECT_TRUE(seen.insert(row.GetLong("ID")).second) << "id " << row.GetLong("ID") << " repeats";
        }
    }
}

TEST_F(ContentTables, ListTablesCarryTheSharedColumnsWithEnglishNames) {
    const std::vector<std::string> languages = {"",      "_ENG", "_THA", "_CHI_S", "_CHI_T",
                                                "_PTBR", "_RU",  "_ESP", "_GER",   "_ITA"};
    for (const std::string& name : kLoadOrder) {
        if (name == "Config") continue;
        SCOPED_TRACE(name);
        for (const JSONObject& row : Table(name)) {
            SCOPED_TRACE("id " + Text(row, "ID"));
            for (const std::string& suffix : languages) {
                EXPECT_TRUE(row.Data()->Contains("Name" + suffix)) << "Name" << suffix;
                EXPECT_TRUE(row.Data()->Contains("Desc" + suffix)) << "Desc" << suffix;
            }
            EXPECT_FALSE(Text(row, "Name_ENG").empty());
        }
    }
}

// A cell that names rows of another table. With a selector, only the entries whose selector entry
// (the same row's selector cell, item by item when both are lists) is one of `when` are checked.
struct Reference {
    std::string table;
    std::string column;
    std::string target;
    std::string selector = {};
    std::set<std::string> when = {};
};

// Ids of 0 or less name nothing in every column below ("none", "any target", "no cookie").
const std::vector<Reference> kReferences = {
    {"Config", "BasicGuestIDs", "Guests"},
    {"Stages", "NormalGuestRecipeID", "Recipes"},
    {"Stages", "BossRecipeID", "Recipes"},
    {"Stages", "TutorialID", "Tutorials"},
    {"Recipes", "MaterialIDs", "Materials"},
    {"Recipes", "DecorationIDs", "Decorations"},
    {"Recipes", "DrinkIDs", "Drinks"},
    {"Recipes", "DrinkDecoIDs", "Decorations"},
    {"Recipes", "SideDishIDs", "SideDishs"},
    {"Recipes", "SideDishDecos", "Decorations"},
    {"Recipes", "CupIDs", "Cups"},
    {"Recipes", "GuestIDs", "Guests"},
    {"Guests", "TownID", "Towns"},
    {"Tutorials", "RecipeID", "Recipes", "TutorialType", {"Order"}},
    {"Drinks", "Materials", "Materials"},
    {"Drinks", "CookieHotID", "SideDishs"},
    {"Drinks", "CookieIceID", "SideDishs"},
    {"SideDishs", "MaterialID", "Materials"},
    {"SideDishs", "ValidDecoIDs", "Decorations"},
    {"Materials", "TanghuruID", "SideDishs"},
    {"Baskets", "MaterialID", "Materials"},
    {"Upgrades", "EnchantEntitys", "EnchantEntitys", "UpgradeViewType", {"Direct"}},
    {"Upgrades", "EnchantEntitys", "Upgrades", "UpgradeViewType", {"Link"}},
    {"Towns", "EnchantIdGarland", "EnchantEntitys"},
    {"Towns", "EnchantIdChair", "EnchantEntitys"},
    {"Towns", "EnchantIdTable", "EnchantEntitys"},
    {"Towns", "EnchantIdSign", "EnchantEntitys"},
    {"Towns", "LockTownID", "Towns"},
    {"Towns", "StartStageID", "Stages"},
    {"Towns", "RandomStageID", "Stages"},
    {"Towns", "RandomBossStageID", "Stages"},
    {"Towns", "TownQuestIDs", "TownQuests"},
    {"Towns", "DecorationIDs", "Decorations"},
    {"Towns", "GuestIDs", "Guests"},
    {"Towns", "MachineID", "SideDishMachines"},
    {"TownQuests", "TargetIDs", "Towns", "AchievementType", {"OpenTown", "TownBusinessDays"}},
    {"TownQuests", "TargetIDs", "Materials", "AchievementType", {"UseMaterial", "CompleteFarm"}},
    {"TownQuests", "TargetIDs", "Decorations", "AchievementType", {"UseDecoration"}},
    {"TownQuests",
     "TargetIDs",
     "SideDishs",
     "AchievementType",
     {"SellIcecream", "SellTanghuru", "SellCookie", "SellSideDish"}},
    {"TownQuests", "TargetIDs", "Drinks", "AchievementType", {"SellDrink"}},
    {"Vips", "GuestID", "Guests"},
    {"VipGacha", "IDs", "Vips"},
    {"RewardPools", "RewardIDs", "Materials", "RewardTypes", {"Material"}},
    {"RewardPools", "RewardIDs", "Vips", "RewardTypes", {"Vip"}},
    {"RewardPools", "RewardIDs", "Decorations", "RewardTypes", {"Decoration"}},
    {"Achievements", "RewardPoolID", "RewardPools"},
    {"Achievements", "TargetID", "Towns", "AchievementType", {"OpenTown", "TownBusinessDays"}},
    {"Achievements", "TargetID", "Materials", "AchievementType", {"UseMaterial", "CompleteFarm"}},
    {"Achievements", "TargetID", "Decorations", "AchievementType", {"UseDecoration"}},
    {"Achievements",
     "TargetID",
     "SideDishs",
     "AchievementType",
     {"SellIcecream", "SellTanghuru", "SellCookie", "SellSideDish"}},
    {"Achievements", "TargetID", "Drinks", "AchievementType", {"SellDrink"}},
    {"Shops", "RewardPoolID", "RewardPools"},
    {"Coupons", "RewardPoolID", "RewardPools"},
    {"Attendances", "RewardPoolID", "RewardPools"},
    {"Crops", "MaterialID", "Materials"},
    {"Crops", "RewardPoolID", "RewardPools"},
};

// The upgrade-id columns of the upgradeable rows, and the lock town some of them carry.
const std::vector<std::string> kEnchantTables = {"Materials", "Decorations", "SideDishs", "SideDishMachines"};
const std::vector<std::string> kEnchantColumns = {"EnchantIdQuantity", "EnchantIdRefillTime",
                                                  "EnchantIdPriceSale", "EnchantIdMixTime"};

TEST_F(ContentTables, EveryReferencedIdExistsInItsTable) {
    std::vector<Reference> references = kReferences;
    for (const std::string& table : kEnchantTables) {
        for (const std::string& column : kEnchantColumns)
            references.push_back({table, column, "EnchantEntitys"});
        references.push_back({table, "LockTownID", "Towns"});
    }
    for (const Reference& ref : references) {
        SCOPED_TRACE(ref.table + "." + ref.column + " -> " + ref.target);
        const std::set<int64_t> targets = Ids(ref.target);
        for (const JSONObject& row : Table(ref.table)) {
            if (!row.Data()->Contains(ref.column)) continue;
            const std::vector<int64_t> ids = Items(row, ref.column);
            std::vector<std::string> selectors;
            if (!ref.selector.empty()) selectors = Split(Text(row, ref.selector), "/|");
            for (size_t i = 0; i < ids.size(); ++i) {
                if (ids[i] <= 0) continue;
                if (!ref.selector.empty()) {
                    const std::string& selector = selectors.size() == 1  ? selectors[0]
                                                  : i < selectors.size() ? selectors[i]
                                                                         : std::string();
                    if (!ref.when.contains(selector)) continue;
                }
                EXPECT_TRUE(targets.contains(ids[i]))
                    << "row " << Text(row, "ID") << " names " << ids[i] << ", which is missing";
            }
        }
    }
}

TEST_F(ContentTables, ParallelListsOfARowHaveMatchingLengths) {
    struct Parallel {
        std::string table;
        std::string lead;
        std::vector<std::string> others;
    };
    const std::vector<Parallel> parallels = {
        {"RewardPools", "RewardTypes", {"RewardIDs", "MinRewardValues", "RewardValues"}},
        {"Recipes", "DrinkIDs", {"DrinkRates"}},
        {"Recipes", "CupIDs", {"CupRates"}},
        {"Recipes", "GuestIDs", {"GuestRates"}},
        {"Recipes", "DrinkDecoIDs", {"DrinkDecoRates"}},
        {"Recipes", "SideDishDecos", {"SideDishDecoRates"}},
        {"VipGacha", "IDs", {"Rates"}},
        {"Towns", "PriceTypes", {"Prices"}},
        {"EnchantEntitys", "EnchantWealthTypes", {"EnchantPrices"}},
    };
    for (const Parallel& p : parallels) {
        for (const JSONObject& row : Table(p.table)) {
            const std::vector<std::string> lead = Split(Text(row, p.lead), "/|");
            for (const std::string& other : p.others) {
                SCOPED_TRACE(p.table + " row " + Text(row, "ID") + " " + p.lead + "/" + other);
                EXPECT_EQ(Split(Text(row, other), "/|").size(), lead.size());
            }
        }
    }
}

// Columns drawn with the weighted pick. Single lists must sum to 1; in grouped columns every group does.
TEST_F(ContentTables, EveryRateListSumsToOne) {
    const std::vector<std::pair<std::string, std::string>> rates = {
        {"Recipes", "DrinkRates"},          {"Recipes", "CupRates"},
        {"Recipes", "GuestRates"},          {"Recipes", "GuestOrderFoodTypeRates"},
        {"Recipes", "GuestOrderCountRate"}, {"Recipes", "DrinkDecoRates"},
        {"Recipes", "SideDishDecoRates"},   {"VipGacha", "Rates"},
    };
    for (const auto& [table, column] : rates) {
        for (const JSONObject& row : Table(table)) {
            SCOPED_TRACE(table + "." + column + " row " + Text(row, "ID"));
            ASSERT_TRUE(row.Data()->Contains(column));
            for (const std::vector<double>& group : NumberGroups(row, column)) {
                double sum = 0;
                for (double w : group) sum += w;
                EXPECT_NEAR(sum, 1.0, 1e-6);
            }
        }
    }
}

TEST_F(ContentTables, ColoursAreWrittenWithAHashAndHexDigits) {
    const std::vector<std::pair<std::string, std::string>> colours = {
        {"Drinks", "ColorTop"}, {"Drinks", "ColorBottom"}, {"Vips", "BgColor"}};
    for (const auto& [table, column] : colours) {
        for (const JSONObject& row : Table(table)) {
            SCOPED_TRACE(table + "." + column + " row " + Text(row, "ID"));
            const std::string colour = Text(row, column);
            ASSERT_FALSE(colour.empty());
            EXPECT_EQ(colour[0], '#');
            EXPECT_TRUE(colour.size() == 7 || colour.size() == 9) << colour;
            EXPECT_TRUE(std::all_of(colour.begin() + 1, colour.end(), [](char c) {
                return std::isxdigit(c);
            })) << colour;
        }
    }
}

TEST_F(ContentTables, FixedIdsTheGameNamesExist) {
    const std::vector<std::pair<std::string, std::vector<int64_t>>> fixed = {
        {"Decorations", {1000, 1, 2}},
        {"SideDishs", {1, 2}},
        {"SideDishMachines", {4}},
        {"EnchantEntitys", {6001, 7001, 7002}},
        {"Stages", {5, 20, 2010}},
        {"Shops", {1, 2, 3, 13, 14, 15, 20000}},
        {"VipGacha", {1, 2, 3}},
        {"Towns", {1, 2, 3, 4, 5, 6, 7}},
        {"Fields", {1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const auto& [table, ids] : fixed) {
        const std::set<int64_t> present = Ids(table);
        for (int64_t id : ids) EXPECT_TRUE(present.contains(id)) << table << " lacks row " << id;
    }
}

TEST_F(ContentTables, DrinkFruitsAscendAndEveryPartialBlendHasItsRow) {
    std::set<std::vector<int64_t>> sets;
    for (const JSONObject& row : Table("Drinks")) sets.insert(Items(row, "Materials"));
    for (const JSONObject& row : Table("Drinks")) {
        SCOPED_TRACE("drink " + Text(row, "ID"));
        const std::vector<int64_t> fruits = Items(row, "Materials");
        ASSERT_FALSE(fruits.empty());
        EXPECT_TRUE(std::is_sorted(fruits.begin(), fruits.end()));
        // Fruit goes into the blender one at a time in any order, so every set one fruit short must blend.
        if (fruits.size() < 2) continue;
        for (size_t skip = 0; skip < fruits.size(); ++skip) {
            std::vector<int64_t> partial;
            for (size_t i = 0; i < fruits.size(); ++i) {
                if (i != skip) partial.push_back(fruits[i]);
            }
            EXPECT_TRUE(sets.contains(partial)) << "no drink for the fruits without entry " << skip;
        }
    }
}

TEST_F(ContentTables, EveryFruitHasAMixTimeUpgrade) {
    const std::set<int64_t> upgrades = Ids("EnchantEntitys");
    for (const JSONObject& row : Table("Materials")) {
        SCOPED_TRACE("material " + Text(row, "ID"));
        EXPECT_TRUE(upgrades.contains(row.GetLong("EnchantIdMixTime")));
    }
}

TEST_F(ContentTables, CropsGrowForAPositiveTime) {
    for (const JSONObject& row : Table("Crops")) {
        SCOPED_TRACE("crop " + Text(row, "ID"));
        ASSERT_TRUE(row.Get("GrowTimeSec").Is<int64_t>());
        EXPECT_GT(row.GetLong("GrowTimeSec"), 0);
    }
}

TEST_F(ContentTables, PriceGroupsAreNeverEmpty) {
    for (const JSONObject& row : Table("EnchantEntitys")) {
        SCOPED_TRACE("upgrade " + Text(row, "ID"));
        for (const std::string& group : Split(Text(row, "EnchantWealthTypes"), "|")) {
            EXPECT_FALSE(group.empty());
        }
    }
}

TEST_F(ContentTables, DefaultTownAndFieldsCostNothing) {
    int defaultTowns = 0;
    for (const JSONObject& row : Table("Towns")) {
        if (Text(row, "LockType") != "Default") continue;
        ++defaultTowns;
        for (int64_t price : Items(row, "Prices")) EXPECT_EQ(price, 0) << "town " << Text(row, "ID");
    }
    EXPECT_EQ(defaultTowns, 1);
    for (const JSONObject& row : Table("Fields")) {
        if (Text(row, "PaymentType") != "Default") continue;
        EXPECT_EQ(row.GetLong("Price"), 0) << "field " << Text(row, "ID");
    }
}

TEST_F(ContentTables, AttendanceHasSevenDailyDaysAndStreakDaysThreeFiveSeven) {
    std::vector<int64_t> daily;
    std::vector<int64_t> streak;
    for (const JSONObject& row : Table("Attendances")) {
        (Text(row, "AttendanceType") == "Daily" ? daily : streak).push_back(row.GetLong("Day"));
    }
    std::sort(daily.begin(), daily.end());
    std::sort(streak.begin(), streak.end());
    EXPECT_EQ(daily, (std::vector<int64_t>{1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(streak, (std::vector<int64_t>{3, 5, 7}));
}

// Enumeration cells by member name. List cells name a member in every item.
TEST_F(ContentTables, EveryEnumerationCellNamesAMember) {
    const std::set<std::string> wealth = {"Gold", "Diamond", "StarGem"};
    const std::set<std::string> payment = {"Default", "Purchase", "None"};
    const std::set<std::string> achievement = {"OpenTown",
                                               "TownBusinessDays",
                                               "UseMaterial",
                                               "UseTrash",
                                               "GainTip",
                                               "UseGold",
                                               "SellStraw",
                                               "SellJelly",
                                               "UseDecoration",
                                               "GainStarGem",
                                               "CompleteFarm",
                                               "SellIcecream",
                                               "SellTanghuru",
                                               "SellCookie",
                                               "CelebrityInvitation",
                                               "UseDiamond",
                                               "NormalGuestOrderSuccess",
                                               "CelebrityOrderSuccess",
                                               "GainGold",
                                               "TownUpgrade",
                                               "HighScore",
                                               "OrderSuccess",
                                               "StageQuestSuccess",
                                               "SellDrink",
                                               "SellSideDish",
                                               "Guest"};
    const std::set<std::string> popups = {"QuitPopup",
                                          "CheatPopup",
                                          "SelectSeedPopup",
                                          "SelectSeedDetailPopup",
                                          "FieldRemovePopup",
                                          "TownQuestPopup",
                                          "TownUpgradePopup",
                                          "AchievementPopup",
                                          "VipPopup",
                                          "VipGainPopup",
                                          "VipUpgradePopup",
                                          "VipRandomInvitePopup",
                                          "VipLackInviteTicketPopup",
                                          "VipHelpPopup",
                                          "StageQuestStartPopup",
                                          "StageResultPopup",
                                          "BoosterPurchasePopup",
                                          "MenuPopup",
                                          "UpgradePopup",
                                          "PausePopup",
                                          "MessagePopup",
                                          "CollectPopup",
                                          "GuestProfilePopup",
                                          "SettingPopup",
                                          "CouponPopup",
                                          "UploadPopup",
                                          "DownloadPopup",
                                          "UserInfoPopup",
                                          "ShopInducePopup",
                                          "FarmAdPopup",
                                          "CreditPopup",
                                          "ShopPopup",
                                          "RewardPopup",
                                          "AttendancePopup",
                                          "TutorialPopup",
                                          "WorldMapPopup",
                                          "OutroPopup",
                                          "TutorialLobbyPopup",
                                          "ShopDetailPopup",
                                          "VipGachaRatePopup",
                                          "ShopDetailPopupJewel",
                                          "OutOfIndex"};
    struct EnumColumn {
        std::string table;
        std::string column;
        std::set<std::string> members;
    };
    const std::vector<EnumColumn> columns = {
        {"Tutorials",
         "TutorialType",
         {"Order", "DragStart", "DragEnd", "Touch", "RecipePopup", "TutorialPopup", "None"}},
        {"Tutorials", "FoodType", {"Drink", "SideDish", "None"}},
        {"Tutorials", "TutorialEvent", {"Touch", "None"}},
        {"Tutorials",
         "ObjectType",
         {"Material", "Straw", "Topping", "Blender", "Interior", "Elemental", "SideDish", "GuestCup",
          "GuestCoin", "TrashCan", "Tanghuru", "Cookie", "Guest", "Candy", "None"}},
        {"Tutorials", "DescPositionType", {"Center", "Top", "Bottom"}},
        {"Decorations", "DecoType", {"Straw", "Topping", "Elemental", "Candy"}},
        {"Decorations", "PositionType", {"Center", "Top", "Bottom"}},
        {"Decorations", "BowlInnerImageType", {"Single", "Multi", "None"}},
        {"Bowls", "DecoType", {"Straw", "Topping", "Elemental", "Candy"}},
        {"SideDishs", "SideDishType", {"Icecream", "Cookie", "Tanghuru", "None"}},
        {"SideDishMachines", "Elemental", {"Ice", "Hot", "None"}},
        {"SideDishMachines", "SideDishType", {"Icecream", "Cookie", "Tanghuru", "None"}},
        {"EnchantEntitys", "EnchantWealthTypes", wealth},
        {"EnchantStandards", "VipEnchantWealthType", wealth},
        {"Upgrades", "UpgradeViewType", {"Direct", "Link", "None"}},
        {"Shops", "ShopMenuType", {"Other", "Package", "StarGem", "Diamond", "Gold", "None"}},
        {"Shops", "PriceType", {"Gold", "Diamond", "Cash", "AD", "StarGem", "None"}},
        {"Shops", "ResultPopupType", popups},
        {"Shops", "ShopDetailPopupType", {"Normal", "Jewel", "None"}},
        {"Shops", "PurchaseLimitType", {"Account", "Day", "None"}},
        {"RewardPools", "RewardProvideType", {"Random", "Normal", "None"}},
        {"RewardPools", "RewardTypes", {"Gold", "Diamond", "Material", "Gem", "Vip", "Decoration", "None"}},
        {"Achievements", "AchievementType", achievement},
        {"Achievements", "RepeatType", {"Once", "Repeat"}},
        {"TownQuests", "AchievementType", achievement},
        {"Towns", "LockType", payment},
        {"Towns", "PriceTypes", wealth},
        {"TownBuffs",
         "SkillType",
         {"BusinessIncrease", "GuestArrivalDecrease", "PriceIncrease", "TipIncrease", "None"}},
        {"Attendances", "AttendanceType", {"Daily", "Sequence"}},
        {"Fields", "PaymentType", payment},
        {"Crops", "SeedPriceType", wealth},
    };
    for (const EnumColumn& e : columns) {
        for (const JSONObject& row : Table(e.table)) {
            SCOPED_TRACE(e.table + "." + e.column + " row " + Text(row, "ID"));
            ASSERT_TRUE(row.Data()->Contains(e.column));
            const std::string cell = Text(row, e.column);
            // An empty price list is allowed (a free town); every other enumeration cell needs a member.
            if (cell.empty() && e.column == "PriceTypes") continue;
            for (const std::string& item : Split(cell, "/|")) {
                EXPECT_TRUE(e.members.contains(item)) << '"' << item << "\" is no member";
            }
        }
    }
}

TEST_F(ContentTables, LanguageTableHasAKeyColumnAndEveryLanguageWithEnglishTexts) {
    const std::optional<std::string> text = DataTable::ReadTableText("Langs", true);
    ASSERT_TRUE(text.has_value());
    std::istringstream lines(*text);
    std::string line;
    ASSERT_TRUE(std::getline(lines, line));
    const std::vector<std::string> header = Split(line, "\t");
    const std::vector<std::string> expected = {"Key", "KOR", "ENG", "CHI_S", "CHI_T", "PTBR",
                                               "RU",  "THA", "ESP", "ITA",   "GER"};
    EXPECT_EQ(std::set<std::string>(header.begin(), header.end()),
              std::set<std::string>(expected.begin(), expected.end()));
    const auto eng = static_cast<size_t>(std::find(header.begin(), header.end(), "ENG") - header.begin());
    const auto key = static_cast<size_t>(std::find(header.begin(), header.end(), "Key") - header.begin());
    ASSERT_LT(eng, header.size());
    ASSERT_LT(key, header.size());
    std::set<std::string> keys;
    int rows = 0;
    while (std::getline(lines, line)) {
        ++rows;
        const std::vector<std::string> cells = Split(line, "\t");
        ASSERT_EQ(cells.size(), header.size()) << line;
        EXPECT_TRUE(keys.insert(cells[key]).second) << "key " << cells[key] << " repeats";
        EXPECT_FALSE(cells[key].empty());
        for (const std::string& cell : cells) EXPECT_FALSE(cell.empty()) << "key " << cells[key];
    }
    EXPECT_GT(rows, 0);
    // Through the table conversion too, so the texts also read as table text.
    EXPECT_NO_THROW(DataTable::RowsOf("Langs", std::string_view(*text)));
}

TEST_F(ContentTables, LanguageTableHoldsTheKeysTheTablesName) {
    const std::optional<std::string> text = DataTable::ReadTableText("Langs", true);
    ASSERT_TRUE(text.has_value());
    std::set<std::string> keys;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) keys.insert(line.substr(0, line.find('\t')));
    for (const JSONObject& row : Table("Crops")) {
        EXPECT_TRUE(keys.contains(Text(row, "SeedName"))) << "crop " << Text(row, "ID");
    }
}

TEST_F(ContentTables, EveryGuestModelHasTheAnimationsTheShiftPlays) {
    const std::vector<std::string> animations = {"walk",  "order",     "idle",     "wait",
                                                 "angry", "angry_out", "wait_out", "happy_out"};
    for (const JSONObject& row : Table("Guests")) {
        SCOPED_TRACE("guest " + Text(row, "ID"));
        const auto skeleton =
            platform::SkeletonData::Load("Guest/" + Text(row, "Model") + "/skeleton_SkeletonData");
        ASSERT_NE(skeleton, nullptr);
        for (const std::string& name : animations) {
            const auto* info = skeleton->FindAnimation(name);
            ASSERT_NE(info, nullptr) << name;
        }
    }
}

TEST_F(ContentTables, EveryClipTheTablesNameHasALength) {
    std::vector<std::string> clips;
    for (const JSONObject& row : Table("Guests")) {
        for (const char* column : {"Sound_oder", "Sound_happy", "Sound_angry"})
            clips.push_back("effect/" + Text(row, column));
    }
    for (const JSONObject& row : Table("Towns")) clips.push_back("bgm/" + Text(row, "BGM"));
    for (const char* fixed :
         {"effect/btn_main", "effect/warning", "bgm/bgm_main", "bgm/bgm_farm", "bgm/title", "bgm/intro"}) {
        clips.push_back(fixed);
    }
    for (const std::string& clip : clips) {
        const auto loaded = platform::AudioClip::Load(clip);
        ASSERT_NE(loaded, nullptr) << clip;
        EXPECT_GT(loaded->length(), 0.0f) << clip;
    }
}

TEST_F(ContentTables, EveryUISpriteTheTablesNameIsInTheCommonAtlas) {
    const platform::UIAtlas* atlas = platform::UIAtlasCache::current().Get("Common");
    ASSERT_NE(atlas, nullptr);
    const std::vector<std::pair<std::string, std::string>> columns = {
        {"Shops", "IconFileName"},         {"Shops", "BgFileName"},     {"Vips", "IconFileName"},
        {"Guests", "CollectIconFileName"}, {"Decorations", "FileName"}, {"Crops", "CompleteFileName"},
        {"Towns", "TownFileName"}};
    for (const auto& [table, column] : columns) {
        for (const JSONObject& row : Table(table)) {
            const std::string sprite = Text(row, column);
            if (sprite.empty()) continue;
            EXPECT_NE(atlas->GetSprite(sprite), nullptr) << table << "." << column << " " << sprite;
        }
    }
}

}  // namespace
}  // namespace Tollbrook
