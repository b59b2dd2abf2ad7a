/*
 * Exercises the conversion of tab-separated table text into typed JSON rows, and the choice of
 * where a table's text comes from. Many tests write files into a temporary content root, open a
 * test application on it and load through small tables that collect what InsertData receives;
 * others call DataTable::RowsOf directly. Bad text raises TableError before a row is inserted. The
 * later fixture adds a delivered JSON copy in the cache folder, used only when a manifest entry of
 * the table type carries its MD5; otherwise the shipped text is read.
 */
#include "foundation/DataTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "foundation/Aes.h"
#include "foundation/CacheFolder.h"
#include "foundation/DataTableSingle.h"
#include "foundation/TableError.h"
#include "foundation/Util.h"
#include "foundation/VersionInfo.h"
#include "platform/base/Log.h"
#include "platform/base/TextUtil.h"
#include "platform/testing/TestApplication.h"

namespace Tollbrook {
namespace {

class RowTable : public DataTable {
public:
    void InsertData(const std::vector<JSONObject>& datas) override {
        rows.insert(rows.end(), datas.begin(), datas.end());
    }
    std::vector<JSONObject> rows;
};

// Keeps a list although one row is expected, so a second InsertData call would be noticed.
class SingleTable : public DataTableSingle {
public:
    void InsertData(const JSONObject& data) override { rows.push_back(data); }
    std::vector<JSONObject> rows;
};

class DataTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = std::filesystem::temp_directory_path() /
                 ("kw_datatable_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_root);
    }
    void TearDown() override {
        // The application was opened on m_root, so it is destroyed before its files are deleted.
        m_app.reset();
        std::filesystem::remove_all(m_root);
    }
    void Write(const std::string& name, const std::string& text) {
        // Binary mode keeps \n and \r\n as written on every platform. The temporary stream closes
        // at the end of the statement, so the file is complete before a load reads it.
        std::ofstream(m_root / (name + ".txt"), std::ios::binary) << text;
    }
    void Open() {
        m_app = std::make_unique<platform::TestApplication>(platform::TestOptions{.contentRoot = m_root});
    }
    // Loads `text` as the table "Rows" and returns its rows.
    std::vector<JSONObject> Load(const std::string& text) {
        Write("Rows", text);
        Open();
        RowTable table;
        table.LoadLocalFile("Rows", true);
        return table.rows;
    }

    std::filesystem::path m_root;
    std::unique_ptr<platform::TestApplication> m_app;
};

TEST_F(DataTableTest, RowsReachInsertDataInFileOrder) {
    const auto rows = Load("ID\tName\n1\tApple\n2\tPear\n");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].GetInt("ID"), 1);
    EXPECT_EQ(rows[0].GetString("Name"), "Apple");
    EXPECT_EQ(rows[1].GetInt("ID"), 2);
    EXPECT_EQ(rows[1].GetString("Name"), "Pear");
}

TEST_F(DataTableTest, FieldsAreTypedByTheThreeTests) {
    struct Case {
        const char* field;
        JSONValue expected;
    };
    // A field that resembles a literal but is not a valid one, such as True, +5 or .5, becomes an
    // empty JSONValue, neither text nor an error. 1e3, which has no decimal point, gives the
    // integer 0, whereas 1.5e3 gives 1500.0. Escapes are decoded in strings, and an unknown one
    // such as \q vanishes with its letter.
    const std::vector<Case> cases = {
        {"5", int64_t{5}},
        {"-5", int64_t{-5}},
        {" 12 ", int64_t{12}},
        {"007", int64_t{7}},
        {"5.0", 5.0},
        {"0.25", 0.25},
        {"1.5e3", 1500.0},
        {"1e3", int64_t{0}},
        {"3000000000", int64_t{3000000000}},  // too big for the integer test, fine for the single one
        {"true", true},
        {"false", false},
        {"True", JSONValue()},
        {"+5", JSONValue()},
        {".5", JSONValue()},
        {"Infinity", JSONValue()},
        {"abc", std::string("abc")},
        {"", std::string()},
        {"5 apples", std::string("5 apples")},
        {R"(say "hi")", std::string(R"(say "hi")")},
        {R"(a\"b)", std::string("a\"b")},
        {R"(line\nbreak)", std::string("line\nbreak")},
        {R"(\u0041\tB)", std::string("A\tB")},
        {R"(a\qb)", std::string("ab")},
        {R"(back\\slash)", std::string("back\\slash")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // The leading Key column keeps the line from being empty. Empty lines are dropped, so
        // without it the "" case would yield no row.
        const std::string text = std::string("Key\tValue\n1\t") + c.field + "\n";
        const std::optional<std::vector<JSONObject>> rows = DataTable::RowsOf("T", std::string_view(text));
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->size(), 1u);
        // Variant equality also compares the held type, so int64_t 5 and double 5.0 do not match.
        EXPECT_EQ((*rows)[0].Get("Value").value, c.expected.value);
    }
}

