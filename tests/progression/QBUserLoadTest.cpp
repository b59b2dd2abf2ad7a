/*
 * Covers the two stages of start-up: LoadStaticDatas fills the content tables and the language
 * map, then LoadDatas reads the player's saved state, which depends on those rows. The static
 * stage is all or nothing, so a bad or missing table must leave the loaded flag false. Tests of
 * the saved stage compare the listed entries as text before and after a load. Both stages work on
 * process-wide state, which is why the fixture unloads around each test.
 */
#include "progression/QBUser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Config.h"
#include "foundation/TableError.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"
#include "progression/EnchantManager.h"
#include "progression/MaterialManager.h"
#include "progression/SavedEntryKeys.h"
#include "progression/ShiftHooks.h"
#include "progression/Wealth.h"
#include "progression/tables/CouponTable.h"
#include "progression/tables/GuestTable.h"
#include "progression/tables/MaterialTable.h"
#include "progression/tables/StageTable.h"
#include "services/ConfigTable.h"
#include "services/LangPack.h"

using namespace Tollbrook;

namespace {

// Turns an unset variable into an empty string, since building a std::string from a null pointer
// is undefined. Callers assert that the result is not empty before they copy from it.
std::string Env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// Row counts of a few tables across the load order: the first, ones in the middle and the last.
struct Counts {
    // The zero defaults make Counts{} mean that none of these tables holds a row.
    size_t materials = 0, stages = 0, guests = 0, coupons = 0;
    bool operator==(const Counts&) const = default;
};
Counts Now() {
    return {MaterialTable::Datas().size(), StageTable::Datas().size(), GuestTable::Datas().size(),
            CouponTable::Datas().size()};
}

// The saved progress: each listed entry that is set, with its text.
std::vector<std::pair<std::string, std::string>> Snapshot(platform::SettingsStore& s) {
    std::vector<std::pair<std::string, std::string>> out;
    // Follows the order of kSavedEntryKeys, so two snapshots compare equal whatever order the
    // entries were written in. An unset entry is left out, which keeps it distinct from one set to
    // empty text.
    for (std::string_view key : kSavedEntryKeys)
        if (s.HasKey(key)) out.emplace_back(std::string(key), s.GetString(key, ""));
    return out;
}

// The tables and the language map are process-wide; each test starts and ends without them.
class QBUserLoad : public ::testing::Test {
protected:
    QBUserLoad() { Unload(); }
    // Locals of the test body, the application among them, are already destroyed when this runs.
    ~QBUserLoad() override { Unload(); }
    static void Unload() {
        QBUser::UnloadStaticDatasForTest();
        LangPack::Reset();
        // Also drops hooks that capture a test's locals, such as the tutorial counter further
        // down.
        ShiftHooks::ResetForTest();
    }
};

}  // namespace

TEST_F(QBUserLoad, TheSampleContentLoadsOnceAndASecondCallKeepsTheRows) {
    platform::TestApplication t;
    QBUser::LoadStaticDatas();
    ASSERT_TRUE(QBUser::isLoadedStaticDatas());
    EXPECT_FALSE(LangPack::dictionary().empty());
    const Counts first = Now();
    EXPECT_GT(first.materials, 0u);
    EXPECT_GT(first.stages, 0u);
    EXPECT_GT(first.guests, 0u);
    EXPECT_GT(first.coupons, 0u);
    EXPECT_TRUE(ConfigTable::StageQuestRewards().has_value());

    // A reload that appended its rows would double the counts here.
    QBUser::LoadStaticDatas();
    EXPECT_EQ(Now(), first);
}

TEST_F(QBUserLoad, AMissingLanguageTableStopsTheLoadNamingIt) {
    const std::filesystem::path sample = Env("KW_CONTENT_ROOT");
    ASSERT_FALSE(sample.empty());
    // Works on a copy so the sample stays intact. The folder is declared before the application
    // and therefore outlives it.
    platform::TempFolder root;
    std::filesystem::copy(sample, root.path(), std::filesystem::copy_options::recursive);
    std::filesystem::remove(root.path() / "Langs.txt");
    platform::TestApplication t(platform::TestOptions{root.path()});
    try {
        QBUser::LoadStaticDatas();
        FAIL() << "loaded without its language table";
    } catch (const TableError& e) {
        EXPECT_EQ(e.table(), "Langs");
    }
    EXPECT_FALSE(QBUser::isLoadedStaticDatas());
}

