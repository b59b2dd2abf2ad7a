/*
 * Checks the SQLite store against what is really on disk: commits and rollbacks, exact round
 * trips, and what happens when a file or single rows can't be used. RawDb and the byte helpers go
 * around the store, to plant damage beforehand or to look at the result, while FaultyVfs makes
 * writing fail on demand. The usual path is to prepare a file, open a store on it, check both
 * sides, then open a second store to see what the next start finds. Log lines are shared by all
 * tests, so they are cleared before each test and before cases that check them.
 */
#include "platform/storage/SqliteSettingsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "FaultyVfs.h"
#include "platform/base/Log.h"
#include "platform/storage/StorageError.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

// A second, independent connection to the file, to see what is really on disk.
class RawDb {
public:
    // Read-only by default, so a missing file is reported as a failure and not created. A failed
    // open is recorded without throwing, and the object still exists afterwards.
    explicit RawDb(const std::filesystem::path& file, bool readOnly = true) {
        const int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (sqlite3_open_v2(file.c_str(), &m_db, flags, nullptr) != SQLITE_OK)
            ADD_FAILURE() << "raw open failed";
    }
    // SQLite usually hands out a handle even when opening fails, and closing a null one does
    // nothing, so this fits both outcomes.
    ~RawDb() { sqlite3_close(m_db); }