TEST_F(DataTableTest, LineShapesConvertAsTheFormatSays) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::vector<JSONValue>> rows;  // every column of every row
    };
    // Quotes stay in the value; they only keep a tab from splitting the field. A lone \r is not an
    // empty line: it counts as a row of one empty field, which fits a one-column table but is an
    // error with two columns.
    const std::vector<Case> cases = {
        {"carriage-return line ends", "A\tB\r\n1\tx\r\n2\ty\r\n", {{int64_t{1}, "x"}, {int64_t{2}, "y"}}},
        {"empty lines dropped", "\n\nA\tB\n\n1\tx\n\n", {{int64_t{1}, "x"}}},
        {"two tabs and a trailing tab", "A\tB\tC\nx\t\t\n", {{"x", "", ""}}},
        {"quoted field with a tab", "A\tB\n\"p\tq\"\tz\n", {{"\"p\tq\"", "z"}}},
        {"text after a closing quote is lost", "A\tB\n\"p\"junk\tz\n", {{"\"p\"", "z"}}},
        {"doubled quotes stay doubled", "A\n\"a\"\"b\"\n", {{"\"a\"\"b\""}}},
        {"one column with a blank carriage-return line", "A\n1\n\r\n2\n", {{int64_t{1}}, {""}, {int64_t{2}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<std::vector<JSONObject>> rows = DataTable::RowsOf("T", std::string_view(c.text));
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->size(), c.rows.size());
        for (size_t i = 0; i < c.rows.size(); ++i) {
            // Pairing by position relies on the map iterating in column order; the size check
            // below keeps j within the expected row.
            const JSONMapPtr& map = (*rows)[i].Data();
            ASSERT_EQ(map->size(), c.rows[i].size());
            size_t j = 0;
            for (const auto& [key, value] : *map) {
                EXPECT_EQ(value.value, c.rows[i][j].value) << "row " << i << " column " << key;
                ++j;
            }
        }
    }
}

// The rows, or the error's message, of one way of reading table text.
struct Outcome {
    // Unset rows with an empty error mean that the reader returned nothing, while a TableError
    // fills error instead.
    std::optional<std::vector<JSONObject>> rows;
    std::string error;
};

template <class Read>
Outcome ReadOutcome(Read read) {
    Outcome outcome;
    try {
        outcome.rows = read();
    } catch (const TableError& error) {
        outcome.error = error.what();
    }
    return outcome;
}

// Same keys in the same order and the same kind and value in every cell.
void ExpectSameOutcome(const Outcome& direct, const Outcome& json) {
    EXPECT_EQ(direct.error, json.error);
    ASSERT_EQ(direct.rows.has_value(), json.rows.has_value());
    if (!direct.rows) return;
    ASSERT_EQ(direct.rows->size(), json.rows->size());
    for (size_t i = 0; i < direct.rows->size(); ++i) {
        const JSONMap& a = *(*direct.rows)[i].Data();
        const JSONMap& b = *(*json.rows)[i].Data();
        ASSERT_EQ(a.size(), b.size()) << "row " << i;
        for (auto p = a.begin(), q = b.begin(); p != a.end(); ++p, ++q) {
            EXPECT_EQ(p->first, q->first) << "row " << i;
            EXPECT_EQ(p->second.value.index(), q->second.value.index())
                << "row " << i << " column " << p->first;
            const double* x = p->second.As<double>();
            const double* y = q->second.As<double>();
            // NaN never equals itself, so two NaN cells are accepted as the same before the
            // comparison below.
            if (x && y && std::isnan(*x) && std::isnan(*y)) continue;
            EXPECT_EQ(p->second.value, q->second.value) << "row " << i << " column " << p->first;
        }
    }
}

// RowsOf builds rows straight from the cells, RowsThroughJson by way of JSON text. Both have to
// agree on types, values, key order and the full error message, so a change to one has to be
// matched in the other.
TEST_F(DataTableTest, CellsReadStraightIntoRowsAsTheirJsonFormReadsBack) {
    const std::vector<std::string> texts = {
        "ID\tName\tRate\tOn\n1\tApple\t0.5\ttrue\n2\tPear\t1e3\tFalse\n",
        "A\tB\n-Infinity\tNaN\n99999999999999999999\t3000000000\n",
        "A\tB\n x \t 7 \n\v8\f\t-\n",
        "A\tB\nq\\\\\"r\tz\n",               // an escaped backslash lets the quote end the text early
        "A\tB\n\\\\\\\"\t\\ud83d\\ude00\n",  // an escaped backslash then an escaped quote; a surrogate pair
        "A\tB\n\\ud83d\t\\u12\n",
        "A\tB\n\"a\tb\"c\t\"\"\n",
        "A\r\tB\r\n1\r\t2\r\n",
        "A\tB\n1\t2\n3\t4,5\n",
        "A\tB\n1\t2\n3\tx\\\n",
        "A\tB\nx\\\\\"\t1\n3\t4,5\n",  // the first fault in line order is the one reported
        std::string("A\tB\n\x01\x7f\t\xc3\xa9\\q\xc3\xa9\n"),
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        ExpectSameOutcome(
            ReadOutcome([&] { return DataTable::RowsOf("T", std::string_view(text)); }),
            ReadOutcome([&] { return DataTable::RowsThroughJson("T", std::string_view(text)); }));
    }

    // Random texts made of the pieces where the two ways could part.
    const std::vector<std::string> pieces = {
        "1",           "-2", "0.5", "1e3", "true", "True", "false", "NaN",     "-Infinity",
        "99999999999", "x",  "\\",  "\"",  "\\\"", "\\\\", "\\n",   "\\u0041", "\\ud83d",
        " ",           "\r", ",",   "\t",  "\t",   "\n",   "\n"};
    // A fixed seed makes mt19937 produce the same sequence everywhere, so a failing text comes
    // back on the next run. Taking remainders avoids the standard distributions, whose results
    // vary between libraries.
    std::mt19937 random(15);
    for (int round = 0; round < 3000; ++round) {
        // Odd rounds start with a valid two-column header and so reach the row code more often;
        // even rounds leave the header to chance too. Tab and line feed stand twice in pieces,
        // which doubles their odds.
        std::string text = round % 2 ? "A\tB\n" : "";
        const int count = static_cast<int>(random() % 24);
        for (int k = 0; k < count; ++k) text += pieces[random() % pieces.size()];
        SCOPED_TRACE(text);
        ExpectSameOutcome(
            ReadOutcome([&] { return DataTable::RowsOf("T", std::string_view(text)); }),
            ReadOutcome([&] { return DataTable::RowsThroughJson("T", std::string_view(text)); }));
        // Stops at the first mismatch instead of repeating it for many texts. HasFailure also
        // counts the fixed texts above, so a failure there ends this loop after one round.
        if (HasFailure()) break;
    }
}

TEST_F(DataTableTest, ARepeatedColumnNameIsAnErrorNamingTheColumn) {
    try {
        DataTable::RowsOf("T", std::string_view("\nID\tName\tPrice\tName\n1\tfirst\t3\tsecond\n"));
        ADD_FAILURE() << "no error";
    } catch (const TableError& e) {
        EXPECT_EQ(e.reason(), "Column name repeats in the header.");
        EXPECT_EQ(e.table(), "T");
        EXPECT_EQ(e.line(), 2);
        EXPECT_EQ(e.column(), "Name");
        EXPECT_EQ(std::string(e.what()),
                  "Column name repeats in the header. (table \"T\", line 2, column \"Name\")");
    }
}

// Column names are keys exactly as written, so no name can end its key early and spill into the row.
TEST_F(DataTableTest, ColumnNamesWithQuotesAndBackslashesStayTheirOwnColumns) {
    // Pasted unescaped into JSON, the last name would close its key and begin a second ID. The
    // checks for three columns and for the ID value would expose that.
    const std::vector<std::string> names = {"A\"", "Say \"hi\"", "B\\", "C\\\"", "Tab\x01", "Key\":0,\"ID"};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string text = "ID\t" + name + "\tLast\n1\tx\t9\n2\ty\t8\n";
        const auto rows = DataTable::RowsOf("T", std::string_view(text));
        ASSERT_TRUE(rows);
        ASSERT_EQ(rows->size(), 2u);
        for (const JSONObject& row : *rows) EXPECT_EQ(row.Data()->size(), 3u);
        EXPECT_EQ((*rows)[0].GetInt("ID"), 1);
        EXPECT_EQ((*rows)[0].GetString(name), "x");
        EXPECT_EQ((*rows)[1].GetString(name), "y");
        EXPECT_EQ((*rows)[1].GetInt("Last"), 8);
    }
}

