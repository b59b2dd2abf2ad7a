#include "progression/tables/ContentCheck.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <unordered_set>

#include "foundation/EnumNames.h"
#include "foundation/TableError.h"
#include "platform/base/Formatter.h"
#include "platform/base/Parse.h"
#include "platform/base/TextUtil.h"
#include "platform/core/Application.h"
#include "platform/resources/Resources.h"
#include "progression/AchievementType.h"
#include "progression/RewardProvideType.h"
#include "progression/RewardType.h"
#include "progression/SkillType.h"
#include "progression/WealthType.h"
#include "progression/tables/AchievementData.h"
#include "progression/tables/AttendanceData.h"
#include "progression/tables/BowlInnerImageType.h"
#include "progression/tables/DecoType.h"
#include "progression/tables/Elemental.h"
#include "progression/tables/FoodType.h"
#include "progression/tables/ObjectType.h"
#include "progression/tables/PaymentType.h"
#include "progression/tables/PositionType.h"
#include "progression/tables/ShopData.h"
#include "progression/tables/SideDishType.h"
#include "progression/tables/TutorialEvent.h"
#include "progression/tables/TutorialType.h"
#include "progression/tables/UpgradeViewType.h"
#include "services/PopupType.h"

namespace Tollbrook {
namespace {

using platform::Formatter;

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// How a cell must read. Lists split items at "/" and groups at "|", as the game's list readers do.
enum class Kind { Int, Number, Text, Enum, EnumList, IntList, NumberList, Colour };

using MemberTest = bool (*)(std::string_view);

template <NamedEnum E>
bool IsMember(std::string_view text) {
    return EnumParse<E>(text).has_value();
}

struct Column {
    std::string_view name;
    Kind kind = Kind::Text;
    double min = -kNoLimit;
    double max = kNoLimit;
    // The least value is excluded: a duration or rate that must be above zero.
    bool aboveMin = false;
    MemberTest member = nullptr;
    // For enumeration lists: the empty cell is allowed (a free town has no price types).
    bool emptyAllowed = false;
};

Column Int(std::string_view name, double min = -kNoLimit, double max = kNoLimit) {
    return {name, Kind::Int, min, max};
}
// Ids of 0 or less name nothing; the reference rules below check what the rest name.
Column Id(std::string_view name) {
    return Int(name);
}
Column Count(std::string_view name) {
    return Int(name, 0);
}
Column Flag(std::string_view name) {
    return Int(name, 0, 1);
}
Column Number(std::string_view name, double min = -kNoLimit, double max = kNoLimit) {
    return {name, Kind::Number, min, max};
}
Column Positive(std::string_view name) {
    Column c{name, Kind::Number, 0};
    c.aboveMin = true;
    return c;
}
Column Text(std::string_view name) {
    return {name, Kind::Text};
}
template <NamedEnum E>
Column Enum(std::string_view name) {
    Column c{name, Kind::Enum};
    c.member = &IsMember<E>;
    return c;
}
template <NamedEnum E>
Column EnumList(std::string_view name, bool emptyAllowed = false) {
    Column c{name, Kind::EnumList};
    c.member = &IsMember<E>;
    c.emptyAllowed = emptyAllowed;
    return c;
}
Column Ids(std::string_view name) {
    return {name, Kind::IntList};
}
Column Counts(std::string_view name) {
    return {name, Kind::IntList, 0};
}
Column Numbers(std::string_view name, double min = -kNoLimit, double max = kNoLimit) {
    return {name, Kind::NumberList, min, max};
}
Column Rates(std::string_view name) {
    return Numbers(name, 0, 1);
}
Column Colour(std::string_view name) {
    return {name, Kind::Colour};
}

struct Schema {
    std::string_view table;
    std::vector<Column> columns;
};

// The upgrade ids and lock of the upgradeable rows.
std::vector<Column> Upgradeable(std::vector<Column> columns) {
    for (std::string_view name :
         {"EnchantIdQuantity", "EnchantIdRefillTime", "EnchantIdPriceSale", "EnchantIdMixTime", "LockTownID"})
        columns.push_back(Id(name));
    columns.push_back(Count("LockTownBusinessDays"));
    return columns;
}

const std::vector<Schema>& Schemas() {
    static const std::vector<Schema> schemas = {
        {"Config",
         {Numbers("StageQuestRewards", 0), Numbers("SatisfactionTipRate", 0),
          Count("VipInviteNormalPrice_10"), Count("VipInviteNormalIncrementPrice_10"),
          Count("VipInviteRarePrice_1"), Count("VipInviteRarePrice_10"), Ids("BasicGuestIDs")}},
        {"TownQuests",
         {Enum<AchievementType>("AchievementType"), Ids("TargetIDs"), Int("Goal", 1), Count("RewardGold"),
          Int("Index")}},
        {"Materials", Upgradeable({Text("DropFruitFileName"), Text("FileNameHalf"), Text("FileNameFull"),
                                   Count("PurchasePrice"), Id("EnchantID"), Id("TanghuruID")})},
        {"Drinks",
         {Ids("Materials"), Colour("ColorTop"), Colour("ColorBottom"), Count("Level"), Id("CookieHotID"),
          Id("CookieIceID")}},
        {"Decorations",
         Upgradeable({Enum<DecoType>("DecoType"), Text("FileName"), Count("ObjectIndex"),
                      Enum<PositionType>("PositionType"), Enum<BowlInnerImageType>("BowlInnerImageType"),
                      Text("BowlBackFileName"), Text("BowlFrontFileName"), Count("PurchasePrice"),
                      Count("Level"), Number("OrderTime", 0)})},
        {"Cups", {Count("Layer"), Number("OrderScale", 0)}},
        {"SideDishs", Upgradeable({Text("FileName"), Enum<SideDishType>("SideDishType"), Id("MaterialID"),
                                   Number("OrderScale", 0), Count("PurchasePrice"), Count("ExtraOrderTime"),
                                   Count("Level"), Ids("ValidDecoIDs")})},
        {"Baskets",
         {Id("MaterialID"), Text("BackFileName"), Text("FrontFileName"), Int("MaxValue", 1),
          Number("ShadowRate", 0), Count("Enchant")}},
        {"RewardPools",
         {Enum<RewardProvideType>("RewardProvideType"), EnumList<RewardType>("RewardTypes"), Ids("RewardIDs"),
          Counts("MinRewardValues"), Counts("RewardValues")}},
        {"Crops",
         {Id("MaterialID"), Id("RewardPoolID"), Text("CompleteFileName"), Text("PrefixFileName"),
          Int("GrowTimeSec", 1), Enum<WealthType>("SeedPriceType"), Count("SeedPrice"), Text("SeedName"),
          Text("CompleteEffectSkin"), Flag("AD")}},
        // A day's clock runs at StageGameTimeRate, and its guests wait BaseWaitOrderSec: at zero a day
        // would never end or no guest could be served.
        {"Stages",
         {Id("NormalGuestRecipeID"), Id("BossRecipeID"), Count("QuestGuestCount"), Id("TutorialID"),
          Id("BossID"), Count("GuestDelaySec"), Positive("BaseWaitOrderSec"), Positive("StageGameTimeRate")}},
        {"Bowls",
         {Enum<DecoType>("DecoType"), Text("BackFileName"), Text("FrontFileName"), Int("MaxValue", 1),
          Count("Enchant")}},
        {"EnchantEntitys",
         {Text("FileName"), Text("IconFileName"), Numbers("Values"),
          EnumList<WealthType>("EnchantWealthTypes"), Counts("EnchantPrices")}},
        {"Towns",
         {Id("EnchantIdGarland"),
          Id("EnchantIdChair"),
          Id("EnchantIdTable"),
          Id("EnchantIdSign"),
          Text("TownFileName"),
          Enum<PaymentType>("LockType"),
          Id("LockTownID"),
          Count("LockTownProgressDay"),
          Number("RandomStageGuestWaitOrderDecrementSec", 0),
          EnumList<WealthType>("PriceTypes", true),
          Counts("Prices"),
          Text("BGM"),
          Id("StartStageID"),
          Id("RandomStageID"),
          Id("RandomBossStageID"),
          Count("BossIntervalDays"),
          Count("GoldPerCoin"),
          Ids("TownQuestIDs"),
          Ids("DecorationIDs"),
          Ids("GuestIDs"),
          Id("MachineID")}},
        {"Fields", {Enum<PaymentType>("PaymentType"), Count("Price")}},
        {"Guests",
         {Text("Model"), Text("Skin"), Text("Sound_oder"), Text("Sound_happy"), Text("Sound_angry"),
          Text("CollectIconFileName"), Flag("isBoss"), Id("TownID"), Number("CollectScale", 0)}},
        {"Vips",
         {Id("GuestID"), Count("Grade"), Colour("BgColor"), Text("IconFileName"), Count("Price"),
          Number("BaseAppearRate", 0), Number("AppearEnchantRate", 0), Number("BaseTipRate", 0),
          Number("TipEnchantRate", 0), Number("BaseDropGemRate", 0), Number("DropGemEnchantRate", 0),
          Number("ExpRate", 0), Count("StarGem")}},
        {"VipGacha", {Ids("IDs"), Rates("Rates")}},
        {"EnchantStandards",
         {Number("VipIncrease"), Number("VipTotalIncrease"), Count("VipExp"),
          Enum<WealthType>("VipEnchantWealthType"), Count("VipEnchantPrice")}},
        {"Upgrades",
         {Enum<UpgradeViewType>("UpgradeViewType"), Ids("EnchantEntitys"), Text("ContentFileName"),
          Text("BackFileNames"), Text("FrontFileNames"), Enum<ObjectType>("ObjectType"), Number("PositionX"),
          Enum<BowlInnerImageType>("BowlInnerImageType"), Id("LockTownID"), Count("LockTownBusinessDays"),
          Text("AnalyticsEventText")}},
        {"Recipes",
         {Ids("MaterialIDs"), Ids("DecorationIDs"), Ids("DrinkIDs"), Rates("DrinkRates"), Ids("DrinkDecoIDs"),
          Rates("DrinkDecoRates"), Ids("SideDishIDs"), Ids("SideDishDecos"), Rates("SideDishDecoRates"),
          Ids("CupIDs"), Rates("CupRates"), Ids("GuestIDs"), Rates("GuestRates"), Count("MinGuestDrinkOrder"),
          Count("MaxGuestDrinkOrder"), Count("MinGuestSideDishOrder"), Count("MaxGuestSideDishOrder"),
          Rates("GuestOrderFoodTypeRates"), Rates("GuestOrderCountRate")}},
        {"Achievements",
         {Enum<AchievementType>("AchievementType"), Enum<RepeatType>("RepeatType"), Id("TargetID"),
          Int("Goal", 1), Count("GoalIncrease"), Id("RewardPoolID")}},
        {"SideDishMachines", Upgradeable({Enum<Elemental>("Elemental"), Enum<SideDishType>("SideDishType")})},
        {"TownBuffs", {Enum<SkillType>("SkillType"), Number("Value", 0), Count("Price")}},
        {"Shops",
         {Enum<ShopMenuType>("ShopMenuType"),
          Enum<PriceType>("PriceType"),
          Count("Price"),
          Id("PriceTargetID"),
          Number("PriceIncreaseRate", 0),
          Id("RewardPoolID"),
          Enum<PopupType>("ResultPopupType"),
          Int("Index"),
          Text("TagText"),
          Text("BgFileName"),
          Text("IconFileName"),
          Count("TextureIndex"),
          Enum<ShopDetailPopupType>("ShopDetailPopupType"),
          Number("IconScale", 0),
          Int("AdId"),
          Count("AdIntervalSec"),
          Text("AnalyticsText"),
          Text("PurchasePopupDesc"),
          Enum<PurchaseLimitType>("PurchaseLimitType"),
          Count("PurchaseLimitValue"),
          Flag("Renewal")}},
        {"Attendances", {Id("RewardPoolID"), Enum<AttendanceType>("AttendanceType"), Int("Day", 1)}},
        {"Tutorials",
         {Enum<TutorialType>("TutorialType"), Enum<FoodType>("FoodType"),
          Enum<TutorialEvent>("TutorialEvent"), Id("RecipeID"), Id("NextTutorialID"),
          Enum<ObjectType>("ObjectType"), Count("ObjectIndex"), Enum<PositionType>("DescPositionType"),
          Text("AnalyticsText"), Flag("FillDrink"), Flag("ValidTouch")}},
        {"Coupons", {Int("UUID"), Id("RewardPoolID")}},
    };
    return schemas;
}

const Schema* SchemaOf(std::string_view table) {
    for (const Schema& schema : Schemas())
        if (schema.table == table) return &schema;
    return nullptr;
}

// Every table but the one-row "Config" carries an integer "ID" and names in every language.
constexpr std::string_view kSingleRowTable = "Config";
constexpr std::string_view kLanguageSuffixes[] = {"",      "_ENG", "_THA", "_CHI_S", "_CHI_T",
                                                  "_PTBR", "_RU",  "_ESP", "_GER",   "_ITA"};

// A cell that names rows of another table. With a selector, only the entries whose selector entry (the
// same row's selector cell, item by item when both are lists) is one of `when` are checked. Ids of 0 or
// less name nothing unless the reference is required.
struct Reference {
    std::string_view table;
    std::string_view column;
    std::string_view target;
    std::string_view selector = {};
    std::vector<std::string_view> when = {};
    bool required = false;
};

const std::vector<std::string_view> kTownTargets = {"OpenTown", "TownBusinessDays"};
const std::vector<std::string_view> kMaterialTargets = {"UseMaterial", "CompleteFarm"};
const std::vector<std::string_view> kSideDishTargets = {"SellIcecream", "SellTanghuru", "SellCookie",
                                                        "SellSideDish"};

const std::vector<Reference>& References() {
    static const std::vector<Reference> references = [] {
        std::vector<Reference> list = {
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
            // Every fruit is blended, so every fruit needs its mix-time upgrade.
            {"Materials", "EnchantIdMixTime", "EnchantEntitys", {}, {}, true},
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
            {"Vips", "GuestID", "Guests"},
            {"VipGacha", "IDs", "Vips"},
            {"RewardPools", "RewardIDs", "Materials", "RewardTypes", {"Material"}},
            {"RewardPools", "RewardIDs", "Vips", "RewardTypes", {"Vip"}},
            {"RewardPools", "RewardIDs", "Decorations", "RewardTypes", {"Decoration"}},
            {"Achievements", "RewardPoolID", "RewardPools"},
            {"Shops", "RewardPoolID", "RewardPools"},
            {"Coupons", "RewardPoolID", "RewardPools"},
            {"Attendances", "RewardPoolID", "RewardPools"},
            {"Crops", "MaterialID", "Materials"},
            {"Crops", "RewardPoolID", "RewardPools"},
        };
        for (std::string_view table : {"TownQuests", "Achievements"}) {
            const std::string_view column = table == "TownQuests" ? "TargetIDs" : "TargetID";
            list.push_back({table, column, "Towns", "AchievementType", kTownTargets});
            list.push_back({table, column, "Materials", "AchievementType", kMaterialTargets});
            list.push_back({table, column, "Decorations", "AchievementType", {"UseDecoration"}});
            list.push_back({table, column, "SideDishs", "AchievementType", kSideDishTargets});
            list.push_back({table, column, "Drinks", "AchievementType", {"SellDrink"}});
        }
        for (std::string_view table : {"Materials", "Decorations", "SideDishs", "SideDishMachines"}) {
            for (std::string_view column :
                 {"EnchantIdQuantity", "EnchantIdRefillTime", "EnchantIdPriceSale", "EnchantIdMixTime"}) {
                if (table == "Materials" && column == "EnchantIdMixTime") continue;  // required, above
                list.push_back({table, column, "EnchantEntitys"});
            }
            list.push_back({table, "LockTownID", "Towns"});
        }
        return list;
    }();
    return references;
}

// Lists of one row that run side by side, entry for entry.
struct Parallel {
    std::string_view table;
    std::string_view lead;
    std::vector<std::string_view> others;
};

const std::vector<Parallel> kParallels = {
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

// Columns drawn with the weighted pick: each "|" group must add up to 1.
const std::vector<std::pair<std::string_view, std::string_view>> kWeightedPicks = {
    {"Recipes", "DrinkRates"},          {"Recipes", "CupRates"},
    {"Recipes", "GuestRates"},          {"Recipes", "GuestOrderFoodTypeRates"},
    {"Recipes", "GuestOrderCountRate"}, {"Recipes", "DrinkDecoRates"},
    {"Recipes", "SideDishDecoRates"},   {"VipGacha", "Rates"},
};

// Rows the game's code names by id.
const std::vector<std::pair<std::string_view, std::vector<int64_t>>> kFixedIds = {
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

// One row being checked: every fault names its table, line and column.
struct Cell {
    std::string_view table;
    int line;

    [[noreturn]] void Fail(std::string_view column, const std::string& reason) const {
        throw TableError(reason, table, line, column);
    }
};

// A cell as text whatever its kind; truth values and absent cells read as no text.
std::string TextOf(const JSONValue& value) {
    if (const auto* text = value.As<std::string>()) return *text;
    if (const auto* i = value.As<int64_t>()) return std::to_string(*i);
    if (const auto* d = value.As<double>()) return Formatter::Format("{0}", *d);
    if (const auto* b = value.As<bool>()) return *b ? "true" : "false";
    return {};
}

std::string Shown(const JSONValue& value) {
    if (value.IsNothing()) return "a word that is no value";
    return '"' + TextOf(value) + '"';
}

// Items of a list cell split at every "/" and "|"; the empty cell is no items.
void SplitItems(std::string_view text, std::vector<std::string_view>& items) {
    items.clear();
    if (text.empty()) return;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find_first_of("/|", start);
        items.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

// Entries of a list cell; the empty cell counts as one empty entry, as the number one.
size_t ItemCount(const JSONValue& value) {
    const std::string text = TextOf(value);
    return 1 + static_cast<size_t>(
                   std::count_if(text.begin(), text.end(), [](char c) { return c == '/' || c == '|'; }));
}

void CheckRange(const Cell& cell, const Column& column, double value) {
    const bool below = column.aboveMin ? !(value > column.min) : value < column.min;
    if (below) {
        cell.Fail(column.name,
                  column.aboveMin
                      ? Formatter::Format("{0} must be above {1}.", value, column.min)
                      : Formatter::Format("{0} is below the least allowed, {1}.", value, column.min));
    }
    if (value > column.max)
        cell.Fail(column.name, Formatter::Format("{0} is above the most allowed, {1}.", value, column.max));
}

bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

void CheckItems(const Cell& cell, const Column& column, const JSONValue& value,
                std::vector<std::string_view>& items) {
    if (const auto* i = value.As<int64_t>()) {
        CheckRange(cell, column, static_cast<double>(*i));
        return;
    }
    const bool whole = column.kind == Kind::IntList;
    if (const auto* d = value.As<double>()) {
        if (whole) cell.Fail(column.name, Shown(value) + " is not a list of whole numbers.");
        CheckRange(cell, column, *d);
        return;
    }
    const auto* text = value.As<std::string>();
    if (!text) cell.Fail(column.name, Shown(value) + " is not a list of numbers.");
    SplitItems(*text, items);
    for (std::string_view item : items) {
        const std::string_view trimmed = platform::TextUtil::Trim(item);
        double number = 0;
        int64_t integer = 0;
        const bool reads =
            whole ? platform::TryParseInt64(trimmed, integer) : platform::TryParseDouble(trimmed, number);
        if (!reads || trimmed.empty()) {
            cell.Fail(column.name, Formatter::Format("Item \"{0}\" of \"{1}\" is not a {2}.", item, *text,
                                                     whole ? "whole number" : "number"));
        }
        CheckRange(cell, column, whole ? static_cast<double>(integer) : number);
    }
}

void CheckCell(const Cell& cell, const Column& column, const JSONValue& value,
               std::vector<std::string_view>& items) {
    switch (column.kind) {
        case Kind::Text:
            return;
        case Kind::Int: {
            const auto* i = value.As<int64_t>();
            if (!i) cell.Fail(column.name, Shown(value) + " is not a whole number.");
            CheckRange(cell, column, static_cast<double>(*i));
            return;
        }
        case Kind::Number: {
            double number = 0;
            if (const auto* i = value.As<int64_t>()) {
                number = static_cast<double>(*i);
            } else if (const auto* d = value.As<double>()) {
                number = *d;
            } else {
                cell.Fail(column.name, Shown(value) + " is not a number.");
            }
            CheckRange(cell, column, number);
            return;
        }
        case Kind::Enum: {
            const std::string text = TextOf(value);
            if (text.empty() || !column.member(text))
                cell.Fail(column.name, Shown(value) + " is not one of the names this column takes.");
            return;
        }
        case Kind::EnumList: {
            const std::string text = TextOf(value);
            if (text.empty() && column.emptyAllowed) return;
            SplitItems(text, items);
            if (items.empty()) cell.Fail(column.name, "The list is empty.");
            for (std::string_view item : items) {
                if (!column.member(item)) {
                    cell.Fail(column.name,
                              Formatter::Format("Item \"{0}\" of \"{1}\" is not one of the names "
                                                "this column takes.",
                                                item, text));
                }
            }
            return;
        }
        case Kind::IntList:
        case Kind::NumberList:
            CheckItems(cell, column, value, items);
            return;
        case Kind::Colour: {
            std::string_view digits;
            const auto* text = value.As<std::string>();
            if (text) digits = *text;
            if (!digits.empty() && digits.front() == '#') digits.remove_prefix(1);
            const bool hex = (digits.size() == 6 || digits.size() == 8) &&
                             std::all_of(digits.begin(), digits.end(), IsHexDigit);
            if (!hex)
                cell.Fail(column.name,
                          Shown(value) + " is not a colour (\"#\" and six or eight hex digits).");
            return;
        }
    }
}

// The numbers of a weighted-pick cell in "|" groups.
void CheckWeights(const Cell& cell, std::string_view column, const JSONValue& value) {
    if (value.IsNumber()) {
        const double sum =
            value.Is<int64_t>() ? static_cast<double>(*value.As<int64_t>()) : *value.As<double>();
        if (std::abs(sum - 1.0) > 1e-6)
            cell.Fail(column, Formatter::Format("The weights add up to {0}, not 1.", sum));
        return;
    }
    const std::string text = TextOf(value);
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('|', start);
        const std::string_view group =
            std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start);
        double sum = 0;
        size_t itemStart = 0;
        for (;;) {
            const size_t itemEnd = group.find('/', itemStart);
            double weight = 0;
            const std::string_view item = group.substr(
                itemStart, itemEnd == std::string_view::npos ? std::string_view::npos : itemEnd - itemStart);
            if (platform::TryParseDouble(platform::TextUtil::Trim(item), weight)) sum += weight;
            if (itemEnd == std::string_view::npos) break;
            itemStart = itemEnd + 1;
        }
        if (std::abs(sum - 1.0) > 1e-6) {
            cell.Fail(column, Formatter::Format("The weights \"{0}\" of \"{1}\" add up to {2}, not 1.", group,
                                                text, sum));
        }
        if (end == std::string::npos) return;
        start = end + 1;
    }
}

void CheckSharedColumns(const Cell& cell, const JSONObject& row) {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (std::string_view suffix : kLanguageSuffixes) {
            list.push_back("Name" + std::string(suffix));
            list.push_back("Desc" + std::string(suffix));
        }
        return list;
    }();
    for (const std::string& name : names)
        if (!row.Data()->Contains(name)) cell.Fail(name, "The column is missing.");
    if (TextOf(row.Get("Name_ENG")).empty()) cell.Fail("Name_ENG", "The English name is empty.");
}

// Rules of single tables that go beyond one cell.
void CheckDrinks(std::string_view table, const std::vector<JSONObject>& rows, const std::vector<int>& lines) {
    // Fruit goes into the blender one at a time in any order, so every set one fruit short must blend.
    std::set<std::vector<int64_t>> sets;
    std::vector<std::vector<int64_t>> fruits(rows.size());
    std::vector<std::string_view> items;
    for (size_t r = 0; r < rows.size(); ++r) {
        const JSONValue& cell = rows[r].Get("Materials");
        if (const auto* i = cell.As<int64_t>()) {
            fruits[r].push_back(*i);
        } else if (const auto* text = cell.As<std::string>()) {
            SplitItems(*text, items);
            for (std::string_view item : items) {
                int64_t fruit = 0;
                if (platform::TryParseInt64(platform::TextUtil::Trim(item), fruit))
                    fruits[r].push_back(fruit);
            }
        }
        const Cell at{table, lines[r]};
        if (fruits[r].empty()) at.Fail("Materials", "A drink needs at least one fruit.");
        if (!std::is_sorted(fruits[r].begin(), fruits[r].end()))
            at.Fail("Materials", "The fruits must be listed in ascending order.");
        sets.insert(fruits[r]);
    }
    std::vector<int64_t> partial;
    for (size_t r = 0; r < rows.size(); ++r) {
        if (fruits[r].size() < 2) continue;
        for (size_t skip = 0; skip < fruits[r].size(); ++skip) {
            partial.clear();
            for (size_t i = 0; i < fruits[r].size(); ++i)
                if (i != skip) partial.push_back(fruits[r][i]);
            if (!sets.contains(partial)) {
                Cell{table, lines[r]}.Fail("Materials",
                                           Formatter::Format("No drink is blended from these fruits "
                                                             "without fruit {0}.",
                                                             fruits[r][skip]));
            }
        }
    }
}

void CheckPaidRows(std::string_view table, const std::vector<JSONObject>& rows, const std::vector<int>& lines,
                   std::string_view typeColumn, std::string_view priceColumn, bool exactlyOneDefault) {
    int defaults = 0;
    std::vector<std::string_view> items;
    for (size_t r = 0; r < rows.size(); ++r) {
        if (!platform::TextUtil::EqualsIgnoreCase(TextOf(rows[r].Get(typeColumn)), "Default")) continue;
        ++defaults;
        const std::string prices = TextOf(rows[r].Get(priceColumn));
        SplitItems(prices, items);
        for (std::string_view price : items) {
            int64_t amount = 0;
            if (!platform::TryParseInt64(platform::TextUtil::Trim(price), amount) || amount != 0)
                Cell{table, lines[r]}.Fail(priceColumn, "A row open from the start must cost nothing.");
        }
    }
    if (exactlyOneDefault && defaults != 1) {
        throw TableError(Formatter::Format("Exactly one row must be open from the start; {0} are.", defaults),
                         table, 0, typeColumn);
    }
}

void CheckAttendances(std::string_view table, const std::vector<JSONObject>& rows,
                      const std::vector<int>& lines) {
    // The daily reward runs a week; the streak rewards fall on days 3, 5 and 7.
    const std::set<int64_t> dailyDays = {1, 2, 3, 4, 5, 6, 7};
    const std::set<int64_t> streakDays = {3, 5, 7};
    std::set<int64_t> daily;
    std::set<int64_t> streak;
    for (size_t r = 0; r < rows.size(); ++r) {
        const bool isDaily =
            EnumParse<AttendanceType>(TextOf(rows[r].Get("AttendanceType"))) == AttendanceType::Daily;
        const int64_t day = rows[r].GetLong("Day");
        const std::set<int64_t>& allowed = isDaily ? dailyDays : streakDays;
        std::set<int64_t>& seen = isDaily ? daily : streak;
        if (!allowed.contains(day) || !seen.insert(day).second) {
            Cell{table, lines[r]}.Fail("Day",
                                       Formatter::Format("Day {0} is not one the {1} rewards take, or it "
                                                         "repeats.",
                                                         day, isDaily ? "daily" : "streak"));
        }
    }
    if (daily != dailyDays || streak != streakDays)
        throw TableError("The daily rewards need days 1 to 7 and the streak rewards days 3, 5 and 7.", table,
                         0, "Day");
}

}  // namespace

const ContentCheck::Seen* ContentCheck::Find(std::string_view table) const {
    for (const auto& [name, seen] : m_tables)
        if (name == table) return &seen;
    return nullptr;
}

const std::unordered_map<int64_t, int>& ContentCheck::IdsOf(std::string_view table) const {
    static const std::unordered_map<int64_t, int> none;
    const Seen* seen = Find(table);
    return seen ? seen->ids : none;
}

void ContentCheck::OnRows(std::string_view table, const std::vector<JSONObject>& rows,
                          const std::vector<int>& lines) {
    const Schema* schema = SchemaOf(table);
    if (!schema) return;
    Seen seen;
    seen.rows = rows;
    seen.lines = lines;
    const bool listTable = table != kSingleRowTable;
    if (!listTable && rows.size() > 1)
        throw TableError("Only the first row of this one-row table is read.", table, lines[1]);
    seen.ids.reserve(rows.size());
    std::vector<std::string_view> items;
    for (size_t r = 0; r < rows.size(); ++r) {
        const JSONObject& row = rows[r];
        const Cell cell{table, lines[r]};
        if (listTable) {
            const JSONValue& id = row.Get("ID");
            const auto* value = id.As<int64_t>();
            if (!value) cell.Fail("ID", Shown(id) + " is not a whole number.");
            const auto [at, added] = seen.ids.emplace(*value, lines[r]);
            if (!added)
                cell.Fail("ID",
                          Formatter::Format("Id {0} repeats; line {1} has it first.", *value, at->second));
            CheckSharedColumns(cell, row);
        }
        for (const Column& column : schema->columns) {
            const JSONValue* value = row.Data()->Find(column.name);
            if (!value) cell.Fail(column.name, "The column is missing.");
            CheckCell(cell, column, *value, items);
        }
        for (const Parallel& parallel : kParallels) {
            if (parallel.table != table) continue;
            const size_t lead = ItemCount(row.Get(parallel.lead));
            for (std::string_view other : parallel.others) {
                const size_t count = ItemCount(row.Get(other));
                if (count != lead) {
                    cell.Fail(other, Formatter::Format("Holds {0} entries where \"{1}\" holds {2}.", count,
                                                       parallel.lead, lead));
                }
            }
        }
        for (const auto& [pickTable, column] : kWeightedPicks)
            if (pickTable == table) CheckWeights(cell, column, row.Get(column));
    }
    if (table == "Drinks") CheckDrinks(table, rows, lines);
    if (table == "Towns") CheckPaidRows(table, rows, lines, "LockType", "Prices", true);
    if (table == "Fields") CheckPaidRows(table, rows, lines, "PaymentType", "Price", false);
    if (table == "Attendances") CheckAttendances(table, rows, lines);
    for (auto& [name, kept] : m_tables) {
        if (name == table) {
            kept = std::move(seen);
            return;
        }
    }
    m_tables.emplace_back(std::string(table), std::move(seen));
}

void ContentCheck::Finish() const {
    for (std::string_view table : kTables)
        if (!Find(table)) throw TableError("Table is missing or unreadable.", table, 0);

    std::vector<std::string_view> ids;
    std::vector<std::string_view> selectors;
    std::string idText;
    std::string selectorText;
    for (const Reference& ref : References()) {
        const Seen& from = *Find(ref.table);
        const std::unordered_map<int64_t, int>& targets = Find(ref.target)->ids;
        for (size_t r = 0; r < from.rows.size(); ++r) {
            const JSONObject& row = from.rows[r];
            idText = TextOf(row.Get(ref.column));
            SplitItems(idText, ids);
            if (!ref.selector.empty()) {
                selectorText = TextOf(row.Get(ref.selector));
                SplitItems(selectorText, selectors);
            }
            for (size_t i = 0; i < ids.size(); ++i) {
                int64_t id = 0;
                if (!platform::TryParseInt64(platform::TextUtil::Trim(ids[i]), id))
                    continue;  // cell kinds ran first
                if (id <= 0 && !ref.required) continue;
                if (!ref.selector.empty()) {
                    const std::string_view selector = selectors.size() == 1  ? selectors[0]
                                                      : i < selectors.size() ? selectors[i]
                                                                             : std::string_view();
                    const bool selected =
                        std::any_of(ref.when.begin(), ref.when.end(), [&](std::string_view w) {
                            return platform::TextUtil::EqualsIgnoreCase(platform::TextUtil::Trim(selector),
                                                                        w);
                        });
                    if (!selected) continue;
                }
                if (!targets.contains(id)) {
                    Cell{ref.table, from.lines[r]}.Fail(
                        ref.column, Formatter::Format("Id {0} names no row of \"{1}\".", id, ref.target));
                }
            }
        }
    }

    for (const auto& [table, fixed] : kFixedIds) {
        const std::unordered_map<int64_t, int>& present = Find(table)->ids;
        for (int64_t id : fixed) {
            if (!present.contains(id))
                throw TableError(Formatter::Format("Row {0}, which the game names, is missing.", id), table,
                                 0, "ID");
        }
    }

    // Each shift loads the skeleton of every guest it seats.
    const Seen& guests = *Find("Guests");
    platform::Resources& resources = platform::Application::current().resources();
    std::unordered_set<std::string> models;
    for (size_t r = 0; r < guests.rows.size(); ++r) {
        std::string model = TextOf(guests.rows[r].Get("Model"));
        if (models.contains(model)) continue;
        const std::string path = "Guest/" + model + "/skeleton_SkeletonData";
        if (!resources.Exists(path))
            Cell{"Guests", guests.lines[r]}.Fail("Model",
                                                 Formatter::Format("Guest model \"{0}\" has no skeleton "
                                                                   "resource \"{1}\".",
                                                                   model, path));
        models.insert(std::move(model));
    }
}

}  // namespace Tollbrook
