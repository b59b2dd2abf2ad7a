/*
 * Feeds saved entries that are whole, partly readable or unreadable to the managers that load
 * them, and checks what is kept, logged and set aside. A case pairs a settings key and its text
 * with a loader function; the test stores the text, runs the loader and then inspects the store
 * and the log. Setting aside keeps a copy of the old text next to the entries, and the copy
 * becomes lasting with the next commit. A test builds a table fixture before it touches the store
 * or loads a manager. The last tests turn to limits on day counts, refill charges and wallet
 * balances.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "StockFixture.h"
#include "TownFixture.h"
#include "foundation/Config.h"
#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/storage/MemorySettingsStore.h"
#include "progression/AchievementManager.h"
#include "progression/AttendanceManager.h"
#include "progression/BasketManager.h"
#include "progression/DecorationManager.h"
#include "progression/DestoryTimeStorageManager.h"
#include "progression/EnchantManager.h"
#include "progression/FarmManager.h"
#include "progression/MaterialManager.h"
#include "progression/RecordManager.h"
#include "progression/ShopStorageManager.h"
#include "progression/TownManager.h"
#include "progression/TownQuestManager.h"
#include "progression/TownRecordManager.h"
#include "progression/VipManager.h"
#include "progression/Wealth.h"
#include "tables/TableFixture.h"

using namespace Tollbrook;

namespace {

// Looks up the store of the current application on every call, so it follows the fixture that is
// alive at that moment; do not hold the reference beyond that fixture. The cast throws
// std::bad_cast if the application runs on another kind of store.
platform::MemorySettingsStore& Store() {
    return dynamic_cast<platform::MemorySettingsStore&>(platform::Application::current().settings());
}

// Key and text must both match exactly, so a count of 1 shows that the text was kept unaltered and
// only once.
size_t SetAsideCount(const std::vector<platform::SetAsideEntry>& entries, std::string_view key,
                     std::string_view text) {
    return static_cast<size_t>(std::count_if(entries.begin(), entries.end(),
                                             [&](const auto& e) { return e.key == key && e.text == text; }));
}

// Counts lines, where Log::Contains only tells whether there is one. The key may stand anywhere in
// the line, and lines of other levels are ignored.
int ErrorLinesNaming(std::string_view key) {
    int count = 0;
    for (const platform::Log::Line& line : platform::Log::lines())
        if (line.level == platform::LogLevel::Error && line.text.find(key) != std::string::npos) ++count;
    return count;
}

// Which tables a case needs: the towns, the stock (fruits, baskets, decorations), or none.
enum class Tables { Towns, Stock, None };

// The caller must hold the returned fixture for as long as it uses the store or the managers,
// since its destruction ends the set-up the case relies on.
std::unique_ptr<TableFixture> MakeTables(Tables tables) {
    switch (tables) {
        case Tables::Towns:
            return std::make_unique<TownFixture>();
        case Tables::Stock:
            return std::make_unique<StockFixture>();
        // Leaves the switch for the plain fixture below, which adds neither town nor stock rows.
        case Tables::None:
            break;
    }
    return std::make_unique<TableFixture>();
}

// One saved entry and what loading it should lead to. The text is owned by the case, while the key
// is only a view and must point at a constant that outlives the table of cases.
struct LoadCase {
    const char* name;
    Tables tables;
    std::string_view key;
    std::string text;
    std::function<void()> load;
    // True if any part of the text fails to read, even when the rest of the entry loads normally.
    // It decides whether one error line and one set-aside copy are expected, or none.
    bool damaged;
};

// The loaders are plain functions so that a case can store them. The manager is looked up when the
// loader runs, not when the table of cases is built, which matters because the table outlives the
// fixture of each case.
void LoadTowns() {
    TownManager::Instance()->LoadDatas();
}
void LoadQuests() {
    TownQuestManager::Instance()->LoadDatas();
}
void LoadTownRecords() {
    TownRecordManager::Instance()->LoadDatas();
}
void LoadMaterials() {
    MaterialManager::Instance()->LoadDatas();
}
void LoadEnchants() {
    EnchantManager::Instance()->LoadDatas();
}
void LoadBaskets() {
    BasketManager::Instance()->LoadDatas();
}
void LoadDecorations() {
    DecorationManager::Instance()->LoadDatas();
}
void LoadFarm() {
    FarmManager::Instance()->LoadDatas();
}
void LoadVips() {
    VipManager::Instance()->LoadDatas();
}
void LoadAttendance() {
    AttendanceManager::Instance()->LoadDatas();
}
void LoadCooldowns() {
    DestoryTimeStorageManager::Instance()->LoadDatas();
}
void LoadShopStorage() {
    ShopStorageManager::Instance()->LoadDatas();
}
// One call reads both the stage entry and the global entry, so cases for either key use it.
void LoadRecords() {
    RecordManager::Instance()->LoadDatas();
}
void LoadAchievements() {
    AchievementManager::Instance()->loadAchievements();
}
// Gold, diamonds and star gems have an entry each, and this one call reads all three.
void LoadWallet() {
    Wealth::Instance()->LoadLocalDatas();
}

// Built on the first call and then shared. It may hold only text and functions, nothing taken from
// a fixture, because each case runs under a fixture of its own.
const std::vector<LoadCase>& LoadCases() {
    // An absent field is fine, but a field that is present and does not read counts as damage.
    // TownBuff and Dict hold JSON inside a JSON string, so they are parsed a second time, and a
    // failure there marks the whole outer entry. The oversized numbers lie just or far outside
    // their type: 4294967296 is 2 to the power 32, and 99999999999999999999 is above the 64-bit
    // maximum of 9223372036854775807.
    static const std::vector<LoadCase> cases = {
        // Readable entries: nothing set aside, an absent field is no damage.
        {"towns, absent fields", Tables::Towns, Config::SAVE_TOWN_MANAGER_KEY, R"([{"ID":1}])", LoadTowns,
         false},
        {"materials, whole", Tables::Stock, Config::SAVE_MATERIAL_MANAGER_KEY, R"([{"ID":1,"Value":3}])",
         LoadMaterials, false},
        {"gold, whole", Tables::None, Config::SAVE_GOLD_KEY, "123", LoadWallet, false},
        {"global records, empty list", Tables::None, Config::SAVE_GLOBAL_RECORD_KEY, "[]", LoadRecords,
         false},

        // Unreadable as a whole.
        {"towns, cut", Tables::Towns, Config::SAVE_TOWN_MANAGER_KEY, R"([{"isPurchase":1,"ID":1)", LoadTowns,
         true},
        {"towns, an object for the list", Tables::Towns, Config::SAVE_TOWN_MANAGER_KEY, R"({"ID":1})",
         LoadTowns, true},
        {"decorations, malformed", Tables::Stock, Config::SAVE_DECORATION_MANAGER_KEY, "[{]", LoadDecorations,
         true},
        {"second VIP entry, a list", Tables::None, Config::SAVE_VIP_MANAGER_SECOND_KEY, "[1]", LoadVips,
         true},
        {"attendance, cut", Tables::None, Config::SAVE_ATTENDANCE_MANAGER_KEY, R"({"DailyDay":)",
         LoadAttendance, true},
        {"cooldowns, a list", Tables::None, Config::SAVE_DESTORY_TIME_STORAGE_KEY, "[]", LoadCooldowns, true},
        {"shop counters, cut", Tables::None, Config::SAVE_SHOP_STORAGE_KEY, R"([{"ID":1)", LoadShopStorage,
         true},
        {"stage records, text", Tables::None, Config::SAVE_RECORD_KEY, "records", LoadRecords, true},
        {"achievements, an object", Tables::None, Config::SAVE_ACHIEVEMENTS_KEY, R"({"ID":1})",
         LoadAchievements, true},

        // A record or field inside a readable entry.
        {"towns, text for a number", Tables::Towns, Config::SAVE_TOWN_MANAGER_KEY,
         R"([{"ID":1,"BusinessDays":"many"}])", LoadTowns, true},
        {"towns, beyond 32 bits", Tables::Towns, Config::SAVE_TOWN_MANAGER_KEY,
         R"([{"ID":1,"BusinessDays":4294967296}])", LoadTowns, true},
        {"towns, unreadable nested boosters", Tables::Towns, Config::SAVE_TOWN_MANAGER_KEY,
         R"([{"ID":1,"TownBuff":"[{\"ID\":11"}])", LoadTowns, true},
        {"towns, a town without a row", Tables::Towns, Config::SAVE_TOWN_MANAGER_KEY,
         R"([{"ID":1},{"ID":77}])", LoadTowns, true},
        {"towns, an element that is no object", Tables::Towns, Config::SAVE_TOWN_MANAGER_KEY,
         R"([{"ID":1},5])", LoadTowns, true},
        {"quests, unknown status", Tables::Towns, Config::SAVE_QUEST_MANAGER_KEY,
         R"([{"ID":10000,"Value":1,"TownQuestStatus":"Sleeping"}])", LoadQuests, true},
        {"town records, unknown counter", Tables::Towns, Config::SAVE_TOWN_RECORD_MANAGER_KEY,
         R"([{"TownID":1,"Dict":"{\"Flying\":3}"}])", LoadTownRecords, true},
        {"town records, unreadable nested counters", Tables::Towns, Config::SAVE_TOWN_RECORD_MANAGER_KEY,
         R"([{"TownID":1,"Dict":"{\"Guest\":"}])", LoadTownRecords, true},
        {"towns, boosters that are no list", Tables::Towns, Config::SAVE_TOWN_MANAGER_KEY,
         R"([{"ID":1,"TownBuff":"{\"ID\":11}"}])", LoadTowns, true},
        {"town records, counters that are no map", Tables::Towns, Config::SAVE_TOWN_RECORD_MANAGER_KEY,
         R"([{"TownID":1,"Dict":"5"}])", LoadTownRecords, true},
        {"materials, text for a stock", Tables::Stock, Config::SAVE_MATERIAL_MANAGER_KEY,
         R"([{"ID":1,"Value":"x"}])", LoadMaterials, true},
        {"upgrades, a fraction", Tables::Stock, Config::SAVE_ENCHANT_MANAGER_KEY,
         R"([{"ID":1101,"Enchant":1.5}])", LoadEnchants, true},
        {"baskets, beyond 32 bits", Tables::Stock, Config::SAVE_BASKET_MANAGER_KEY,
         R"([{"MaterialID":1,"Value":99999999999}])", LoadBaskets, true},
        {"farm, unknown field status", Tables::None, Config::SAVE_FARM_MANAGER_KEY,
         R"([{"Index":0,"FieldStatus":"Flooded"}])", LoadFarm, true},
        {"farm, a crop without a row", Tables::None, Config::SAVE_FARM_MANAGER_KEY,
         R"([{"Index":0,"FieldStatus":"EmptyField","CropDataID":5}])", LoadFarm, true},
        {"farm, no date", Tables::None, Config::SAVE_FARM_MANAGER_KEY,
         R"([{"Index":0,"FieldStatus":"EmptyField","CropPlantingTime":"soon"}])", LoadFarm, true},
        {"second VIP entry, no date", Tables::None, Config::SAVE_VIP_MANAGER_SECOND_KEY,
         R"({"FreeNormalGachaTime":"yesterday"})", LoadVips, true},
        {"attendance, text for a day", Tables::None, Config::SAVE_ATTENDANCE_MANAGER_KEY,
         R"({"DailyDay":"two"})", LoadAttendance, true},
        {"cooldowns, a key that is no id", Tables::None, Config::SAVE_DESTORY_TIME_STORAGE_KEY,
         R"({"seven":"2026-01-01 00:00:00"})", LoadCooldowns, true},
        {"cooldowns, one key twice", Tables::None, Config::SAVE_DESTORY_TIME_STORAGE_KEY,
         R"({"7":"2026-01-01 00:00:00","7":"2026-02-01 00:00:00"})", LoadCooldowns, true},
        {"stage records, unknown kind", Tables::None, Config::SAVE_RECORD_KEY, R"({"Flying":3})", LoadRecords,
         true},
        {"global records, unknown kind", Tables::None, Config::SAVE_GLOBAL_RECORD_KEY,
         R"([{"GlobalRecordType":"Flying","ID":0,"Value":1}])", LoadRecords, true},

        // The wallet.
        {"gold, no number", Tables::None, Config::SAVE_GOLD_KEY, "12abc", LoadWallet, true},
        {"star gems, beyond 64 bits", Tables::None, Config::SAVE_STARGEM_KEY, "99999999999999999999",
         LoadWallet, true},
    };
    return cases;
}

}  // namespace

TEST(SavedEntry, AnEntryThatDoesNotReadWholeIsSetAsideOnceWithOneErrorLineNamingIt) {
    for (const LoadCase& c : LoadCases()) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case gives it a store with nothing set aside, which the check on
        // the total number of set-aside entries depends on.
        const std::unique_ptr<TableFixture> tables = MakeTables(c.tables);
        platform::Log::enabled(true);
        platform::Log::echo(false);
        Store().SetString(c.key, c.text);
        // Commits the text first, so that it is already the saved state when the loader meets it,
        // as after a restart.
        ASSERT_TRUE(Store().Commit());
        // Drops the lines logged during set-up, so the count below covers the load alone.
        platform::Log::ClearLines();

        c.load();
        // Exactly one line for the entry, however the damage is nested. It is counted before the
        // second load, which could log again.
        EXPECT_EQ(ErrorLinesNaming(c.key), c.damaged ? 1 : 0);
        c.load();  // a second load of the same text keeps it aside once
        ASSERT_TRUE(Store().Commit());

        const size_t expected = c.damaged ? 1 : 0;
        EXPECT_EQ(SetAsideCount(Store().setAsideEntries(), c.key, c.text), expected);
        EXPECT_EQ(SetAsideCount(Store().committedSetAside(), c.key, c.text), expected);
        // The two checks above look only for this key and text. The total also catches a loader
        // that sets aside some other entry it reads on the way.
        EXPECT_EQ(Store().setAsideEntries().size(), expected) << "another entry was taken for damaged";
        EXPECT_EQ(platform::Log::Contains(c.key, platform::LogLevel::Error), c.damaged);
    }
}

// Covers an entry whose stored type is wrong, as opposed to text with wrong content. The number is
// turned into text for the copy, so the value is not lost.
TEST(SavedEntry, ANumberStoredInPlaceOfTheTextIsSetAsideAsItsText) {
    struct KindCase {
        const char* name;
        std::string_view key;
        std::function<void()> load;
    };
    // Two wallet entries, which are plain numbers as text, and two entries that hold JSON. Even
    // for the wallet, an integer stored as such is not accepted in place of its text.
    const std::vector<KindCase> cases = {
        {"gold", Config::SAVE_GOLD_KEY, LoadWallet},
        {"diamonds", Config::SAVE_CASH_KEY, LoadWallet},
        {"towns", Config::SAVE_TOWN_MANAGER_KEY, LoadTowns},
        {"attendance", Config::SAVE_ATTENDANCE_MANAGER_KEY, LoadAttendance},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.name);
        TownFixture tables;
        Store().SetInt(c.key, 4200);
        ASSERT_TRUE(Store().Commit());
        c.load();
        ASSERT_TRUE(Store().Commit());
        EXPECT_EQ(SetAsideCount(Store().committedSetAside(), c.key, "4200"), 1u);
    }

    TableFixture tables;
    // 2.5 is exact in binary, so its text is precisely 2.5 and the comparison below does not
    // depend on rounding.
    Store().SetFloat(Config::SAVE_STARGEM_KEY, 2.5f);
    Store().SetString(Config::SAVE_GOLD_KEY, "7");
    LoadWallet();
    EXPECT_EQ(Wealth::Instance()->StarGem(), 0);
    // The gold entry is proper text and loads as 7, so a bad star gem entry does not stop the
    // others in the same call.
    EXPECT_EQ(Wealth::Instance()->Gold(), 7);
    EXPECT_EQ(SetAsideCount(Store().setAsideEntries(), Config::SAVE_STARGEM_KEY, "2.5"), 1u);
}

TEST(SavedEntry, AnUnreadableEntryIsKeptAsItIsAndSettingItAsideWritesNoEntry) {
    TownFixture tables;
    const std::string cut = R"([{"isPurchase":1,"ID":1)";
    Store().SetString(Config::SAVE_TOWN_MANAGER_KEY, cut);
    ASSERT_TRUE(Store().Commit());
    // Taken after the set-up commit, so the check below counts only the commit that follows the
    // load.
    const int commits = Store().commitCount();

    LoadTowns();
    // A set-aside copy is not a pending change to an entry. The commit below still goes through
    // and raises the count by one, but it names no key, as only the copy is written.
    EXPECT_EQ(Store().pendingChanges(), 0u);
    ASSERT_TRUE(Store().Commit());
    EXPECT_EQ(Store().commitCount(), commits + 1);
    EXPECT_TRUE(Store().lastCommitKeys().empty());
    EXPECT_EQ(Store().GetString(Config::SAVE_TOWN_MANAGER_KEY), cut);
    EXPECT_EQ(SetAsideCount(Store().committedSetAside(), Config::SAVE_TOWN_MANAGER_KEY, cut), 1u);
}

TEST(SavedEntry, APartlyReadableEntryKeepsItsReadableRecordsAndLandsAsideWithTheRewrite) {
    StockFixture tables;
    // Material 1 is sound, 99 has no row in the stock tables, and 2 has a row but text where its
    // number belongs.
    const std::string saved = R"([{"ID":1,"Value":4},{"ID":99,"Value":2},{"ID":2,"Value":"lots"}])";
    Store().SetString(Config::SAVE_MATERIAL_MANAGER_KEY, saved);
    ASSERT_TRUE(Store().Commit());

    LoadMaterials();
    EXPECT_EQ(MaterialManager::Instance()->GetValue(1), 4);
    // The unreadable stock reads as 0, while material 1 keeps its 4: damage in one record does not
    // spread to its neighbours.
    EXPECT_EQ(MaterialManager::Instance()->GetValue(2), 0);
    // The rewrite drops material 99 and the unreadable stock; the old text goes aside in the same commit.
    MaterialManager::Instance()->Add(1, 1);
    ASSERT_TRUE(Store().Commit());
    // The list holds the material entry alone. The set-aside copy travels in the same commit
    // without showing up as a key of its own.
    EXPECT_EQ(Store().lastCommitKeys(),
              (std::vector<std::string>{std::string(Config::SAVE_MATERIAL_MANAGER_KEY)}));
    EXPECT_EQ(SetAsideCount(Store().committedSetAside(), Config::SAVE_MATERIAL_MANAGER_KEY, saved), 1u);
    EXPECT_NE(Store().GetString(Config::SAVE_MATERIAL_MANAGER_KEY), saved);
}

// A negative count is a well-formed number, yet it is treated like damage: the value becomes 0, an
// error names the key and the old text is set aside.
TEST(SavedEntry, CountsBelowZeroReadZeroWithALogLine) {
    struct ClampCase {
        const char* name;
        Tables tables;
        std::string_view key;
        std::string text;
        std::function<void()> load;
        // Runs after the load and fetches the object anew, since it does not exist yet when the
        // table of cases is built.
        std::function<int32_t()> read;
    };
    // The booster days sit in the JSON nested in TownBuff, so that case shows the limit applies at
    // the inner level too. Booster 11 is the one found under BusinessIncrease.
    const std::vector<ClampCase> cases = {
        {"business days", Tables::Towns, Config::SAVE_TOWN_MANAGER_KEY, R"([{"ID":1,"BusinessDays":-4}])",
         LoadTowns, [] { return TownManager::Instance()->Get(1)->BusinessDays(); }},
        {"booster days", Tables::Towns, Config::SAVE_TOWN_MANAGER_KEY,
         R"([{"ID":1,"TownBuff":"[{\"ID\":11,\"Day\":-2}]"}])", LoadTowns,
         [] { return TownManager::Instance()->Get(1)->GetTownBuff(SkillType::BusinessIncrease)->Day(); }},
        {"material stock", Tables::Stock, Config::SAVE_MATERIAL_MANAGER_KEY, R"([{"ID":1,"Value":-5}])",
         LoadMaterials, [] { return MaterialManager::Instance()->GetValue(1); }},
        {"basket stock", Tables::Stock, Config::SAVE_BASKET_MANAGER_KEY, R"([{"MaterialID":1,"Value":-3}])",
         LoadBaskets, [] { return BasketManager::Instance()->Get(1)->Value(); }},
        {"decoration stock", Tables::Stock, Config::SAVE_DECORATION_MANAGER_KEY,
         R"([{"DecorationID":2,"Value":-7,"Enchant":0}])", LoadDecorations,
         [] { return DecorationManager::Instance()->Get(2)->Value(); }},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<TableFixture> tables = MakeTables(c.tables);
        platform::Log::enabled(true);
        platform::Log::echo(false);
        platform::Log::ClearLines();
        Store().SetString(c.key, c.text);
        c.load();
        EXPECT_EQ(c.read(), 0);
        EXPECT_TRUE(platform::Log::Contains(c.key, platform::LogLevel::Error));
        EXPECT_EQ(SetAsideCount(Store().setAsideEntries(), c.key, c.text), 1u);
    }
}

namespace {

// What is written, and what should come back: saved goes into the entry, days is the count the
// town reports, and stage is the id of the stage it plays. Saved and days differ only where the
// count had to be lowered.
struct DayCase {
    int64_t saved;
    int32_t days;
    int32_t stage;
};

// Loads town 1 with `saved` business days and checks the count it reads and the stage it plays.
void ExpectDays(const DayCase& c) {
    SCOPED_TRACE(c.saved);
    Store().SetString(Config::SAVE_TOWN_MANAGER_KEY,
                      R"([{"isPurchase":1,"ID":1,"BusinessDays":)" + std::to_string(c.saved) + "}]");
    LoadTowns();
    const std::shared_ptr<Town> town = TownManager::Instance()->Get(1);
    EXPECT_EQ(town->BusinessDays(), c.days);
    const StageData* stage = town->GetStageData();
    ASSERT_NE(stage, nullptr);
    EXPECT_EQ(stage->id(), c.stage);
}

}  // namespace

TEST(SavedEntry, ADayCountPastTheContentsStagesGoesBackToTheLastStageItHas) {
    {
        // Town 1 plays scripted stages 1 to 10, but this content stops at stage 5.
        TownFixture tables;
        // The stage played is the day count plus 1, so 7 days ask for stage 8. That stage is
        // missing here, and the count drops to 4, which gives stage 5. The enclosing block ends
        // this fixture before the second one below is built.
        tables.Load<StageTable>("ID\tName_ENG\n1\ts1\n2\ts2\n3\ts3\n4\ts4\n5\ts5\n99\tboss\n");
        for (const DayCase& c : std::vector<DayCase>{
                 {2, 2, 3},  // a stage the content has: kept
                 {7, 4, 5},  // stage 8 is missing: back to stage 5
                 {9, 4, 5},  // the last scripted stage, 10, is missing too
             })
            ExpectDays(c);
        // The counts 7 and 9 were lowered and each left its own text aside. The count 2 was kept
        // and left none.
        EXPECT_EQ(Store().setAsideEntries().size(), 2u);
    }
    // With every stage: past the scripted ones the last repeats (day 13 is no boss day), and a count
    // whose stage id would wrap stops below it.
    TownFixture tables;
    // Day 12 asks for stage 13, past the ten scripted ones, so the count stays and stage 10
    // repeats. INT32_MAX plus 1 would overflow, so that count stops at INT32_MAX - 1, whose stage
    // id still fits.
    for (const DayCase& c : std::vector<DayCase>{{12, 12, 10}, {INT32_MAX, INT32_MAX - 1, 10}}) ExpectDays(c);
}

TEST(SavedEntry, ARefillNeverChargesForMoreThanTheBasketOrBowlHolds) {
    StockFixture tables;
    EnchantManager::Instance()->LoadDatas();
    MaterialManager::Instance()->LoadDatas();
    BasketManager::Instance()->LoadDatas();
    BasketManager& baskets = *BasketManager::Instance();
    const std::shared_ptr<Basket> basket = baskets.Get(1);
    // Fruit 1 holds 6 at its first level and costs 5 a unit; a stock below zero set by code must
    // not be charged as 6 + 4 units.
    basket->Value(-4);
    // The gap from -4 up to 6 is 10 units, but the charge covers at most the 6 the basket holds: 6
    // * 5 = 30, negative because it is gold spent. The price has to be asked before the refill,
    // which changes the stock it is worked out from.
    EXPECT_EQ(baskets.GetUseRefillGold(basket.get()), -30);
    EXPECT_EQ(baskets.Refill(basket.get(), true), -30);
    // The refill adds the 6 units paid for, -4 + 6 = 2, and does not fill the basket to the top.
    EXPECT_EQ(basket->Value(), 2);

    // The straw's bowl holds 20 at its first level and costs 2 a unit.
    DecorationManager::Instance()->LoadDatas();
    DecorationManager& decorations = *DecorationManager::Instance();
    const std::shared_ptr<Decoration> straw = decorations.Get(2);
    straw->Value(-5);
    // The same rule for the bowl: 20 units at 2 each make 40, not 25 units for 50, and the stock
    // ends at -5 + 20 = 15.
    EXPECT_EQ(decorations.GetUseRefillGold(straw.get()), -40);
    EXPECT_EQ(decorations.Refill(straw.get(), true), -40);
    EXPECT_EQ(straw->Value(), 15);
}

// Balances stop at the ends of the 64-bit range, unlike the record totals of RecordManager, which
// wrap around.
TEST(SavedEntry, TheWalletStopsAtTheSixtyFourBitEnds) {
    struct WalletCase {
        const char* name;
        int64_t start;
        std::function<void(Wealth&)> change;
        std::function<int64_t(const Wealth&)> read;
        int64_t expected;
    };
    constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
    constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
    // Each start lies so close to an end that the change would cross it: the maximum less 5, plus
    // 10, would be 5 too high. Paying a negative amount raises the balance, so the payment cases
    // run into the top end. The cast to void drops the payment's result, as only the balance is
    // checked.
    const std::vector<WalletCase> cases = {
        {"gold added to near the top", kMax - 5, [](Wealth& w) { w.AddGold(10); },
         [](const Wealth& w) { return w.Gold(); }, kMax},
        {"gold taken below the bottom", kMin + 5, [](Wealth& w) { w.AddGold(-10); },
         [](const Wealth& w) { return w.Gold(); }, kMin},
        {"diamonds added to near the top", kMax - 1, [](Wealth& w) { w.AddDiamond(2); },
         [](const Wealth& w) { return w.Diamond(); }, kMax},
        {"star gems taken below the bottom", kMin + 1, [](Wealth& w) { w.AddStarGem(-2); },
         [](const Wealth& w) { return w.StarGem(); }, kMin},
        {"a negative gold payment at the top", kMax - 1, [](Wealth& w) { (void)w.UseGold(-5); },
         [](const Wealth& w) { return w.Gold(); }, kMax},
        {"a negative star gem payment at the top", kMax, [](Wealth& w) { (void)w.UseStarGem(-1); },
         [](const Wealth& w) { return w.StarGem(); }, kMax},
    };
    for (const WalletCase& c : cases) {
        SCOPED_TRACE(c.name);
        TableFixture tables;
        // The wallet is a singleton, so without a reset a round would begin with what the last one
        // left. All three balances then get the same start, which lets one table serve every
        // currency.
        Wealth::ResetForTest();
        Wealth& wallet = *Wealth::Instance();
        wallet.Gold(c.start);
        wallet.Diamond(c.start);
        wallet.StarGem(c.start);
        c.change(wallet);
        EXPECT_EQ(c.read(wallet), c.expected);
    }
    // Keeps the extreme balances of the last case from reaching tests that run later in the same
    // process.
    Wealth::ResetForTest();
}
