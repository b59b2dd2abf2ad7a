#include "platform/storage/SqliteSettingsStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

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

#include "TempFolder.h"
#include "platform/base/Log.h"
#include "platform/storage/StorageError.h"

namespace platform {
namespace {

// A second, independent connection to the file, to see what is really on disk.
class RawDb {
public:
    explicit RawDb(const std::filesystem::path& file, bool readOnly = true) {
        const int flags = readOnly ? SQLITE_OPEN_READONLY : (SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (sqlite3_open_v2(file.c_str(), &m_db, flags, nullptr) != SQLITE_OK)
            ADD_FAILURE() << "raw open failed";
    }
    ~RawDb() { sqlite3_close(m_db); }

    bool Exec(const std::string& sql) {
        char* error = nullptr;
        const int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, &error);
        if (rc != SQLITE_OK) ADD_FAILURE() << "raw exec failed: " << (error ? error : "?");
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
            result = text ? std::string(text) : std::string();
        }
        sqlite3_finalize(statement);
        return result;
    }

    int RowCount() {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(m_db, "SELECT COUNT(*) FROM settings", -1, &statement, nullptr);
        const int count = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
        sqlite3_finalize(statement);
        return count;
    }

private:
    sqlite3* m_db = nullptr;
};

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
    void SetUp() override { Log::ClearLines(); }

    std::filesystem::path file() const { return m_folder / "settings.db"; }

    TempFolder m_folder;
};

TEST_F(SqliteSettingsStoreTest, CommittedWriteIsOnDiskAndSurvivesReopening) {
    {
        SqliteSettingsStore store(file());
        store.SetString("stage", "frame N");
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
        store.Close();
    }
    SqliteSettingsStore reopened(file());
    EXPECT_EQ(reopened.GetInt("gold"), 120);
}

TEST_F(SqliteSettingsStoreTest, ChangesAfterCloseStayPending) {
    SqliteSettingsStore store(file());
    store.Close();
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
    ASSERT_TRUE(
        outside.Exec("CREATE TRIGGER refuse BEFORE INSERT ON settings WHEN NEW.key = 'poison' "
                     "BEGIN SELECT RAISE(ABORT, 'refused'); END"));

    store.SetString("a", "1");
    store.SetString("before", "new");
    store.SetString("poison", "x");
    store.SetString("z", "2");
    EXPECT_FALSE(store.Commit());
    EXPECT_EQ(store.pendingChanges(), 4u);
    EXPECT_TRUE(Log::Contains("rolled back", LogLevel::Error));
    EXPECT_EQ(outside.Text("a"), std::nullopt);
    EXPECT_EQ(outside.Text("before"), "old");
    EXPECT_EQ(outside.RowCount(), 1);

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
    const std::string withNul("a\0b", 3);
    const std::vector<int> ints = {INT_MIN, -1, 0, INT_MAX};
    // -0 reads back as 0: SQLite keeps no sign on a zero.
    const std::vector<float> floats = {FLT_MIN / 4, FLT_MAX, -FLT_MAX, 0.1f,
                                       std::numeric_limits<float>::infinity()};
    const std::vector<std::string> texts = {"", "plain", "한글 中文 ñ", longText, withNul};
    {
        SqliteSettingsStore store(file());
        for (size_t i = 0; i < ints.size(); ++i) store.SetInt("i" + std::to_string(i), ints[i]);
        for (size_t i = 0; i < floats.size(); ++i) store.SetFloat("f" + std::to_string(i), floats[i]);
        for (size_t i = 0; i < texts.size(); ++i) store.SetString("s" + std::to_string(i), texts[i]);
        store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    }
    SqliteSettingsStore store(file());
    for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(store.GetInt("i" + std::to_string(i), 5), ints[i]);
    for (size_t i = 0; i < floats.size(); ++i) {
        const float read = store.GetFloat("f" + std::to_string(i), 5);
        EXPECT_EQ(read, floats[i]) << i;
    }
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(store.GetString("s" + std::to_string(i)), texts[i]) << i;
    EXPECT_TRUE(std::isnan(store.GetFloat("nan", 5)));
}