TEST_F(DataTableTest, BadTableTextRaisesErrorsNamingTableAndLine) {
    struct Case {
        const char* name;
        const char* text;
        const char* reason;
        int line;
    };
    const std::vector<Case> cases = {
        {"header only", "ID\tName\n", "Must have header line.", 1},
        {"header after empty lines", "\n\nID\tName\n\n", "Must have header line.", 3},
        {"no lines", "\n\n", "Must have header line.", 0},
        {"blank carriage-return line between rows", "A\tB\r\n1\t2\r\n\r\n3\t4\r\n",
         "Field count must match header count.", 3},
        {"short row", "A\tB\n1\t2\n3\n", "Field count must match header count.", 3},
        {"long row", "A\tB\n1\t2\t3\n", "Field count must match header count.", 2},
        {"group separators", "A\n1,000\n", "Numbers must not have group separators.", 2},
        {"single trailing backslash", "A\nab\\\n", "Field must not end in a single backslash.", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Write("Broken", c.text);
        Open();
        RowTable table;
        try {
            table.LoadLocalFile("Broken", false);
            ADD_FAILURE() << "no error";
        } catch (const TableError& e) {
            EXPECT_EQ(e.reason(), c.reason);
            EXPECT_EQ(e.table(), "Broken");
            EXPECT_EQ(e.line(), c.line);
            std::string expected = std::string(c.reason) + " (table \"Broken\"";
            if (c.line > 0) expected += ", line " + std::to_string(c.line);
            EXPECT_EQ(std::string(e.what()), expected + ")");
        }
        EXPECT_TRUE(table.rows.empty());
    }
}

TEST_F(DataTableTest, AMissingTableIsAnErrorNamingIt) {
    Open();
    // Each load is wrapped in a function so that it runs, and throws, inside the try block below.
    const std::vector<std::pair<const char*, std::function<void()>>> loads = {
        {"list", [] { RowTable().LoadLocalFile("NoSuchTable", true); }},
        {"single row", [] { SingleTable().LoadLocalFile("NoSuchTable", true); }},
        {"delivered or shipped", [] { RowTable().LoadFile("NoSuchTable", false); }},
    };
    for (const auto& [name, load] : loads) {
        SCOPED_TRACE(name);
        try {
            load();
            ADD_FAILURE() << "no error";
        } catch (const TableError& e) {
            EXPECT_EQ(e.table(), "NoSuchTable");
            EXPECT_EQ(std::string(e.what()), "Table is missing or unreadable. (table \"NoSuchTable\")");
        }
    }
}

// Collects table names and row counts over all loads, but lines holds just those of the latest
// one.
class RecordingObserver : public TableObserver {
public:
    void OnRows(std::string_view table, const std::vector<JSONObject>& rows,
                const std::vector<int>& rowLines) override {
        tables.emplace_back(table);
        rowCounts.push_back(rows.size());
        lines = rowLines;
        // The throw comes after the recording, so a refused table still appears in the lists.
        if (refuse) throw TableError("refused", table, rowLines.empty() ? 0 : rowLines.front());
    }
    std::vector<std::string> tables;
    std::vector<size_t> rowCounts;
    std::vector<int> lines;
    bool refuse = false;
};

TEST_F(DataTableTest, TheObserverSeesEveryRowWithItsLineBeforeInsertion) {
    Write("Rows", "\nID\tName\n1\tApple\n\n\n2\tPear\n3\tPlum");
    Write("Config", "Speed\n3\n4\n");
    Open();
    RecordingObserver observer;
    {
        // The guard registers the observer for this block; after its end observer() is null and
        // loads are no longer reported.
        DataTable::Observe observe(observer);
        RowTable table;
        table.LoadLocalFile("Rows", true);
        EXPECT_EQ(table.rows.size(), 3u);
        EXPECT_EQ(observer.lines, (std::vector<int>{3, 6, 7}));
        SingleTable config;
        config.LoadLocalFile("Config", true);
        // The observer is shown both rows, though a single-row table inserts just the first.
        EXPECT_EQ(observer.lines, (std::vector<int>{2, 3}));

        observer.refuse = true;
        RowTable refused;
        EXPECT_THROW(refused.LoadLocalFile("Rows", true), TableError);
        EXPECT_TRUE(refused.rows.empty());
    }
    EXPECT_EQ(observer.tables, (std::vector<std::string>{"Rows", "Config", "Rows"}));
    EXPECT_EQ(observer.rowCounts, (std::vector<size_t>{3, 2, 3}));
    EXPECT_EQ(DataTable::observer(), nullptr);
    RowTable unobserved;
    unobserved.LoadLocalFile("Rows", true);
    EXPECT_EQ(observer.tables.size(), 3u);
}

TEST_F(DataTableTest, LoadingTwiceAppendsTwice) {
    Write("Rows", "ID\n1\n2\n");
    Open();
    RowTable table;
    table.LoadLocalFile("Rows", true);
    // Loading keeps no memory of earlier loads: each call hands the rows to InsertData again, so a
    // table that must not hold duplicates has to clear itself.
    table.LoadLocalFile("Rows", false);
    EXPECT_EQ(table.rows.size(), 4u);
}

TEST_F(DataTableTest, SingleRowTableTakesOnlyTheFirstRow) {
    Write("Config", "Speed\tName\n3\tfirst\n4\tsecond\n");
    Open();
    SingleTable config;
    config.LoadLocalFile("Config", true);
    ASSERT_EQ(config.rows.size(), 1u);
    EXPECT_EQ(config.rows[0].GetInt("Speed"), 3);
    EXPECT_EQ(config.rows[0].GetString("Name"), "first");
}

TEST_F(DataTableTest, LoadTextConvertsGivenTextAndNoTextInsertsNothing) {
    Open();
    RowTable table;
    table.LoadText(std::string_view("ID\tName\n8\tPlum\n"));
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].GetString("Name"), "Plum");
    // std::nullopt stands for no text at all and leaves the table as it was, while text with only
    // a header is an error.
    table.LoadText(std::nullopt);
    EXPECT_EQ(table.rows.size(), 1u);
    EXPECT_THROW(table.LoadText(std::string_view("ID\n")), TableError);
}

}  // namespace
// A table delivered after installation: the cache folder holds its document, listed in the manifest.
class DeliveredTableTest : public DataTableTest {
protected:
    void SetUp() override {
        DataTableTest::SetUp();
        platform::Log::echo(false);
        // The shipped row is named Shipped and the delivered ones are not, so the names tell which
        // source was read.
        Write("Stages", "ID\tName\n1\tShipped\n");
        Open();
    }
    // Stores the copy and a manifest entry of that type whose version is the copy's MD5 (or `version`).
    void Deliver(const std::string& bytes, AssetType type = AssetType::Table, std::string version = "") {
        const std::string path = CacheFolder::path() + "Stages";
        // The copy has to be on disk before its MD5 is taken. The hash covers the stored bytes, so
        // for an encrypted copy it is that of the Base64 text.
        ASSERT_TRUE(CacheFolder::WriteAtomically(path, bytes));
        VersionInfo manifest;
        manifest.patchInfos.emplace_back(
            "Stages",
            PatchInfo{type, "Stages", "http://cdn/Stages",
                      version.empty() ? platform::TextUtil::ToLowerInvariant(Util::MD5File(path)) : version});
        ASSERT_TRUE(manifest.Save());
    }
    std::vector<std::string> Names(bool useEncrypt) {
        RowTable table;
        table.LoadFile("Stages", useEncrypt);
        std::vector<std::string> names;
        for (const JSONObject& row : table.rows) names.push_back(row.GetString("Name", "?"));
        return names;
    }