    // Runs one or more statements. A failure is recorded here and also returned, so a caller that
    // can't go on may wrap the call in ASSERT_TRUE.
    bool Exec(const std::string& sql) {
        char* error = nullptr;
        const int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error);
        if (rc != SQLITE_OK) ADD_FAILURE() << "raw exec failed: " << (error ? error : "?");
        // SQLite allocated the message, so it must free it; null is accepted when there was no
        // error.
        sqlite3_free(error);
        return rc == SQLITE_OK;
    }

    // The stored text of a string entry, or nullopt when the key has no row.
    std::optional<std::string> Text(const std::string& key) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_db, "SELECT text_value FROM settings WHERE key = ?1", -1, &statement, nullptr);
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        std::optional<std::string> result;
        if (sqlite3_step(statement) == SQLITE_ROW) {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
            // A NULL column becomes an empty string, which keeps it apart from a key without a
            // row. The text is read up to its first NUL byte.
            result = text ? std::string(text) : std::string();
        }
        sqlite3_finalize(statement);
        return result;
    }

    // Gives -1 when the query yields no row, for example because the table doesn't exist, so that
    // 0 means an existing, empty table. The name is joined into the SQL because a bound parameter
    // can't stand for a table.
    int RowCount(const std::string& table = "settings") {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_db, ("SELECT COUNT(*) FROM " + table).c_str(), -1, &statement, nullptr);
        const int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        sqlite3_finalize(statement);
        return count;
    }

    // The set-aside rows as "key | text | reason".
    std::vector<std::string> SetAsideRows() {
        sqlite3_stmt* statement = nullptr;
        // The sort compares bytes, so an upper-case X comes before lower-case letters. Expected
        // lists must be in that order.
        sqlite3_prepare_v2(m_db, "SELECT key, text, reason FROM damaged_entries ORDER BY key", -1, &statement,
                           nullptr);
        std::vector<std::string> rows;
        while (sqlite3_step(statement) == SQLITE_ROW) {
            std::string row;
            for (int column = 0; column < 3; ++column) {
                if (column) row += " | ";
                row += reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            }
            rows.push_back(row);
        }
        sqlite3_finalize(statement);
        return rows;
    }

    sqlite3* handle() { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

// Replaces the whole content. The stream closes on return, so the bytes are written out before a
// store opens the file.
void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class SqliteSettingsStoreTest : public ::testing::Test {
protected:
    // Lines logged by an earlier test could otherwise satisfy a Log::Contains check.
    void SetUp() override { Log::ClearLines(); }

    std::filesystem::path file() const { return m_folder / "settings.db"; }

    TempFolder m_folder{"kw-storage"};
};

TEST_F(SqliteSettingsStoreTest, CommittedWriteIsOnDiskAndSurvivesReopening) {
    {
        SqliteSettingsStore store(file());
        store.SetString("stage", "frame N");
        // Opened while the change is still pending, so it must not see it. Text() finalizes its
        // statement, so this connection holds no read open during the commit below.
        RawDb before(file());
        EXPECT_EQ(before.Text("stage"), std::nullopt);

        ASSERT_TRUE(store.Commit());
        RawDb after(file());
        EXPECT_EQ(after.Text("stage"), "frame N");
    }
    SqliteSettingsStore reopened(file());
    EXPECT_EQ(reopened.GetString("stage"), "frame N");
}

TEST_F(SqliteSettingsStoreTest, CloseCommitsPendingChanges) {
    {
        SqliteSettingsStore store(file());
        store.SetInt("gold", 120);
        // Tests the explicit call; ValuesRoundTripExactly relies on the destructor instead.
        store.Close();
    }
    SqliteSettingsStore reopened(file());
    EXPECT_EQ(reopened.GetInt("gold"), 120);
}

TEST_F(SqliteSettingsStoreTest, ChangesAfterCloseStayPending) {
    SqliteSettingsStore store(file());
    store.Close();
    // A closed store still takes and returns values in memory. Only the commit is refused, and the
    // change stays counted.
    store.SetInt("late", 1);
    EXPECT_FALSE(store.Commit());
    EXPECT_TRUE(Log::Contains("is closed", LogLevel::Error));
    EXPECT_EQ(store.pendingChanges(), 1u);
    EXPECT_EQ(store.GetInt("late"), 1);
}

TEST_F(SqliteSettingsStoreTest, FailedCommitLandsNothingAndKeepsTheBatchPending) {
    SqliteSettingsStore store(file());
    store.SetString("before", "old");
    ASSERT_TRUE(store.Commit());

    // Refuse one row of the batch from outside, after some of its rows were already written.
    RawDb outside(file(), false);
    // The trigger is stored in the database, so it also fires for the store's own connection.
    // ABORT undoes only the refused insert, so the rows written before it disappear only if the
    // store rolls its transaction back.
    ASSERT_TRUE(
        outside.Exec("CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'poison' "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END"));

    store.SetString("a", "1");
    store.SetString("before", "new");
    store.SetString("poison", "x");
    store.SetString("z", "2");
    EXPECT_FALSE(store.Commit());
    // All four keys stay pending, not just the refused one. On disk there is still the single row
    // "before" with its old value.
    EXPECT_EQ(store.pendingChanges(), 4u);
    EXPECT_TRUE(Log::Contains("rolled back", LogLevel::Error));
    EXPECT_EQ(outside.Text("a"), std::nullopt);
    EXPECT_EQ(outside.Text("before"), "old");
    EXPECT_EQ(outside.RowCount(), 1);

    // With the trigger gone, the kept batch lands as it is, without any value being set again.
    ASSERT_TRUE(outside.Exec("DROP TRIGGER refuse"));
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(store.pendingChanges(), 0u);
    EXPECT_EQ(outside.Text("a"), "1");
    EXPECT_EQ(outside.Text("before"), "new");
    EXPECT_EQ(outside.Text("poison"), "x");
    EXPECT_EQ(outside.Text("z"), "2");
}

TEST_F(SqliteSettingsStoreTest, ValuesRoundTripExactly) {
    const std::string longText(2048, 'q');
    // The length is given because a string built from the bare literal would end at the NUL, as
    // "a".
    const std::string withNul("a\0b", 3);
    // The ints reach both ends of the range. Among the floats, FLT_MIN / 4 is subnormal and 0.1f
    // has no exact binary form, so any rounding on the way would show.
    const std::vector<int> ints = {INT_MIN, -1, 0, INT_MAX};
    // -0 reads back as 0: SQLite keeps no sign on a zero.
    const std::vector<float> floats = {FLT_MIN / 4, FLT_MAX, -FLT_MAX, 0.1f,
                                       std::numeric_limits<float>::infinity()};
    const std::vector<std::string> texts = {"", "plain", "한글 中文 ñ", longText, withNul};
    // Appended rather than "i" + std::to_string(i): GCC 12 at -O2 reports a false -Wrestrict on that.
    const auto key = [](char kind, size_t i) {
        std::string k(1, kind);
        k += std::to_string(i);
        return k;
    };
    {
        // No Commit() or Close() follows: the reads further down depend on the destructor
        // committing when this block ends.
        SqliteSettingsStore store(file());
        for (size_t i = 0; i < ints.size(); ++i) store.SetInt(key('i', i), ints[i]);
        for (size_t i = 0; i < floats.size(); ++i) store.SetFloat(key('f', i), floats[i]);
        for (size_t i = 0; i < texts.size(); ++i) store.SetString(key('s', i), texts[i]);
        // Kept out of the list because NaN doesn't equal itself, so EXPECT_EQ would fail. SQLite
        // also turns a bound NaN into NULL, so it takes special care to get one back.
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    }
    SqliteSettingsStore store(file());
    // The default 5 is not among the values, so a lost key shows up as a mismatch. The same holds
    // for the floats.
    for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store.GetInt(key('i', i), 5), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) {
        const float read = store.GetFloat(key('f', i), 5);
        EXPECT_EQ(read, floats[i]) << i;
    }
    for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(store.GetString(key('s', i)), texts[i]) << i;
    EXPECT_TRUE(std::isnan(store.GetFloat("nan", 5)));
}

TEST_F(SqliteSettingsStoreTest, KeysAndValuesWithSqlMetacharactersRoundTrip) {
    // Quotes, comment marks, whole statements and parameter markers: joined into SQL text they
    // would break it or run, while bound values come back unchanged.
    const std::vector<std::string> keys = {"it's", "say \"hi\"", "a; DROP TABLE settings; --",
                                           "x'); DELETE FROM settings; --", "?1 :name @v $w %"};
    {
        SqliteSettingsStore store(file());
        for (const std::string& key : keys) store.SetString(key, key + "'; --");
    }
    SqliteSettingsStore store(file());
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        EXPECT_EQ(store.GetString(key), key + "'; --");
    }
    RawDb raw(file());
    // One row for each key shows that none of them was merged with another, lost or run as a
    // statement.
    EXPECT_EQ(raw.RowCount(), static_cast<int>(keys.size()));
}

// The function is given a path where no file exists yet and must leave the damaged one there.
struct DamageCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> damage;
};

