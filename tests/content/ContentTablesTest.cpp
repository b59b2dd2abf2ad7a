/*
 * Runs the sample content through the game's table loading, first as it stands and then as a
 * copied folder with one fault at a time. ContentTables reads the tables into memory before each
 * test, and its tests hold those rows against the raw text, the language table, skeletons, clips
 * and atlas sprites. BrokenContent edits one table file on disk, loads everything through QBUser,
 * writes the good text back and only then judges the error. Loaded tables and the language pack
 * are process-wide, so they are unloaded and reset around these loads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/DataTable.h"
#include "foundation/JSONObject.h"
#include "foundation/TableError.h"
#include "platform/anim/SkeletonData.h"
#include "platform/audio/AudioClip.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIAtlasCache.h"
#include "progression/QBUser.h"
#include "progression/tables/ContentCheck.h"
#include "progression/tables/CouponTable.h"
#include "progression/tables/MaterialTable.h"
#include "progression/tables/StageTable.h"
#include "services/LangPack.h"

// Reads the shipped content the way the game does (table text to row documents). The content rules the
// game relies on live in the game's own check (ContentCheck, run by the start-up load): the sample must
// pass it, and broken copies of the sample must fail it naming the cell to fix. What the check does not
// cover, the resources the tables name and the language table, is checked here.
namespace Tollbrook {
namespace {

namespace fs = std::filesystem;

// The order in which the game loads its tables.
const std::vector<std::string> kLoadOrder(std::begin(ContentCheck::kTables), std::end(ContentCheck::kTables));

// Tables the game loads with the encryption flag off; it has no effect on plain text either way.
bool LoadsUnencrypted(std::string_view table) {
    return table == "Recipes" || table == "RewardPools";
}

// Stands in for a game table: the base class reads and converts the file and hands the rows to
// InsertData, which keeps them unparsed so tests can look at any column by name.
class RowCollector : public DataTable {
public:
    void InsertData(const std::vector<JSONObject>& datas) override {
        // Appends instead of replacing, so rows handed over in several calls would all be kept in
        // file order.
        rows.insert(rows.end(), datas.begin(), datas.end());
    }
    std::vector<JSONObject> rows;
};

using Rows = std::vector<JSONObject>;

// A cell as text whatever its kind (numbers as their decimal text).
std::string Text(const JSONObject& row, std::string_view column) {
    // A cell without a value reads as empty text, so a caller cannot tell an absent column from an
    // empty cell.
    return row.GetString(column).value_or(std::string());
}

// Splits a text cell at every one of `separators`, keeping empty items.
std::vector<std::string> Split(const std::string& text, std::string_view separators) {
    // Starting with one empty item means the result is never empty: "" gives one empty item, and
    // "a/b/" split at "/" gives "a", "b" and "".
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

std::string ReadFile(const fs::path& path) {
    // Binary mode keeps the line ends as they are, so text written back after a case restores the
    // same bytes. A file that cannot be opened reads as empty text.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Holds the rows of the whole load order, read again for each test, so no test sees another's
// changes.
class ContentTables : public ::testing::Test {
protected:
    void SetUp() override {
        for (const std::string& name : kLoadOrder) {
            SCOPED_TRACE(name);
            RowCollector collector;
            try {
                collector.LoadLocalFile(name, !LoadsUnencrypted(name));
            } catch (const std::exception& e) {
                // A fatal failure in SetUp keeps the test body from running, so the bodies can
                // count on all tables being present and filled.
                FAIL() << e.what();
            }
            ASSERT_FALSE(collector.rows.empty()) << "the table has no rows";
            m_tables[name] = collector.rows;
        }
    }

    // at() throws on a name outside the load order, where operator[] would add an empty table and
    // let a loop over its rows pass without checking anything.
    const Rows& Table(const std::string& name) const { return m_tables.at(name); }

    // As a member it is constructed before SetUp runs, so the application is in place when the
    // tables are read.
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
        // Counting line feeds counts lines only because the text ends with one and has no blank
        // lines, as checked above. One of those lines is the header: a header and two rows make
        // three feeds and two documents.
        const auto lines = static_cast<size_t>(std::count(text->begin(), text->end(), '\n'));
        EXPECT_EQ(Table(name).size(), lines - 1);
    }
}

TEST_F(ContentTables, TheSampleContentPassesTheGameChecksAtStartUp) {
    // Unloading first makes the call below do a real load, not find tables an earlier test left
    // behind.
    QBUser::UnloadStaticDatasForTest();
    LangPack::Reset();
    try {
        QBUser::LoadStaticDatas();
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    EXPECT_TRUE(QBUser::isLoadedStaticDatas());
    // Leaves nothing loaded for the tests that follow in the same process.
    QBUser::UnloadStaticDatasForTest();
    LangPack::Reset();

    // The same check over rows read table by table, as a second route to the same verdict.
    ContentCheck check;
    for (const std::string& name : kLoadOrder) {
        std::vector<int> lines(Table(name).size());
        for (size_t i = 0; i < lines.size(); ++i) lines[i] = static_cast<int>(i) + 2;
        EXPECT_NO_THROW(check.OnRows(name, Table(name), lines)) << name;
    }
    // OnRows has seen one table at a time; Finish comes after the last of them, when references
    // between tables can be settled.
    EXPECT_NO_THROW(check.Finish());
    // As many ids as rows shows that the check took in the whole table.
    EXPECT_EQ(check.IdsOf("Stages").size(), Table("Stages").size());
}

// A copy of the sample content in which one case at a time changes a cell, renames a column or removes
// a table; every case is put back before the next.
class BrokenContent : public ::testing::Test {
protected:
    // The copy is made once and shared by all tests of the suite, so a test that edits a file has
    // to restore it before it can stop on a failed assertion.
    static void SetUpTestSuite() {
        const char* sample = std::getenv("KW_CONTENT_ROOT");
        ASSERT_NE(sample, nullptr) << "KW_CONTENT_ROOT names the sample content";
        s_folder = std::make_unique<platform::TempFolder>("kettlewood-broken-content");
        s_root = s_folder->path();
        fs::copy(sample, s_root, fs::copy_options::recursive);
    }
    static void TearDownTestSuite() { s_folder.reset(); }
    void TearDown() override {
        // Runs after a failed test as well, so tables loaded from the copy do not reach the next
        // test.
        QBUser::UnloadStaticDatasForTest();
        LangPack::Reset();
    }

    static fs::path TablePath(std::string_view table) { return s_root / (std::string(table) + ".txt"); }

public:
    // The line (1-based) of the row with `id`, and the text with that row's `column` set to `cell`; with
    // an id of "header", the column is renamed to `cell` and the line is the first row's.
    static std::pair<int, std::string> Edit(const std::string& text, std::string_view id,
                                            std::string_view column, std::string_view cell) {
        // The closing line feed yields a last, empty item here, and joining the lines again puts
        // that feed back, so the rest of the text stays unchanged.
        std::vector<std::string> lines = Split(text, "\n");
        const std::vector<std::string> header = Split(lines[0], "\t");
        const auto at = static_cast<size_t>(std::find(header.begin(), header.end(), column) - header.begin());
        EXPECT_LT(at, header.size()) << column;
        // Index 0 is the header, so it can also mean "not found yet": rows are searched from 1,
        // and the loop stops at the first match because the target is no longer 0.
        size_t target = 0;
        if (id != "header") {
            for (size_t i = 1; i < lines.size() && target == 0; ++i)
                if (Split(lines[i], "\t")[0] == id) target = i;
            EXPECT_NE(target, 0u) << "no row " << id;
        }
        std::vector<std::string> fields = Split(lines[target], "\t");
        fields[at] = std::string(cell);
        std::string joined;
        // The separator goes before every field but the first, so the edited row keeps its number
        // of columns, including empty ones.
        for (size_t i = 0; i < fields.size(); ++i) joined += (i ? "\t" : "") + fields[i];
        lines[target] = joined;
        std::string out;
        for (size_t i = 0; i < lines.size(); ++i) out += (i ? "\n" : "") + lines[i];
        return {static_cast<int>(target == 0 ? 2 : target + 1), out};
    }

protected:
    // Loads the copy as the game starts and returns the error, or nullopt when the load passed.
    static std::optional<TableError> Load() {
        // Lives only for this call and points the content root at the copy, so what is loaded is
        // the edited files and not the original sample.
        platform::TestApplication app(platform::TestOptions{s_root});
        QBUser::UnloadStaticDatasForTest();
        LangPack::Reset();
        // Only TableError counts as an expected refusal; an exception of another type passes
        // through and fails the test.
        try {
            QBUser::LoadStaticDatas();
        } catch (const TableError& e) {
            // All or nothing, also when the fault is only found once every table is in.
            EXPECT_FALSE(QBUser::isLoadedStaticDatas());
            EXPECT_TRUE(MaterialTable::Datas().empty());
            EXPECT_TRUE(StageTable::Datas().empty());
            EXPECT_TRUE(CouponTable::Datas().empty());
            // Returned by value, so the table, line, column and reason can be read after the
            // application is gone.
            return e;
        }
        return std::nullopt;
    }

    static inline std::unique_ptr<platform::TempFolder> s_folder;
    // Kept apart from the folder object so that TablePath and Load can use the path directly.
    static inline fs::path s_root;
};

TEST_F(BrokenContent, EveryBrokenCellStopsTheLoadNamingTableLineAndColumn) {
    struct Case {
        const char* name;
        const char* table;
        const char* id;
        const char* column;
        const char* cell;
        // A prefix is enough where the full message goes on to list more, such as the form a
        // colour should have.
        const char* reason;  // the start of the reason
    };
    // Some cells are chosen so that a single rule catches them. The rates 1.5/-0.5 add up to 1, so
    // only the range rule can refuse them, while 0.5/0.4 are both in range but make 0.9. An
    // upgrade id of 0 is looked up like any other and is not taken to mean "none".
    const std::vector<Case> cases = {
        {"delay that is no number", "Stages", "1", "GuestDelaySec", "soon",
         "\"soon\" is not a whole number."},
        {"count with a fraction", "Stages", "2", "QuestGuestCount", "2.5", "\"2.5\" is not a whole number."},
        {"negative guest count", "Stages", "1", "QuestGuestCount", "-1", "-1 is below the least allowed, 0."},
        {"negative guest delay", "Stages", "3", "GuestDelaySec", "-4", "-4 is below the least allowed, 0."},
        {"day clock that never runs", "Stages", "1", "StageGameTimeRate", "0", "0 must be above 0."},
        {"negative patience", "Stages", "1", "BaseWaitOrderSec", "-30", "-30 must be above 0."},
        {"crop that never grows", "Crops", "1", "GrowTimeSec", "0", "0 is below the least allowed, 1."},
        {"a rate above one", "Recipes", "1001", "DrinkRates", "1.5/-0.5",
         "1.5 is above the most allowed, 1."},
        {"list item that is no number", "Recipes", "1001", "DrinkIDs", "1/two", "Item \"two\" of \"1/two\""},
        {"rates that do not add up", "Recipes", "1001", "DrinkRates", "0.5/0.4", "The weights \"0.5/0.4\""},
        {"rates one short", "Recipes", "1001", "DrinkRates", "1",
         "Holds 1 entries where \"DrinkIDs\" holds 2."},
        {"repeated id", "Stages", "2", "ID", "1", "Id 1 repeats; line 2 has it first."},
        {"id that is no number", "Guests", "2", "ID", "B2", "\"B2\" is not a whole number."},
        {"name that is no member", "Tutorials", "101", "TutorialType", "Dance",
         "\"Dance\" is not one of the names this column takes."},
        {"list item that is no member", "EnchantEntitys", "1101", "EnchantWealthTypes", "Gold|Gold|Gems|Gold",
         "Item \"Gems\" of \"Gold|Gold|Gems|Gold\""},
        {"colour that is no colour", "Drinks", "1", "ColorTop", "red", "\"red\" is not a colour"},
        {"stage naming a missing recipe", "Stages", "1", "NormalGuestRecipeID", "999999",
         "Id 999999 names no row of \"Recipes\"."},
        {"recipe naming a missing drink", "Recipes", "1001", "DrinkIDs", "1/999",
         "Id 999 names no row of \"Drinks\"."},
        {"recipe naming a missing cup", "Recipes", "1001", "CupIDs", "77", "Id 77 names no row of \"Cups\"."},
        {"order step naming a missing recipe", "Tutorials", "101", "RecipeID", "4242",
         "Id 4242 names no row of \"Recipes\"."},
        {"town naming a missing stage", "Towns", "1", "RandomBossStageID", "31337",
         "Id 31337 names no row of \"Stages\"."},
        {"achievement naming a missing town", "Achievements", "4", "TargetID", "99",
         "Id 99 names no row of \"Towns\"."},
        {"guest without its model", "Guests", "1", "Model", "no_such_model",
         "Guest model \"no_such_model\" has no skeleton resource"},
        {"fruit without its mix-time upgrade", "Materials", "1", "EnchantIdMixTime", "0",
         "Id 0 names no row of \"EnchantEntitys\"."},
        {"column renamed", "Stages", "header", "GuestDelaySec", "GuestDelay", "The column is missing."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string good = ReadFile(TablePath(c.table));
        // Edit also tells the line the fault must be reported on, so the cases need not carry line
        // numbers.
        const auto [line, broken] = Edit(good, c.id, c.column, c.cell);
        std::ofstream(TablePath(c.table), std::ios::binary | std::ios::trunc) << broken;
        const std::optional<TableError> error = Load();
        // Restored before the assertion: ASSERT_TRUE leaves the test at once, and a broken file
        // left behind would spoil the other tests of the suite.
        std::ofstream(TablePath(c.table), std::ios::binary | std::ios::trunc) << good;
        ASSERT_TRUE(error.has_value()) << "the broken content loaded";
        EXPECT_EQ(error->table(), c.table) << error->what();
        EXPECT_EQ(error->line(), line) << error->what();
        // For the renamed column this is the old name, the one the game looks for and no longer
        // finds.
        EXPECT_EQ(error->column(), c.column) << error->what();
        EXPECT_EQ(error->reason().rfind(c.reason, 0), 0u) << error->what();
    }
    // Every case was put back: the copy loads again.
    const std::optional<TableError> error = Load();
    EXPECT_FALSE(error.has_value()) << error->what();
}

TEST_F(BrokenContent, TheMessageNamesTableLineAndColumn) {
    const std::string good = ReadFile(TablePath("Stages"));
    std::ofstream(TablePath("Stages"), std::ios::binary | std::ios::trunc)
        << Edit(good, "3", "BaseWaitOrderSec", "0").second;
    const std::optional<TableError> error = Load();
    std::ofstream(TablePath("Stages"), std::ios::binary | std::ios::trunc) << good;
    ASSERT_TRUE(error.has_value());
    // Compares the whole message, reason first and place after it, where the cases above look at
    // its parts one by one.
    EXPECT_STREQ(error->what(), "0 must be above 0. (table \"Stages\", line 4, column \"BaseWaitOrderSec\")");
}

// Reward pool 1 holding two rewards of the given kinds and ids.
std::string TwoRewards(const std::string& text, const char* types, const char* ids) {
    // The four columns are parallel lists with one entry per reward, so all are changed together.
    // Changing just the kinds would leave lists of unequal length, and that would be the fault
    // found. Each call works on the text the previous one returned.
    std::string out = BrokenContent::Edit(text, "1", "RewardTypes", types).second;
    out = BrokenContent::Edit(out, "1", "RewardIDs", ids).second;
    out = BrokenContent::Edit(out, "1", "MinRewardValues", "500/1").second;
    return BrokenContent::Edit(out, "1", "RewardValues", "500/1").second;
}

// Only the entries whose kind names a table are looked up there: gold has no row to name.
TEST_F(BrokenContent, EachEntryIsLookedUpInTheTableItsOwnKindNames) {
    const std::string good = ReadFile(TablePath("RewardPools"));
    std::ofstream(TablePath("RewardPools"), std::ios::binary | std::ios::trunc)
        << TwoRewards(good, "Gold/Material", "999/1");
    // Id 999 belongs to the gold entry and must be passed over, while the 1 beside it is looked up
    // among the materials and found, so the load passes. The reverse case, with 999 on the
    // material, is in the table-wide test below.
    const std::optional<TableError> error = Load();
    std::ofstream(TablePath("RewardPools"), std::ios::binary | std::ios::trunc) << good;
    EXPECT_FALSE(error.has_value()) << error->what();
}

// Faults of a whole table: no line, or the line of the row that breaks the rule.
TEST_F(BrokenContent, TableWideRulesNameTheTable) {
    struct Case {
        const char* name;
        const char* table;
        // An empty function stands for removing the table file altogether.
        std::function<std::string(const std::string&)> change;
        const char* reason;
        // 0 when the fault belongs to no single row, as with a missing file or a missing id.
        int line;
        const char* column;
    };
    const std::vector<Case> cases = {
        {"missing table", "Coupons", nullptr, "Table is missing or unreadable.", 0, ""},
        {"row the game names by id", "Shops",
         [](const std::string& t) { return Edit(t, "20000", "ID", "20001").second; },
         "Row 20000, which the game names, is missing.", 0, "ID"},
        {"second row of the one-row table", "Config",
         [](const std::string& t) { return t + Split(t, "\n")[1] + "\n"; },
         "Only the first row of this one-row table is read.", 3, ""},
        {"two default towns", "Towns",
         [](const std::string& t) {
             // Town 2 also gets the price 0, and the fault reported is the number of open towns.
             return Edit(Edit(t, "2", "LockType", "Default").second, "2", "Prices", "0").second;
         },
         "Exactly one row must be open from the start; 2 are.", 0, "LockType"},
        {"reward naming a missing material", "RewardPools",
         [](const std::string& t) { return TwoRewards(t, "Gold/Material", "0/999"); },
         "Id 999 names no row of \"Materials\".", 2, "RewardIDs"},
        {"repeated column name", "Guests",
         [](const std::string& t) { return Edit(t, "header", "Skin", "Model").second; },
         "Column name repeats in the header.", 1, "Model"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string good = ReadFile(TablePath(c.table));
        if (c.change) {
            std::ofstream(TablePath(c.table), std::ios::binary | std::ios::trunc) << c.change(good);
        } else {
            fs::remove(TablePath(c.table));
        }
        const std::optional<TableError> error = Load();
        // Opening for output creates the file when it is not there, so the same line also brings
        // back a table that was removed.
        std::ofstream(TablePath(c.table), std::ios::binary | std::ios::trunc) << good;
        ASSERT_TRUE(error.has_value()) << "the broken content loaded";
        EXPECT_EQ(error->table(), c.table) << error->what();
        // Compared in full, unlike the cell cases, which look at the start of the reason.
        EXPECT_EQ(error->reason(), c.reason) << error->what();
        EXPECT_EQ(error->line(), c.line) << error->what();
        EXPECT_EQ(error->column(), c.column) << error->what();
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
    // Compared as sets, so the languages may stand in any column order.
    EXPECT_EQ(std::set<std::string>(header.begin(), header.end()),
              std::set<std::string>(expected.begin(), expected.end()));
    // Positions are looked up by name for the same reason; find gives the header's size when a
    // name is absent, which the two assertions below catch before the index is used.
    const auto eng = static_cast<size_t>(std::find(header.begin(), header.end(), "ENG") - header.begin());
    const auto key = static_cast<size_t>(std::find(header.begin(), header.end(), "Key") - header.begin());
    ASSERT_LT(eng, header.size());
    ASSERT_LT(key, header.size());
    std::set<std::string> keys;
    int rows = 0;
    while (std::getline(lines, line)) {
        ++rows;
        const std::vector<std::string> cells = Split(line, "\t");
        // Must stop the test, since a short row could put cells[key] out of range. Split keeps
        // empty items, so an empty text still counts as a cell and is reported by the check
        // further down.
        ASSERT_EQ(cells.size(), header.size()) << line;
        // insert tells through `second` whether the key was new; false means an earlier row
        // already has it.
        EXPECT_TRUE(keys.insert(cells[key]).second) << "key " << cells[key] << " repeats";
        EXPECT_FALSE(cells[key].empty());
        // Covers all languages, not just English: a text left blank in any column fails and is
        // named by its key.
        for (const std::string& cell : cells) EXPECT_FALSE(cell.empty()) << "key " << cells[key];
    }
    // Guards the loop above, which would pass without a single check on a table that has only its
    // header.
    EXPECT_GT(rows, 0);
    // Through the table conversion too, so the texts also read as table text.
    EXPECT_NO_THROW(DataTable::RowsOf("Langs", std::string_view(*text)));
}

TEST_F(ContentTables, LanguageTableHoldsTheKeysTheTablesName) {
    const std::optional<std::string> text = DataTable::ReadTableText("Langs", true);
    ASSERT_TRUE(text.has_value());
    // Keys are taken as the text before the first tab of each line, so this test relies on Key
    // being the first column. The header's own "Key" ends up in the set too, which matters only if
    // a crop used it as its name.
    std::set<std::string> keys;
    std::istringstream lines(*text);
    std::string line;
    while (std::getline(lines, line)) keys.insert(line.substr(0, line.find('\t')));
    for (const JSONObject& row : Table("Crops")) {
        // A seed name is a language key and not display text; the crop's id in the message leads
        // to the row to fix.
        EXPECT_TRUE(keys.contains(Text(row, "SeedName"))) << "crop " << Text(row, "ID");
    }
}

TEST_F(ContentTables, EveryGuestModelHasTheAnimationsTheShiftPlays) {
    const std::vector<std::string> animations = {"walk",  "order",     "idle",     "wait",
                                                 "angry", "angry_out", "wait_out", "happy_out"};
    for (const JSONObject& row : Table("Guests")) {
        SCOPED_TRACE("guest " + Text(row, "ID"));
        // The folder is named by the row's Model cell, so guests sharing a model load the same
        // resource path.
        const auto skeleton =
            platform::SkeletonData::Load("Guest/" + Text(row, "Model") + "/skeleton_SkeletonData");
        // Fatal, because the loop below reads through this pointer.
        ASSERT_NE(skeleton, nullptr);
        for (const std::string& name : animations) {
            const auto* info = skeleton->FindAnimation(name);
            ASSERT_NE(info, nullptr) << name;
        }
    }
}

TEST_F(ContentTables, EveryClipTheTablesNameHasALength) {
    // All paths are gathered first, from both tables and the fixed list, and then put through one
    // and the same check.
    std::vector<std::string> clips;
    for (const JSONObject& row : Table("Guests")) {
        // These must match the header letter for letter: a column that is not found reads as empty
        // and would leave the bare "effect/" to be loaded.
        for (const char* column : {"Sound_oder", "Sound_happy", "Sound_angry"})
            clips.push_back("effect/" + Text(row, column));
    }
    for (const JSONObject& row : Table("Towns")) clips.push_back("bgm/" + Text(row, "BGM"));
    // These clips have no table cell to name them, so they are listed by hand.
    for (const char* fixed :
         {"effect/btn_main", "effect/warning", "bgm/bgm_main", "bgm/bgm_farm", "bgm/title", "bgm/intro"}) {
        clips.push_back(fixed);
    }
    for (const std::string& clip : clips) {
        const auto loaded = platform::AudioClip::Load(clip);
        ASSERT_NE(loaded, nullptr) << clip;
        // Loading alone is not enough: a clip with length 0 is refused as well.
        EXPECT_GT(loaded->length(), 0.0f) << clip;
    }
}

TEST_F(ContentTables, EveryUISpriteTheTablesNameIsInTheCommonAtlas) {
    const platform::UIAtlas* atlas = platform::UIAtlasCache::current().Get("Common");
    ASSERT_NE(atlas, nullptr);
    // Pairs of a table and its picture column. Shops appears twice because its rows name both an
    // icon and a background.
    const std::vector<std::pair<std::string, std::string>> columns = {
        {"Shops", "IconFileName"},         {"Shops", "BgFileName"},     {"Vips", "IconFileName"},
        {"Guests", "CollectIconFileName"}, {"Decorations", "FileName"}, {"Crops", "CompleteFileName"},
        {"Towns", "TownFileName"}};
    for (const auto& [table, column] : columns) {
        for (const JSONObject& row : Table(table)) {
            const std::string sprite = Text(row, column);
            // An empty cell means the row has no picture of this kind, which is allowed; a name
            // that is given has to exist in the atlas.
            if (sprite.empty()) continue;
            EXPECT_NE(atlas->GetSprite(sprite), nullptr) << table << "." << column << " " << sprite;
        }
    }
}

}  // namespace
}  // namespace Tollbrook