    const std::string document = R"({"Stages":[{"ID":1,"Name":"Delivered"},{"ID":2,"Name":"Caf\u00e9"}]})";
};

TEST_F(DeliveredTableTest, EncryptedCopyRoundTripsIntoTheTable) {
    Deliver(platform::TextUtil::Base64Encode(Aes::Encrypt(document, Aes::Type::Simple)));
    EXPECT_EQ(Names(true), (std::vector<std::string>{"Delivered", "Caf\xC3\xA9"}));
}

TEST_F(DeliveredTableTest, PlainCopyIsReadAsItStands) {
    Deliver(document);
    EXPECT_EQ(Names(false), (std::vector<std::string>{"Delivered", "Caf\xC3\xA9"}));
}

// The manifest matches these copies, so they are chosen over the shipped table. When one cannot be
// decrypted the result is no rows, neither an error nor a fallback to Shipped.
TEST_F(DeliveredTableTest, CopyThatDoesNotDecryptInsertsNothing) {
    const std::string sealed = Aes::Encrypt(document, Aes::Type::Simple);
    std::string damaged = sealed;
    // The damage is done before Base64 encoding, so the text still decodes and the failure comes
    // from decryption.
    damaged.back() ^= 0x33;
    struct Case {
        const char* name;
        std::string bytes;
    };
    const std::vector<Case> cases = {
        {"not Base64", "*** not base64 ***"},
        {"damaged ciphertext", platform::TextUtil::Base64Encode(damaged)},
        {"plain document read as encrypted", document},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Deliver(c.bytes);
        EXPECT_TRUE(Names(true).empty());
    }
}