TEST_F(SqliteSettingsStoreTest, DamagedFileIsMovedAsideAndAFreshStoreOpens) {
    const std::vector<DamageCase> cases = {
        {"garbage bytes",
         [](const std::filesystem::path& f) {
             WriteFile(f, std::string(4096, '\x5a') + "not a database");
             WriteFile(f.string() + "-wal", "stale wal");
         }},
        {"table of another shape",
         [](const std::filesystem::path& f) {
             // SQLite opens this file without complaint; only the columns of the table show that
             // it isn't a settings file.
             RawDb raw(f, false);
             raw.Exec("CREATE TABLE settings (name TEXT, payload BLOB)");
         }},
        {"table without a unique key",
         [](const std::filesystem::path& f) {
             // The columns are the expected ones, but nothing stops two rows from having the same
             // key, so the value of a key would be ambiguous.
             RawDb raw(f, false);
             raw.Exec(
                 "CREATE TABLE settings (key TEXT, kind INTEGER, int_value INTEGER, real_value REAL, "
                 "text_value TEXT)");
         }},
        {"damaged page",
         [](const std::filesystem::path& f) {
             {
                 // The inner block closes the connection before the file is read and changed as
                 // plain bytes.
                 RawDb raw(f, false);
                 // The page size has to be set before the first table is created, since it then
                 // applies to the new database.
                 raw.Exec(
                     "PRAGMA page_size=1024; CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, "
                     "kind INTEGER NOT NULL, int_value INTEGER, real_value REAL, text_value TEXT)");
                 // 200 rows with 100 bytes of text each take more than 20000 bytes, so the file
                 // reaches well past the range overwritten below.
                 for (int i = 0; i < 200; ++i) {
                     raw.Exec("INSERT INTO settings VALUES ('key" + std::to_string(i) +
                              "', 3, NULL, NULL, '" + std::string(100, 'v') + "')");
                 }
             }
             std::string bytes = ReadFile(f);
             // With 1024-byte pages, offset 2048 is where the third page starts. Overwriting 512
             // bytes there ruins that page's header, while the file header and the schema on the
             // first page stay readable.
             for (size_t i = 2048; i < 2048 + 512 && i < bytes.size(); ++i) bytes[i] = '\xff';
             WriteFile(f, bytes);
         }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A folder of its own for each case, so that no copy set aside earlier can be mistaken for
        // this one's.
        TempFolder folder{"kw-storage"};
        const std::filesystem::path target = folder / "settings.db";
        c.damage(target);
        // Taken before the store touches the file, as the reference for the copy.
        const std::string damagedBytes = ReadFile(target);
        Log::ClearLines();

        {
            SqliteSettingsStore store(target);
            // The checks below need a path, so the test stops here if there is none.
            ASSERT_FALSE(store.damagedCopy().empty());
            EXPECT_TRUE(std::filesystem::exists(store.damagedCopy()));
            // Compared inside EXPECT_TRUE so that a mismatch doesn't print kilobytes of binary
            // data.
            EXPECT_TRUE(ReadFile(store.damagedCopy()) == damagedBytes) << "the damaged file was changed";
            EXPECT_TRUE(Log::Contains("was damaged", LogLevel::Warning));
            EXPECT_TRUE(Log::Contains(store.damagedCopy().string(), LogLevel::Warning));
            // "key0" exists in the damaged page case: rows from a file set aside aren't carried
            // over into the fresh store.
            EXPECT_FALSE(store.HasKey("key0"));
            store.SetInt("fresh", 1);
        }
        SqliteSettingsStore reopened(target);
        // The fresh file passes as sound, so the damage is reported by one start only.
        EXPECT_TRUE(reopened.damagedCopy().empty());
        EXPECT_EQ(reopened.GetInt("fresh"), 1);
    }
}

TEST_F(SqliteSettingsStoreTest, DamagedFileTakesItsWriteAheadLogAside) {
    WriteFile(file(), std::string(2048, '\x01'));
    // SQLite finds a log by the database's name plus "-wal". Left behind, this one would sit next
    // to the fresh file under exactly that name.
    WriteFile(file().string() + "-wal", "stale wal");
    SqliteSettingsStore store(file());
    EXPECT_EQ(ReadFile(store.damagedCopy().string() + "-wal"), "stale wal");
}

TEST_F(SqliteSettingsStoreTest, DamagedRowsReadAsDefaultsAreSetAsideAndTheOthersLoad) {
    { SqliteSettingsStore create(file()); }
    {
        // A store opened and closed just above has created the tables, so these rows go into its
        // real schema.
        RawDb raw(file(), false);
        // Nine rows, two of them good. 9999999999 is above INT_MAX, 2147483647, and 1e300 is above
        // FLT_MAX, about 3.4e38. The key written as X'...' is a blob, which SQLite keeps as a blob
        // even in a text column.
        raw.Exec(
            "INSERT INTO settings VALUES ('good', 1, 7, NULL, NULL), ('text-as-int', 1, NULL, NULL, 'x'), "
            "('too-big', 1, 9999999999, NULL, NULL), ('unknown-kind', 9, 1, 1.0, 'it''s'), "
            "('float-too-big', 2, NULL, 1e300, NULL), ('float-as-text', 2, NULL, 'abc', NULL), "
            "('string-without-text', 3, 5, NULL, NULL), (X'6b6579', 1, 1, NULL, NULL), "
            "('good-text', 3, NULL, NULL, 'ok')");
    }
    // key | the row as stored | why it was set aside
    const std::vector<std::string> expected = {
        "X'6b6579' | kind 1, int_value 1, real_value NULL, text_value NULL | the key is not text",
        "float-as-text | kind 2, int_value NULL, real_value 'abc', text_value NULL | a float entry without a "
        "number",
        "float-too-big | kind 2, int_value NULL, real_value 1e+300, text_value NULL | a float entry beyond "
        "the "
        "float range",
        "string-without-text | kind 3, int_value 5, real_value NULL, text_value NULL | a string entry "
        "without "
        "text",
        "text-as-int | kind 1, int_value NULL, real_value NULL, text_value 'x' | an int entry without a "
        "whole "
        "number",
        "too-big | kind 1, int_value 9999999999, real_value NULL, text_value NULL | an int entry beyond the "
        "32-bit range",
        "unknown-kind | kind 9, int_value 1, real_value 1, text_value 'it''s' | unknown kind 9",
    };
    {
        SqliteSettingsStore store(file());
        EXPECT_EQ(store.GetInt("good"), 7);
        EXPECT_EQ(store.GetString("good-text"), "ok");
        for (const char* key : {"text-as-int", "too-big", "unknown-kind", "float-too-big", "float-as-text",
                                "string-without-text"}) {
            SCOPED_TRACE(key);
            // A damaged entry counts as absent, so its getter falls back to the default.
            EXPECT_FALSE(store.HasKey(key));
            EXPECT_TRUE(Log::Contains(key, LogLevel::Warning));
        }
        EXPECT_TRUE(Log::Contains("X'6b6579'", LogLevel::Warning));
        EXPECT_TRUE(store.damagedCopy().empty());
        EXPECT_EQ(store.setAsideEntries().size(), expected.size());

        RawDb before(file());
        // Expecting 0 and not -1 also shows that the table already exists; loading alone has put
        // no rows in it.
        EXPECT_EQ(before.RowCount("damaged_entries"), 0) << "kept only by a commit";
        ASSERT_TRUE(store.Commit());
    }
    RawDb raw(file());
    // Seven of the nine rows are set aside and six of those can be deleted by their text key, so 9
    // - 6 = 3 stay: the two good ones and the one with the blob key.
    EXPECT_EQ(raw.SetAsideRows(), expected);
    // The rows kept aside left the table, but for the one no text key can name.
    EXPECT_EQ(raw.RowCount(), 3);

    Log::ClearLines();
    // The row with the blob key is still in the table, so this load meets it once more.
    SqliteSettingsStore reopened(file());
    ASSERT_EQ(reopened.setAsideEntries().size(), 1u) << "only the row without a text key is found again";
    EXPECT_EQ(reopened.setAsideEntries()[0].key, "X'6b6579'");
    EXPECT_EQ(reopened.GetInt("good"), 7);
}

TEST_F(SqliteSettingsStoreTest, CommitOnAFullDiskFailsWithItsReasonAndLandsOnceWritesWork) {
    // The store isn't given this object. It is created before the store opens and outlives both
    // stores in this test.
    FaultyVfs disk;
    {
        SqliteSettingsStore store(file());
        store.SetString("stage", "before");
        ASSERT_TRUE(store.Commit());

        disk.failWrites(true);
        store.SetString("stage", "after");
        store.SetInt("gold", 5);
        // Both pending keys, "stage" and "gold", must survive this failure and the repeated one
        // below.
        EXPECT_FALSE(store.Commit());
        // The reason is kept as text after a failed commit and is empty again after one that
        // succeeds.
        EXPECT_NE(store.commitFailure().find("full"), std::string::npos) << store.commitFailure();
        EXPECT_FALSE(store.Commit()) << "a second try while the disk is still full";
        EXPECT_EQ(store.pendingChanges(), 2u);
        // The temporary connection closes at the end of this statement, before writing works
        // again.
        EXPECT_EQ(RawDb(file()).Text("stage"), "before");

        disk.failWrites(false);
        EXPECT_TRUE(store.Commit());
        EXPECT_TRUE(store.commitFailure().empty());
        EXPECT_EQ(store.pendingChanges(), 0u);
    }
    SqliteSettingsStore reopened(file());
    EXPECT_EQ(reopened.GetString("stage"), "after");
    EXPECT_EQ(reopened.GetInt("gold"), 5);
}

// The flag switches the fault on or off, so one entry serves both to set it and to lift it.
struct ReadOnlyCase {
    const char* name;
    std::function<void(FaultyVfs&, bool)> fault;
};

TEST_F(SqliteSettingsStoreTest, FileThatCannotBeWrittenIsRefusedNamingIt) {
    const std::vector<ReadOnlyCase> cases = {
        {"the file", [](FaultyVfs& disk, bool on) { disk.readOnly(on); }},
        {"its folder", [](FaultyVfs& disk, bool on) { disk.readOnlyFolder(on); }},
    };
    for (const ReadOnlyCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder{"kw-storage"};
        const std::filesystem::path target = folder / "settings.db";
        {
            // The file has to exist before the fault is set; the destructor commits "gold" at the
            // end of the block.
            SqliteSettingsStore create(target);
            create.SetInt("gold", 5);
        }
        FaultyVfs disk;
        c.fault(disk, true);
        try {
            SqliteSettingsStore store(target);
            // Not FAIL(), which would leave the test with the fault still on and the remaining
            // case not run.
            ADD_FAILURE() << "expected StorageError";
        } catch (const StorageError& error) {
            EXPECT_NE(std::string(error.what()).find(target.string()), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("writable"), std::string::npos) << error.what();
        }
        c.fault(disk, false);
        // Reading 5 shows that a file that can't be written isn't treated as damaged: it was
        // neither moved aside nor replaced.
        EXPECT_EQ(SqliteSettingsStore(target).GetInt("gold"), 5) << "the refused file was left as it was";
    }
}

TEST_F(SqliteSettingsStoreTest, DamagedFileGoesAsideWithItsLiveLogUntouched) {
    // A readable file of another shape whose last writes are still only in its log, as a crash
    // leaves it: judging it must neither fold the log into the file nor delete it.
    TempFolder source{"kw-storage"};
    // Must stay open until the copies are made: closing the last connection would fold the log
    // into the file and delete it.
    RawDb raw(source / "settings.db", false);
    // Turning off the automatic checkpoint keeps the writes below in the log.
    ASSERT_TRUE(raw.Exec("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0"));
    ASSERT_TRUE(raw.Exec("CREATE TABLE settings (name TEXT, payload BLOB)"));
    ASSERT_TRUE(raw.Exec("INSERT INTO settings VALUES ('progress', X'00ff')"));
    // Copied while the source is still open, which gives a file and log that no connection has
    // tidied up. The "-shm" index is left out; SQLite can rebuild it from the log.
    std::filesystem::copy_file(source / "settings.db", file());
    std::filesystem::copy_file(source / "settings.db-wal", file().string() + "-wal");
    const std::string fileBytes = ReadFile(file());
    const std::string logBytes = ReadFile(file().string() + "-wal");
    // With an empty log the comparison at the end would prove nothing.
    ASSERT_FALSE(logBytes.empty());

    SqliteSettingsStore store(file());
    ASSERT_FALSE(store.damagedCopy().empty());
    EXPECT_TRUE(ReadFile(store.damagedCopy()) == fileBytes) << "the damaged file was changed";
    EXPECT_TRUE(ReadFile(store.damagedCopy().string() + "-wal") == logBytes) << "its log was changed";
}

struct CutShortCase {
    const char* name;
    // The names already moved into the staging folder when the move stopped.
    std::vector<std::string> moved;
};

TEST_F(SqliteSettingsStoreTest, MoveAsideCutShortAnywhereIsFinishedAtTheNextStart) {
    // Each case stops the move one stage later: the folder is made, the log and index go in, the
    // database follows last, and then only the renaming is left.
    const std::vector<CutShortCase> cases = {
        {"folder made, nothing moved", {}},
        {"log moved", {"settings.db-wal"}},
        {"logs moved", {"settings.db-wal", "settings.db-shm"}},
        {"everything moved, folder not renamed", {"settings.db-wal", "settings.db-shm", "settings.db"}},
    };
    const std::vector<std::pair<std::string, std::string>> set = {
        {"settings.db", std::string(4096, '\x5a') + "damaged file"},
        {"settings.db-wal", "its log"},
        {"settings.db-shm", "its index"},
    };
    for (const CutShortCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder{"kw-storage"};
        // The ".moving" ending marks an unfinished move. Finishing it renames the folder to the
        // same name without that ending.
        const std::filesystem::path staging = folder / "settings.db.damaged-20260101-120000.moving";
        std::filesystem::create_directory(staging);
        for (const auto& [name, bytes] : set) {
            const bool moved = std::find(c.moved.begin(), c.moved.end(), name) != c.moved.end();
            // Each of the three files lies in exactly one place, as it would after an interrupted
            // move.
            WriteFile(moved ? staging / name : folder / name, bytes);
        }
        Log::ClearLines();
        {
            SqliteSettingsStore store(folder / "settings.db");
            const std::filesystem::path copy = folder / "settings.db.damaged-20260101-120000";
            // The files keep their own names inside the folder, so the database and its log still
            // belong together by name.
            EXPECT_EQ(store.damagedCopy(), copy / "settings.db");
            // All three must arrive complete, whichever side of the cut they were on.
            for (const auto& [name, bytes] : set) EXPECT_TRUE(ReadFile(copy / name) == bytes) << name;
            EXPECT_FALSE(std::filesystem::exists(staging));
            EXPECT_TRUE(Log::Contains(copy.string(), LogLevel::Warning));
            EXPECT_FALSE(store.HasKey("anything"));
            store.SetInt("fresh", 1);
        }
        SqliteSettingsStore reopened(folder / "settings.db");
        EXPECT_TRUE(reopened.damagedCopy().empty());
        EXPECT_EQ(reopened.GetInt("fresh"), 1);
    }
}

TEST_F(SqliteSettingsStoreTest, UnwritableFolderThrowsStorageErrorNamingThePath) {
    WriteFile(m_folder / "plain-file", "x");
    // A plain file stands where a folder is needed, so "sub" can't be created by any user,
    // whatever their permissions.
    const std::filesystem::path inside = m_folder / "plain-file" / "sub" / "settings.db";
    try {
        SqliteSettingsStore store(inside);
        FAIL() << "expected StorageError";
    } catch (const StorageError& error) {
        // The message has to name the folder that couldn't be made; the database file's own name
        // isn't required.
        EXPECT_NE(std::string(error.what()).find((m_folder / "plain-file" / "sub").string()),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace platform