TEST_F(SqliteSettingsStoreTest, KeysAndValuesWithSqlMetacharactersRoundTrip) {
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
    EXPECT_EQ(raw.RowCount(), static_cast<int>(keys.size()));
}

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
             RawDb raw(f, false);
             raw.Exec("CREATE TABLE settings (name TEXT, payload BLOB)");
         }},
        {"table without a unique key",
         [](const std::filesystem::path& f) {
             RawDb raw(f, false);
             raw.Exec(
                 "CREATE TABLE settings (key TEXT, kind INTEGER, int_value INTEGER, real_value REAL, "
                 "text_value TEXT)");
         }},
        {"damaged page",
         [](const std::filesystem::path& f) {
             {
                 RawDb raw(f, false);
                 raw.Exec(
                     "PRAGMA page_size=1024; CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, "
                     "kind INTEGER NOT NULL, int_value INTEGER, real_value REAL, text_value TEXT)");
                 for (int i = 0; i < 200; ++i) {
                     raw.Exec("INSERT INTO settings VALUES ('key" + std::to_string(i) +
                              "', 3, NULL, NULL, '" + std::string(100, 'v') + "')");
                 }
             }
             std::string bytes = ReadFile(f);
             for (size_t i = 2048; i < 2048 + 512 && i < bytes.size(); ++i) bytes[i] = '\xff';
             WriteFile(f, bytes);
         }},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::filesystem::path target = folder / "settings.db";
        c.damage(target);
        const std::string damagedBytes = ReadFile(target);
        Log::ClearLines();

        {
            SqliteSettingsStore store(target);
            ASSERT_FALSE(store.damagedCopy().empty());
            EXPECT_TRUE(std::filesystem::exists(store.damagedCopy()));
            EXPECT_TRUE(ReadFile(store.damagedCopy()) == damagedBytes) << "the damaged file was changed";
            EXPECT_TRUE(Log::Contains("was damaged", LogLevel::Warning));
            EXPECT_TRUE(Log::Contains(store.damagedCopy().string(), LogLevel::Warning));
            EXPECT_FALSE(store.HasKey("key0"));
            store.SetInt("fresh", 1);
        }
        SqliteSettingsStore reopened(target);
        EXPECT_TRUE(reopened.damagedCopy().empty());
        EXPECT_EQ(reopened.GetInt("fresh"), 1);
    }
}

TEST_F(SqliteSettingsStoreTest, DamagedFileTakesItsWriteAheadLogAside) {
    WriteFile(file(), std::string(2048, '\x01'));
    WriteFile(file().string() + "-wal", "stale wal");
    SqliteSettingsStore store(file());
    EXPECT_EQ(ReadFile(store.damagedCopy().string() + "-wal"), "stale wal");
}

TEST_F(SqliteSettingsStoreTest, DamagedEntriesReadAsDefaultsAndTheOthersLoad) {
    { SqliteSettingsStore create(file()); }
    {
        RawDb raw(file(), false);
        raw.Exec(
            "INSERT INTO settings VALUES ('good', 1, 7, NULL, NULL), ('text-as-int', 1, NULL, NULL, 'x'), "
            "('too-big', 1, 9999999999, NULL, NULL), ('unknown-kind', 9, 1, 1.0, 'x'), "
            "('float-too-big', 2, NULL, 1e300, NULL), ('good-text', 3, NULL, NULL, 'ok')");
    }
    SqliteSettingsStore store(file());
    EXPECT_EQ(store.GetInt("good"), 7);
    EXPECT_EQ(store.GetString("good-text"), "ok");
    for (const char* key : {"text-as-int", "too-big", "unknown-kind", "float-too-big"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(store.HasKey(key));
        EXPECT_TRUE(Log::Contains(key, LogLevel::Warning));
    }
    EXPECT_TRUE(store.damagedCopy().empty());
}

TEST_F(SqliteSettingsStoreTest, UnwritableFolderThrowsStorageErrorNamingThePath) {
    WriteFile(m_folder / "plain-file", "x");
    const std::filesystem::path inside = m_folder / "plain-file" / "sub" / "settings.db";
    try {
        SqliteSettingsStore store(inside);
        FAIL() << "expected StorageError";
    } catch (const StorageError& error) {
        EXPECT_NE(std::string(error.what()).find((m_folder / "plain-file" / "sub").string()),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace platform