TEST_F(DeliveredTableTest, CopyTheManifestDoesNotVouchForFallsBackToTheShippedTable) {
    struct Case {
        const char* name;
        AssetType type;
        std::string version;
        bool dropManifest;
    };
    // Each case breaks one condition: the MD5, the type while the MD5 is right, or the manifest's
    // presence.
    const std::vector<Case> cases = {
        {"other MD5", AssetType::Table, "0123456789abcdef0123456789abcdef", false},
        {"listed as a bundle", AssetType::AssetBundle, "", false},
        {"no manifest", AssetType::Table, "", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Deliver(document, c.type, c.version);
        if (c.dropManifest) std::filesystem::remove(VersionInfo::fullPath());
        EXPECT_EQ(Names(false), std::vector<std::string>{"Shipped"});
    }
    // And with no copy at all.
    std::filesystem::remove(CacheFolder::path() + "Stages");
    // The last case above removed the manifest too, so here both it and the copy are absent.
    EXPECT_EQ(Names(false), std::vector<std::string>{"Shipped"});
}

TEST_F(DeliveredTableTest, UpperCaseVersionInTheManifestStillMatches) {
    const std::string path = CacheFolder::path() + "Stages";
    ASSERT_TRUE(CacheFolder::WriteAtomically(path, document));
    // The hash is read from the file just written, and Deliver then stores the same bytes, so it
    // stays right. Two rows show that the delivered copy was used, as the shipped table has one.
    Deliver(document, AssetType::Table, Util::MD5File2(path));
    EXPECT_EQ(Names(false).size(), 2u);
}

}  // namespace Tollbrook
