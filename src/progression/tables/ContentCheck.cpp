/*
 * Checks the game's content tables in two steps and throws TableError at the first fault. OnRows
 * takes the rows of one table: it works out where the columns sit, tests the cells against the
 * table's schema, compares side-by-side lists, sums pick weights and applies the rules of single
 * tables. It keeps the table's ids in m_tables and the ids its cells name in m_references. Finish
 * must come after the last table, because a row may name one of a table loaded later; it tests
 * that the tables are there, then the noted references, then the ids the code names.
 */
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

// An infinite bound lets unlimited columns go through CheckRange without a special case, since no
// finite value is below minus infinity or above plus infinity.
constexpr double kNoLimit = std::numeric_limits<double>::infinity();

// How a cell must read. Lists split items at "/" and groups at "|", as the game's list readers do.
enum class Kind { Int, Number, Text, Enum, EnumList, IntList, NumberList, Colour };

using MemberTest = bool (*)(std::string_view);

template <NamedEnum E>
bool IsMember(std::string_view text) {
    // Gives the typed name test of one enumeration the plain MemberTest signature, so that Column
    // can hold the test of any enumeration in one field.
    return EnumParse<E>(text).has_value();
}

// The kind picks the branch of CheckCell, and the other fields refine it. For list kinds min, max
// and member apply to each item, not to the list as a whole.
struct Column {
    std::string_view name;
    Kind kind = Kind::Text;
    double min = -kNoLimit;
    double max = kNoLimit;
    // The least value is excluded: a duration or rate that must be above zero.
    bool aboveMin = false;
    // Must be set for Enum and EnumList, because CheckCell calls it there without a null test. The
    // two templates below that make such columns set it.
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
// The kind is Int, so a JSON truth value fails; the cell must hold the number 0 or 1.
Column Flag(std::string_view name) {
    return Int(name, 0, 1);
}
Column Number(std::string_view name, double min = -kNoLimit, double max = kNoLimit) {
    return {name, Kind::Number, min, max};
}
Column Positive(std::string_view name) {
    // The limit 0 is itself refused through aboveMin: 0 fails and 0.01 passes.
    Column c{name, Kind::Number, 0};
    c.aboveMin = true;
    return c;
}
// Takes any content; what is tested is that the column exists in the row.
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
// Limits each weight to 0 to 1. That a group adds up to 1 is a separate test, made for the columns
// in kWeightedPicks.
Column Rates(std::string_view name) {
    return Numbers(name, 0, 1);
}
Column Colour(std::string_view name) {
    return {name, Kind::Colour};
}

// A table needs an entry here to be checked and noted at all: OnRows returns early for others, and
// Finish then reports such a table as missing if kTables lists it.
struct Schema {
    std::string_view table;
    std::vector<Column> columns;
};

// The upgrade ids and lock of the upgradeable rows.
std::vector<Column> Upgradeable(std::vector<Column> columns) {
    // Appends five id columns and a day count to the caller's own, so "SideDishMachines" with 2
    // listed columns ends up with 8.
    for (std::string_view name :
         {"EnchantIdQuantity", "EnchantIdRefillTime", "EnchantIdPriceSale", "EnchantIdMixTime", "LockTownID"})
        columns.push_back(Id(name));
    columns.push_back(Count("LockTownBusinessDays"));
    return columns;
}

const std::vector<Schema>& Schemas() {
    // Built at the first call and kept for the whole run, as OnRows holds a pointer into it and
    // the names are views of string literals. A column named here must be present in each row of
    // its table.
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
// Each suffix makes a "Name" and a "Desc" column, so the ten entries here stand for 20 columns
// that each row outside "Config" must have.
constexpr std::string_view kLanguageSuffixes[] = {"",      "_ENG", "_THA", "_CHI_S", "_CHI_T",
                                                  "_PTBR", "_RU",  "_ESP", "_GER",   "_ITA"};

// A cell that names rows of another table. With a selector, only the entries whose selector entry (the
// same row's selector cell, item by item when both are lists) is one of `when` are checked. Ids of 0 or
// less name nothing unless the reference is required.
struct Reference {
    std::string_view table;
    std::string_view column;
    // Must be a table listed in kTables, because Finish looks it up without a null test after
    // making sure that those are present.
    std::string_view target;
    std::string_view selector = {};
    // Compared without regard to case. A name misspelt here matches no row, and its references
    // would then go unchecked without an error.
    std::vector<std::string_view> when = {};
    bool required = false;
};

// References() copies these lists at its first call, which must come after this file's globals are
// built; before that the lists would still be empty.
const std::vector<std::string_view> kTownTargets = {"OpenTown", "TownBusinessDays"};
const std::vector<std::string_view> kMaterialTargets = {"UseMaterial", "CompleteFarm"};
const std::vector<std::string_view> kSideDishTargets = {"SellIcecream", "SellTanghuru", "SellCookie",
                                                        "SellSideDish"};

const std::vector<Reference>& References() {
    // The order is fixed once built: NoteReferences stores an entry's index and Finish uses it to
    // get back to the same entry, so both need this one list.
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
        // Both tables use the same event types, but quests name a list of targets and achievements
        // one. The type decides where a target is looked up: 12 under "UseMaterial" must be in
        // "Materials". A type without an entry below gets no lookup.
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

    // Being noreturn lets callers use a pointer right after the test that calls it, as CheckItems
    // does with its text.
    [[noreturn]] void Fail(std::string_view column, const std::string& reason) const {
        throw TableError(reason, table, line, column);
    }
};

const JSONValue& Nothing() {
    // A shared empty value with static lifetime, so that Get can return a reference for a column
    // that a row lacks.
    static const JSONValue nothing;
    return nothing;
}

// A column of one table and where it sits in the rows: rows converted from one header keep its order,
// so each cell is one step instead of a search. A row laid out otherwise is searched.
struct ColumnAt {
    std::string_view name;
    // Larger than any row's size, so an unknown place falls through to the search by name.
    size_t position = std::string_view::npos;

    const JSONValue* Find(const JSONObject& row) const {
        const JSONMap* map = row.Data().get();
        if (!map) return nullptr;
        if (position < map->size()) {
            const JSONMap::Entry& entry = *(map->begin() + static_cast<std::ptrdiff_t>(position));
            // The name is compared as well, because a row laid out differently from the first has
            // another column at this place, whose value would otherwise be taken.
            if (entry.first == name) return &entry.second;
        }
        return map->Find(name);
    }
    const JSONValue& Get(const JSONObject& row) const {
        // Hides a missing column; where that must be reported as a fault, Find is called and its
        // null tested.
        const JSONValue* value = Find(row);
        return value ? *value : Nothing();
    }
};

// The column names of a table in the order of its first row.
std::vector<std::string> LayoutOf(const std::vector<JSONObject>& rows) {
    std::vector<std::string> names;
    if (rows.empty() || !rows.front().Data()) return names;
    for (const JSONMap::Entry& entry : *rows.front().Data()) names.push_back(entry.first);
    return names;
}

ColumnAt At(const std::vector<std::string>& layout, std::string_view name) {
    const auto it = std::find(layout.begin(), layout.end(), name);
    // The name is kept as a view, so the argument has to outlive the result; callers pass literals
    // or strings held in static lists.
    return {name, it == layout.end() ? std::string_view::npos : static_cast<size_t>(it - layout.begin())};
}

// A cell as text whatever its kind, without copying text cells; numbers are written into `scratch`.
// Truth values and absent cells read as no text.
std::string_view TextOf(const JSONValue& value, std::string& scratch) {
    // The view points into the cell, into scratch or at a literal. A second call with the same
    // scratch overwrites the number text of the first, so that result must be used up before.
    if (const auto* text = value.As<std::string>()) return *text;
    if (const auto* i = value.As<int64_t>()) {
        scratch = std::to_string(*i);
        return scratch;
    }
    if (const auto* d = value.As<double>()) {
        scratch = Formatter::Format("{0}", *d);
        return scratch;
    }
    // A truth value reads as the word "true" or "false"; what is left after this line, such as an
    // absent cell, gives empty text.
    if (const auto* b = value.As<bool>()) return *b ? "true" : "false";
    return {};
}

std::string Shown(const JSONValue& value) {
    if (value.IsNothing()) return "a word that is no value";
    std::string scratch;
    return '"' + std::string(TextOf(value, scratch)) + '"';
}

// Items of a list cell split at every "/" and "|"; the empty cell is no items.
void SplitItems(std::string_view text, std::vector<std::string_view>& items) {
    // Bars and slashes are treated alike and the grouping is lost: "1/2|3" gives 1, 2 and 3. The
    // items are views into the text, which must stay in place while they are used.
    items.clear();
    // Without this return the loop would make one empty item out of an empty cell.
    if (text.empty()) return;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find_first_of("/|", start);
        items.push_back(
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        // A separator at the end leaves start at the text's length, where substr still gives an
        // empty item: "3/" is "3" and an empty one, which the number lists refuse.
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

// Entries of a list cell; the empty cell counts as one empty entry, as the number one.
size_t ItemCount(const JSONValue& value) {
    const auto* text = value.As<std::string>();
    if (!text) return 1;
    // Counts separators instead of splitting: "1/2|3" has two, so 3 entries. An empty cell gives 1
    // here but no items in SplitItems, which lets an empty "PriceTypes" pair with a single price.
    return 1 + static_cast<size_t>(
                   std::count_if(text->begin(), text->end(), [](char c) { return c == '/' || c == '|'; }));
}

void CheckRange(const Cell& cell, const Column& column, double value) {
    // With min 0 and aboveMin set, 0 fails because 0 > 0 is false; without aboveMin 0 passes
    // because 0 < 0 is false. The upper limit itself is allowed: a Flag of 1 passes.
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

// Reads one list item after trimming. With whole set it goes through the integer parser, so "1.5"
// is refused rather than rounded; an empty item is refused in both cases. The double serves the
// range test and the sums, not the keeping of ids.
bool ParseItem(std::string_view item, bool whole, double& number) {
    const std::string_view trimmed = platform::TextUtil::Trim(item);
    if (trimmed.empty()) return false;
    if (!whole) return platform::TryParseDouble(trimmed, number);
    int64_t integer = 0;
    if (!platform::TryParseInt64(trimmed, integer)) return false;
    number = static_cast<double>(integer);
    return true;
}

void CheckItems(const Cell& cell, const Column& column, const JSONValue& value,
                std::vector<std::string_view>& items) {
    // A list of one entry can arrive as a number instead of text, so it is tested like a single
    // item.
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
    // An empty text yields no items and so passes here; where a list must be filled, a later rule
    // refuses it, as with the weights.
    SplitItems(*text, items);
    for (std::string_view item : items) {
        double number = 0;
        if (!ParseItem(item, whole, number)) {
            cell.Fail(column.name, Formatter::Format("Item \"{0}\" of \"{1}\" is not a {2}.", item, *text,
                                                     whole ? "whole number" : "number"));
        }
        CheckRange(cell, column, number);
    }
}

void CheckCell(const Cell& cell, const Column& column, const JSONValue& value,
               std::vector<std::string_view>& items, std::string& scratch) {
    switch (column.kind) {
        case Kind::Text:
            return;
        case Kind::Int: {
            // A double or a text that looks whole is refused: the stored kind decides, not the
            // digits.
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
            const std::string_view text = TextOf(value, scratch);
            if (text.empty() || !column.member(text))
                cell.Fail(column.name, Shown(value) + " is not one of the names this column takes.");
            return;
        }
        case Kind::EnumList: {
            const std::string_view text = TextOf(value, scratch);
            // Must come before the split: where an empty cell is allowed, the test for an empty
            // list below would refuse it.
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
            // A colour of digits alone that was stored as a number leaves digits empty and is
            // refused.
            if (const auto* text = value.As<std::string>()) digits = *text;
            if (!digits.empty() && digits.front() == '#') digits.remove_prefix(1);
            // The length is taken after the "#", which may be left out: "#FFAA00" and "FFAA00"
            // pass with six digits, "#FFF" fails with three.
            const bool hex = (digits.size() == 6 || digits.size() == 8) &&
                             std::all_of(digits.begin(), digits.end(), IsHexDigit);
            if (!hex)
                cell.Fail(column.name,
                          Shown(value) + " is not a colour (\"#\" and six or eight hex digits).");
            return;
        }
    }
}

// The numbers of a weighted-pick cell: each "|" group must add up to 1.
void CheckWeights(const Cell& cell, std::string_view column, const JSONValue& value, std::string& scratch) {
    // A single weight may be stored as a number; there is one group then, so it must be 1 itself.
    if (value.IsNumber()) {
        const double sum =
            value.Is<int64_t>() ? static_cast<double>(*value.As<int64_t>()) : *value.As<double>();
        // Decimal fractions such as 0.1 are not exact in binary, so the sum is compared within a
        // millionth instead of for equality.
        if (std::abs(sum - 1.0) > 1e-6)
            cell.Fail(column, Formatter::Format("The weights add up to {0}, not 1.", sum));
        return;
    }
    const std::string_view text = TextOf(value, scratch);
    size_t start = 0;
    for (;;) {
        // Takes one group per turn. "0.5/0.5|0.3/0.7" gives two groups that each sum to 1 and
        // pass, though the cell's total is 2. An empty cell is one group with sum 0 and fails.
        const size_t end = text.find('|', start);
        const std::string_view group =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        double sum = 0;
        size_t itemStart = 0;
        for (;;) {
            const size_t itemEnd = group.find('/', itemStart);
            const std::string_view item = group.substr(
                itemStart, itemEnd == std::string_view::npos ? std::string_view::npos : itemEnd - itemStart);
            double weight = 0;
            // Items that do not read add nothing; OnRows has run CheckItems on these columns by
            // then and would have thrown.
            if (ParseItem(item, false, weight)) sum += weight;
            if (itemEnd == std::string_view::npos) break;
            itemStart = itemEnd + 1;
        }
        if (std::abs(sum - 1.0) > 1e-6) {
            cell.Fail(column, Formatter::Format("The weights \"{0}\" of \"{1}\" add up to {2}, not 1.", group,
                                                text, sum));
        }
        if (end == std::string_view::npos) return;
        start = end + 1;
    }
}

const std::vector<std::string>& SharedColumns() {
    // Built once and kept, because the ColumnAt values made from these names hold views of the
    // strings.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        for (std::string_view suffix : kLanguageSuffixes) {
            list.push_back("Name" + std::string(suffix));
            list.push_back("Desc" + std::string(suffix));
        }
        return list;
    }();
    return names;
}

// Rules of single tables that go beyond one cell.
void CheckDrinks(std::string_view table, const std::vector<JSONObject>& rows, const std::vector<int>& lines,
                 const ColumnAt& materials) {
    // Fruit goes into the blender one at a time in any order, so every set one fruit short must blend.
    std::set<std::vector<int64_t>> sets;
    std::vector<std::vector<int64_t>> fruits(rows.size());
    std::vector<std::string_view> items;
    for (size_t r = 0; r < rows.size(); ++r) {
        const JSONValue& cell = materials.Get(rows[r]);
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
        if (fruits[r].empty()) at.Fail(materials.name, "A drink needs at least one fruit.");
        // Lists are compared element by element, so {1, 2} and {2, 1} would count as different
        // sets. Ascending order makes the comparison work, and leaving one fruit out keeps that
        // order.
        if (!std::is_sorted(fruits[r].begin(), fruits[r].end()))
            at.Fail(materials.name, "The fruits must be listed in ascending order.");
        // The first pass collects the whole table before the second looks anything up, because the
        // shorter drink may stand in a later row.
        sets.insert(fruits[r]);
    }
    std::vector<int64_t> partial;
    for (size_t r = 0; r < rows.size(); ++r) {
        // A single fruit has no smaller set to blend; without this line it would look for an empty
        // set, which the first pass refuses.
        if (fruits[r].size() < 2) continue;
        for (size_t skip = 0; skip < fruits[r].size(); ++skip) {
            partial.clear();
            for (size_t i = 0; i < fruits[r].size(); ++i)
                if (i != skip) partial.push_back(fruits[r][i]);
            // Drink {1, 2, 3} needs {2, 3}, {1, 3} and {1, 2}; if {1, 3} is not there, the fault
            // names fruit 2. Those pairs are rows too, so their single fruits are tested in turn.
            if (!sets.contains(partial)) {
                Cell{table, lines[r]}.Fail(materials.name,
                                           Formatter::Format("No drink is blended from these fruits "
                                                             "without fruit {0}.",
                                                             fruits[r][skip]));
            }
        }
    }
}

// Shared by "Towns" and "Fields", whose type and price columns have different names. Rows of
// another type than "Default" are left alone, whatever they cost.
void CheckPaidRows(std::string_view table, const std::vector<JSONObject>& rows, const std::vector<int>& lines,
                   const ColumnAt& type, const ColumnAt& price, bool exactlyOneDefault) {
    int defaults = 0;
    std::vector<std::string_view> items;
    std::string scratch;
    for (size_t r = 0; r < rows.size(); ++r) {
        if (!platform::TextUtil::EqualsIgnoreCase(TextOf(type.Get(rows[r]), scratch), "Default")) continue;
        ++defaults;
        // Scratch can be reused here because the type text has been compared by now. A price cell
        // may be one number or a list, so "0/0" passes and "0/5" fails.
        SplitItems(TextOf(price.Get(rows[r]), scratch), items);
        for (std::string_view item : items) {
            int64_t amount = 0;
            if (!platform::TryParseInt64(platform::TextUtil::Trim(item), amount) || amount != 0)
                Cell{table, lines[r]}.Fail(price.name, "A row open from the start must cost nothing.");
        }
    }
    // Towns ask for exactly one starting row; fields may have several or none. The fault belongs
    // to no single row, so its line is 0.
    if (exactlyOneDefault && defaults != 1) {
        throw TableError(Formatter::Format("Exactly one row must be open from the start; {0} are.", defaults),
                         table, 0, type.name);
    }
}

void CheckAttendances(std::string_view table, const std::vector<JSONObject>& rows,
                      const std::vector<int>& lines, const ColumnAt& type, const ColumnAt& dayColumn) {
    // The daily reward runs a week; the streak rewards fall on days 3, 5 and 7.
    const std::set<int64_t> dailyDays = {1, 2, 3, 4, 5, 6, 7};
    const std::set<int64_t> streakDays = {3, 5, 7};
    std::set<int64_t> daily;
    std::set<int64_t> streak;
    std::string scratch;
    for (size_t r = 0; r < rows.size(); ++r) {
        // A row that is not Daily counts as a streak row; the enumeration has no third member, and
        // CheckCell has refused other names before.
        const bool isDaily =
            EnumParse<AttendanceType>(TextOf(type.Get(rows[r]), scratch)) == AttendanceType::Daily;
        const auto* day = dayColumn.Get(rows[r]).As<int64_t>();
        const std::set<int64_t>& allowed = isDaily ? dailyDays : streakDays;
        std::set<int64_t>& seen = isDaily ? daily : streak;
        // The null test stands first so that day is not read when it is null. The sets are kept
        // per track: day 3 may occur once as daily and once as streak, but a second time in one
        // track makes insert report false.
        if (!day || !allowed.contains(*day) || !seen.insert(*day).second) {
            Cell{table, lines[r]}.Fail(
                dayColumn.name, Formatter::Format("Day {0} is not one the {1} rewards take, or it repeats.",
                                                  day ? *day : 0, isDaily ? "daily" : "streak"));
        }
    }
    // Days outside the track and repeated days have thrown by now, so a difference here means that
    // a day is missing. A full table has 7 daily and 3 streak rows.
    if (daily != dailyDays || streak != streakDays) {
        throw TableError("The daily rewards need days 1 to 7 and the streak rewards days 3, 5 and 7.", table,
                         0, dayColumn.name);
    }
}

void CheckModels(const std::vector<JSONObject>& rows, const std::vector<int>& lines,
                 const ColumnAt& modelColumn) {
    // Each shift loads the skeleton of every guest it seats.
    platform::Resources& resources = platform::Application::current().resources();
    // Remembers models already found, so guests that share one cost a single resource lookup.
    std::unordered_set<std::string> models;
    std::string scratch;
    for (size_t r = 0; r < rows.size(); ++r) {
        const std::string_view model = TextOf(modelColumn.Get(rows[r]), scratch);
        if (models.contains(std::string(model))) continue;
        const std::string path = "Guest/" + std::string(model) + "/skeleton_SkeletonData";
        if (!resources.Exists(path)) {
            Cell{"Guests", lines[r]}.Fail(
                "Model",
                Formatter::Format("Guest model \"{0}\" has no skeleton resource \"{1}\".", model, path));
        }
        models.emplace(model);
    }
}

}  // namespace

// A null result tells a table that has not passed OnRows from one that passed with no ids.
const std::unordered_map<int64_t, int>* ContentCheck::Find(std::string_view table) const {
    for (const auto& [name, ids] : m_tables)
        if (name == table) return &ids;
    return nullptr;
}

const std::unordered_map<int64_t, int>& ContentCheck::IdsOf(std::string_view table) const {
    // Gives the caller something to query without a null test; a table that is not there looks the
    // same as one without ids.
    static const std::unordered_map<int64_t, int> none;
    const std::unordered_map<int64_t, int>* ids = Find(table);
    return ids ? *ids : none;
}

// Expects one line number per row, at the same index. A fault throws out of the call before the
// ids are stored, so a refused table leaves m_tables unchanged.
void ContentCheck::OnRows(std::string_view table, const std::vector<JSONObject>& rows,
                          const std::vector<int>& lines) {
    const Schema* schema = SchemaOf(table);
    if (!schema) return;
    // "Config" is spared the tests for id and names. Its id map stays empty, but it is stored
    // below like the rest so that Finish finds the table.
    const bool listTable = table != kSingleRowTable;
    if (!listTable && rows.size() > 1)
        throw TableError("Only the first row of this one-row table is read.", table, lines[1]);

    // Where every column this table is checked for sits, worked out once for all its rows.
    struct {
        std::unordered_map<int64_t, int> ids;  // id to its line
    } seen;
    const std::vector<std::string> layout = LayoutOf(rows);
    // Kept in the order of schema->columns: the row loop below uses one index for both.
    std::vector<ColumnAt> columns;
    for (const Column& column : schema->columns) columns.push_back(At(layout, column.name));
    std::vector<ColumnAt> shared;
    if (listTable)
        for (const std::string& name : SharedColumns()) shared.push_back(At(layout, name));
    const ColumnAt idColumn = At(layout, "ID");
    const ColumnAt englishName = At(layout, "Name_ENG");
    struct Side {
        ColumnAt lead;
        std::vector<ColumnAt> others;
    };
    std::vector<Side> sides;
    for (const Parallel& parallel : kParallels) {
        if (parallel.table != table) continue;
        Side& side = sides.emplace_back(Side{At(layout, parallel.lead), {}});
        for (std::string_view other : parallel.others) side.others.push_back(At(layout, other));
    }
    std::vector<ColumnAt> weights;
    for (const auto& [pickTable, column] : kWeightedPicks)
        if (pickTable == table) weights.push_back(At(layout, column));

    seen.ids.reserve(rows.size());
    std::vector<std::string_view> items;
    std::string scratch;
    for (size_t r = 0; r < rows.size(); ++r) {
        const JSONObject& row = rows[r];
        const Cell cell{table, lines[r]};
        if (listTable) {
            const JSONValue& id = idColumn.Get(row);
            const auto* value = id.As<int64_t>();
            if (!value) cell.Fail("ID", Shown(id) + " is not a whole number.");
            // An existing entry is left as it is by emplace, so on a repeat at->second is the line
            // of the first row with that id.
            const auto [at, added] = seen.ids.emplace(*value, lines[r]);
            if (!added)
                cell.Fail("ID",
                          Formatter::Format("Id {0} repeats; line {1} has it first.", *value, at->second));
            for (const ColumnAt& column : shared)
                if (!column.Find(row)) cell.Fail(column.name, "The column is missing.");
            // The other shared columns may be empty as long as they exist; the English name is the
            // one that must be filled.
            if (TextOf(englishName.Get(row), scratch).empty())
                cell.Fail(englishName.name, "The English name is empty.");
        }
        for (size_t c = 0; c < columns.size(); ++c) {
            // Find instead of Get, so that a column missing from the row is named as such and not
            // as a bad value.
            const JSONValue* value = columns[c].Find(row);
            if (!value) cell.Fail(columns[c].name, "The column is missing.");
            CheckCell(cell, schema->columns[c], *value, items, scratch);
        }
        for (const Side& side : sides) {
            // "RewardTypes" of "Material/Vip" holds 2 entries, so "RewardIDs" of "3/7" passes and
            // "MinRewardValues" of 1 fails with 1 against 2.
            const size_t lead = ItemCount(side.lead.Get(row));
            for (const ColumnAt& other : side.others) {
                const size_t count = ItemCount(other.Get(row));
                if (count != lead) {
                    cell.Fail(other.name, Formatter::Format("Holds {0} entries where \"{1}\" holds {2}.",
                                                            count, side.lead.name, lead));
                }
            }
        }
        for (const ColumnAt& column : weights) CheckWeights(cell, column.name, column.Get(row), scratch);
    }
    // Rules over the whole table wait until the loop has accepted the single cells, whose form
    // they rely on.
    if (table == "Drinks") CheckDrinks(table, rows, lines, At(layout, "Materials"));
    if (table == "Towns")
        CheckPaidRows(table, rows, lines, At(layout, "LockType"), At(layout, "Prices"), true);
    if (table == "Fields")
        CheckPaidRows(table, rows, lines, At(layout, "PaymentType"), At(layout, "Price"), false);
    if (table == "Attendances")
        CheckAttendances(table, rows, lines, At(layout, "AttendanceType"), At(layout, "Day"));
    if (table == "Guests") CheckModels(rows, lines, At(layout, "Model"));
    NoteReferences(table, rows, lines, layout);

    // A table passed again replaces its ids instead of getting a second entry, as Find would see
    // just the first.
    for (auto& [name, ids] : m_tables) {
        if (name == table) {
            ids = std::move(seen.ids);
            return;
        }
    }
    m_tables.emplace_back(std::string(table), std::move(seen.ids));
}

// For each reference that starts in this table, goes through its cells and stores the ids to look
// up. Nothing is looked up yet: the target table may not have been passed to OnRows.
void ContentCheck::NoteReferences(std::string_view table, const std::vector<JSONObject>& rows,
                                  const std::vector<int>& lines, const std::vector<std::string>& layout) {
    // Only the ids are kept, so the rows need not outlive their table's load.
    std::vector<std::string_view> ids;
    std::vector<std::string_view> selectors;
    // Two buffers, because ids and selectors are views that are in use together; with one, a
    // number selector would overwrite the text that ids points into.
    std::string idScratch;
    std::string selectorScratch;
    const std::vector<Reference>& references = References();
    for (size_t k = 0; k < references.size(); ++k) {
        const Reference& ref = references[k];
        if (ref.table != table) continue;
        const ColumnAt column = At(layout, ref.column);
        const ColumnAt selectorColumn = At(layout, ref.selector);
        for (size_t r = 0; r < rows.size(); ++r) {
            SplitItems(TextOf(column.Get(rows[r]), idScratch), ids);
            if (!ref.selector.empty())
                SplitItems(TextOf(selectorColumn.Get(rows[r]), selectorScratch), selectors);
            for (size_t i = 0; i < ids.size(); ++i) {
                int64_t id = 0;
                // The cell kinds were checked first.
                if (!platform::TryParseInt64(platform::TextUtil::Trim(ids[i]), id)) continue;
                // A required reference keeps 0 too. A fruit whose "EnchantIdMixTime" is 0 is thus
                // noted, and Finish refuses it unless "EnchantEntitys" has a row 0.
                if (id <= 0 && !ref.required) continue;
                if (!ref.selector.empty()) {
                    // One selector entry stands for the whole row: "Direct" with ids "5/6" applies
                    // to both. Several are matched by place: "Material/Vip" with "3/7" sends 3 to
                    // "Materials" and 7 to "Vips". An id beyond the last selector gets empty text
                    // and is left out.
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
                // The line is kept for the message, and the index k leads Finish back to the
                // reference's table, column and target.
                m_references.push_back({id, lines[r], static_cast<uint32_t>(k)});
            }
        }
    }
}

// Needs OnRows to have accepted each table in kTables; the first one absent throws. That test
// comes first because the steps after it use the result of Find without a null test.
void ContentCheck::Finish() const {
    for (std::string_view table : kTables)
        if (!Find(table)) throw TableError("Table is missing or unreadable.", table, 0);

    const std::vector<Reference>& references = References();
    for (const Noted& noted : m_references) {
        const Reference& ref = references[noted.reference];
        if (!Find(ref.target)->contains(noted.id)) {
            Cell{ref.table, noted.line}.Fail(
                ref.column, Formatter::Format("Id {0} names no row of \"{1}\".", noted.id, ref.target));
        }
    }

    for (const auto& [table, fixed] : kFixedIds) {
        const std::unordered_map<int64_t, int>& present = *Find(table);
        for (int64_t id : fixed) {
            if (!present.contains(id)) {
                throw TableError(Formatter::Format("Row {0}, which the game names, is missing.", id), table,
                                 0, "ID");
            }
        }
    }
}

}  // namespace Tollbrook