TEST_F(QBUserLoad, ABrokenTableLeavesEveryTableEmptyAndTheNextLoadIsWhole) {
    const std::filesystem::path sample = Env("KW_CONTENT_ROOT");
    ASSERT_FALSE(sample.empty());
    const platform::TempFolder folder("kettlewood-load-order");
    const std::filesystem::path& root = folder.path();
    std::filesystem::copy(sample, root, std::filesystem::copy_options::recursive);
    const std::filesystem::path guests = root / "Guests.txt";
    // Keeps the original bytes to repair the same file later. The inner scope closes the stream
    // before the file is opened for appending, and binary mode leaves line ends as they were.
    std::string good;
    {
        std::ifstream in(guests, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        good = ss.str();
    }
    // A row with one field too many, in a table loaded after the materials.
    std::ofstream(guests, std::ios::binary | std::ios::app) << "999\textra\n";

    {
        // The scope ends this application before the next one is started over the repaired folder.
        platform::TestApplication t(platform::TestOptions{root});
        EXPECT_THROW(QBUser::LoadStaticDatas(), TableError);
        EXPECT_FALSE(QBUser::isLoadedStaticDatas());
        // The materials had been read before the guests failed, so a zero count for them shows
        // that earlier tables are emptied too, as is the quest reward setting checked next.
        EXPECT_EQ(Now(), Counts{});
        EXPECT_FALSE(ConfigTable::StageQuestRewards().has_value());
    }

    std::ofstream(guests, std::ios::binary | std::ios::trunc) << good;
    platform::TestApplication t(platform::TestOptions{root});
    QBUser::LoadStaticDatas();
    EXPECT_TRUE(QBUser::isLoadedStaticDatas());
    const Counts whole = Now();
    // Needed before the comparison load: with the tables still loaded, LoadStaticDatas would keep
    // the present rows, and the counts would match without proving anything.
    QBUser::UnloadStaticDatasForTest();
    {
        platform::TestApplication fresh(platform::TestOptions{sample});
        QBUser::LoadStaticDatas();
        EXPECT_EQ(whole, Now()) << "rows doubled or missing after the failed attempt";
    }
}

TEST_F(QBUserLoad, AFirstStartRunsEveryStepOnceAndWritesTheManagersThatStoreTheirDefaults) {
    platform::TestApplication t;
    QBUser::LoadStaticDatas();
    int tutorialLoads = 0;
    // Has to be set before LoadDatas, which is what calls it.
    ShiftHooks::hooks().TutorialManager.LoadDatas = [&] { ++tutorialLoads; };
    QBUser::LoadDatas();
    t.Step();
    EXPECT_EQ(tutorialLoads, 1);
    std::vector<std::string> written;
    // The names come out in kSavedEntryKeys order, not in the order of writing, so this checks
    // which entries exist and not when each was written.
    for (const auto& [key, value] : Snapshot(t.settings())) written.push_back(key);
    EXPECT_EQ(written,
              (std::vector<std::string>{
                  "SAVE_MATERIAL_MANAGER_KEY", "SAVE_DECORATION_MANAGER_KEY", "SAVE_ENCHANT_MANAGER_KEY",
                  "SAVE_TOWN_MANAGER_KEY", "SAVE_VIP_MANAGER_KEY", "SAVE_VIP_MANAGER_SECOND_KEY",
                  "SAVE_QUEST_MANAGER_KEY", "SAVE_TOWN_RECORD_MANAGER_KEY", "SAVE_FARM_MANAGER_KEY"}));
}

TEST_F(QBUserLoad, ASavedStateLoadsBackWholeWithoutAWrite) {
    platform::TestApplication t;
    QBUser::LoadStaticDatas();
    QBUser::LoadDatas();
    const int32_t fruit = MaterialTable::Datas().front()->id();
    const int32_t upgrade = EnchantManager::Instance()->Dict().front().first;
    MaterialManager::Instance()->Add(fruit, 7);
    // Raises all three currencies so that the upgrade below is not refused for lack of funds.
    Wealth::Instance()->AddGold(1'000'000);
    Wealth::Instance()->AddDiamond(1'000);
    Wealth::Instance()->AddStarGem(1'000);
    ASSERT_TRUE(EnchantManager::Instance()->Get(upgrade)->OnEnchant());
    t.Step();
    const auto saved = Snapshot(t.settings());
    // Read after the upgrade, so whatever it cost in gold is already taken off.
    const int64_t gold = Wealth::Instance()->Gold();

    // Later changes, then the saved entries written back verbatim (as the server load does): the next
    // lobby entry reads the whole state again.
    Wealth::Instance()->AddGold(5);
    ASSERT_TRUE(MaterialManager::Instance()->Use(fruit, 7));
    for (const auto& [key, value] : saved) t.settings().SetString(key, value);
    t.Step();
    QBUser::LoadStaticDatas();
    QBUser::LoadDatas();
    t.Step();
    // Matching text in each listed entry shows that the load did not replace any with different
    // content.
    EXPECT_EQ(Snapshot(t.settings()), saved);
    // A whole state reads whole: nothing of it is taken for damaged.
    EXPECT_TRUE(t.settings().setAsideEntries().empty());
    EXPECT_EQ(Wealth::Instance()->Gold(), gold);
    EXPECT_EQ(MaterialManager::Instance()->GetValue(fruit), 7);
    EXPECT_EQ(EnchantManager::Instance()->Get(upgrade)->Enchant(), 1);
}
