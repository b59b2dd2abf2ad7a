#include "platform/storage/SqliteSettingsStore.h"

#include <sqlite3.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>

#include "platform/base/Log.h"
#include "platform/storage/StorageError.h"

namespace platform {
namespace {

// Stored in the kind column; the numbers are part of the file format.
enum class Kind : int { Int = 1, Float = 2, String = 3 };

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS settings ("
    "key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, "
    "int_value INTEGER, real_value REAL, text_value TEXT)";
constexpr const char* kCreateSetAside =
    "CREATE TABLE IF NOT EXISTS damaged_entries ("
    "key TEXT NOT NULL, text TEXT NOT NULL, reason TEXT NOT NULL, time TEXT NOT NULL, UNIQUE (key, text))";
constexpr const char* kInsertSetAside =
    "INSERT OR IGNORE INTO damaged_entries (key, text, reason, time) VALUES (?1, ?2, ?3, ?4)";
constexpr const char* kSelectAll = "SELECT key, kind, int_value, real_value, text_value FROM settings";
constexpr const char* kUpsert =
    "INSERT INTO settings (key, kind, int_value, real_value, text_value) VALUES (?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, int_value = excluded.int_value, "
    "real_value = excluded.real_value, text_value = excluded.text_value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM settings";

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool FitsInt(size_t size) {
    return size <= static_cast<size_t>(INT_MAX);
}

}  // namespace

SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path file) : m_path(std::move(file)) {
    const std::filesystem::path folder = m_path.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec)
            throw StorageError("cannot create the settings folder " + folder.string() + ": " + ec.message());
    }
    // SQLite deletes the write-ahead log of a file it cannot read when it closes it; keep a second
    // link to it until the file is judged, so a damaged file is set aside whole.
    const std::filesystem::path wal = m_path.string() + "-wal";
    const std::filesystem::path keptWal = m_path.string() + "-wal.kept";
    std::error_code ec;
    std::filesystem::remove(keptWal, ec);
    if (std::filesystem::exists(wal, ec)) {
        std::filesystem::create_hard_link(wal, keptWal, ec);
        if (ec) std::filesystem::copy_file(wal, keptWal, ec);
    }
    if (Open() == OpenResult::Ok) {
        std::filesystem::remove(keptWal, ec);
        return;
    }
    CloseHandles();
    MoveDamagedFileAside(keptWal);
    if (Open() == OpenResult::Ok) return;
    CloseHandles();
    throw StorageError("a fresh settings file at " + m_path.string() + " is unusable");
}

SqliteSettingsStore::~SqliteSettingsStore() {
    try {
        Close();
    } catch (...) {
        // Nothing can be reported from a destructor; Close has logged what it could.
    }
}

void SqliteSettingsStore::Close() {
    if (!m_db) return;
    Commit();
    CloseHandles();
}

SqliteSettingsStore::OpenResult SqliteSettingsStore::Open() {
    const std::string where = m_path.string();
    int rc = sqlite3_open_v2(where.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        const std::string reason = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
        CloseHandles();
        throw StorageError("cannot open the settings file " + where + ": " + reason);
    }
    sqlite3_extended_result_codes(m_db, 1);
    sqlite3_busy_timeout(m_db, 1000);

    // A failure that means a damaged file is reported; anything else (read-only folder, I/O) throws.
    auto check = [&](int code) {
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return true;
        if (IsDamage(code)) return false;
        const std::string reason = sqlite3_errmsg(m_db);
        CloseHandles();
        throw StorageError("cannot use the settings file " + where + ": " + reason);
    };

    // Judge the file before anything writes to it, so a damaged one is kept as it was found.
    sqlite3_stmt* quickCheck = nullptr;
    if (!check(sqlite3_prepare_v2(m_db, "PRAGMA quick_check", -1, &quickCheck, nullptr)))
        return OpenResult::Damaged;
    rc = sqlite3_step(quickCheck);
    const bool sound =
        rc == SQLITE_ROW &&
        std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(quickCheck, 0))) == "ok";
    sqlite3_finalize(quickCheck);
    if (!check(rc) || !sound) return OpenResult::Damaged;

    // A table of another shape fails to prepare these: the schema is unreadable.
    auto prepare = [&](const char* sql, sqlite3_stmt** statement) {
        const int code = sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        return (code & 0xff) == SQLITE_ERROR ? false : check(code);
    };
    sqlite3_stmt* select = nullptr;
    struct Finalize {
        sqlite3_stmt*& statement;
        ~Finalize() { sqlite3_finalize(statement); }
    } finalizeSelect{select};
    if (HasSettingsTable()) {
        if (!prepare(kSelectAll, &select) || !prepare(kUpsert, &m_upsert)) return OpenResult::Damaged;
    }

    if (!check(sqlite3_exec(m_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr)))
        return OpenResult::Damaged;
    if (!check(sqlite3_exec(m_db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)))
        return OpenResult::Damaged;
    if (!check(sqlite3_exec(m_db, kCreateTable, nullptr, nullptr, nullptr))) return OpenResult::Damaged;
    if (!check(sqlite3_exec(m_db, kCreateSetAside, nullptr, nullptr, nullptr))) return OpenResult::Damaged;
    if ((!select && !prepare(kSelectAll, &select)) || (!m_upsert && !prepare(kUpsert, &m_upsert)) ||
        !prepare("BEGIN IMMEDIATE", &m_begin) || !prepare("COMMIT", &m_commit) ||
        !prepare("ROLLBACK", &m_rollback) || !prepare(kDelete, &m_delete) ||
        !prepare(kDeleteAll, &m_deleteAll) || !prepare(kInsertSetAside, &m_setAside)) {
        return OpenResult::Damaged;
    }

    std::vector<std::pair<std::string, Value>> rows;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        if (sqlite3_column_type(select, 0) != SQLITE_TEXT) {
            Log::Warning("a settings entry without a text key was skipped");
            continue;
        }
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        const int kind = sqlite3_column_int(select, 1);
        Value value;
        if (kind == static_cast<int>(Kind::Int) && sqlite3_column_type(select, 2) == SQLITE_INTEGER) {
            const sqlite3_int64 i = sqlite3_column_int64(select, 2);
            if (i >= INT_MIN && i <= INT_MAX) value = static_cast<int>(i);
        } else if (kind == static_cast<int>(Kind::Float)) {
            // SQLite stores NaN as NULL.
            if (sqlite3_column_type(select, 3) == SQLITE_NULL) {
                value = std::numeric_limits<float>::quiet_NaN();
            } else {
                const double d = sqlite3_column_double(select, 3);
                if (!std::isfinite(d) || std::fabs(d) <= FLT_MAX) value = static_cast<float>(d);
            }
        } else if (kind == static_cast<int>(Kind::String) && sqlite3_column_type(select, 4) == SQLITE_TEXT) {
            value = std::string(reinterpret_cast<const char*>(sqlite3_column_text(select, 4)),
                                static_cast<size_t>(sqlite3_column_bytes(select, 4)));
        }
        if (std::holds_alternative<std::monostate>(value)) {
            Log::Warning("settings entry '" + key + "' is damaged and reads as its default");
            continue;
        }
        rows.emplace_back(std::move(key), std::move(value));
    }
    if (!check(rc)) return OpenResult::Damaged;

    for (auto& [key, value] : rows) Load(std::move(key), std::move(value));
    return OpenResult::Ok;
}

bool SqliteSettingsStore::HasSettingsTable() {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(m_db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'", -1,
                       &statement, nullptr);
    const bool found = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    return found;
}

void SqliteSettingsStore::CloseHandles() {
    for (sqlite3_stmt** statement :
         {&m_begin, &m_commit, &m_rollback, &m_upsert, &m_delete, &m_deleteAll, &m_setAside}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    // close_v2: a statement still alive while an error unwinds closes the connection when it goes.
    sqlite3_close_v2(m_db);
    m_db = nullptr;
}

void SqliteSettingsStore::MoveDamagedFileAside(const std::filesystem::path& keptWal) {
    const std::string base = m_path.string() + ".damaged-" + Timestamp();
    std::filesystem::path target = base;
    for (int n = 2; std::filesystem::exists(target); ++n) target = base + "-" + std::to_string(n);

    auto move = [](const std::filesystem::path& from, const std::filesystem::path& to) {
        std::error_code ec;
        std::filesystem::rename(from, to, ec);
        if (ec)
            throw StorageError("cannot move the damaged settings file " + from.string() +
                               " aside: " + ec.message());
    };
    move(m_path, target);
    const std::filesystem::path wal = m_path.string() + "-wal";
    const std::filesystem::path shm = m_path.string() + "-shm";
    if (std::filesystem::exists(keptWal)) {
        move(keptWal, target.string() + "-wal");
        std::error_code ec;
        std::filesystem::remove(wal, ec);
    } else if (std::filesystem::exists(wal)) {
        move(wal, target.string() + "-wal");
    }
    if (std::filesystem::exists(shm)) move(shm, target.string() + "-shm");

    m_damagedCopy = target;
    Log::Warning("the settings file " + m_path.string() + " was damaged; it was moved to " + target.string() +
                 " and a fresh one was started");
}

bool SqliteSettingsStore::WriteChanges(bool clearAll, std::span<const Change> changes,
                                       std::span<const SetAsideEntry> setAside) {
    if (!clearAll && changes.empty() && setAside.empty()) return true;
    const size_t count = changes.size() + (clearAll ? 1 : 0) + setAside.size();
    if (!m_db) {
        Log::Error("settings commit refused: " + m_path.string() + " is closed; " + std::to_string(count) +
                   " changes stay pending");
        return false;
    }
    const std::string failure = WriteBatch(clearAll, changes, setAside);
    if (failure.empty()) return true;
    Log::Error("settings commit to " + m_path.string() + " failed and was rolled back (" + failure + "); " +
               std::to_string(count) + " changes stay pending");
    return false;
}

std::string SqliteSettingsStore::WriteBatch(bool clearAll, std::span<const Change> changes,
                                            std::span<const SetAsideEntry> setAside) {
    std::string failure;
    auto run = [&](sqlite3_stmt* statement) {
        const bool done = sqlite3_step(statement) == SQLITE_DONE;
        if (!done) failure = sqlite3_errmsg(m_db);
        sqlite3_reset(statement);
        return done;
    };
    auto abandon = [&] {
        if (!sqlite3_get_autocommit(m_db)) {
            sqlite3_step(m_rollback);
            sqlite3_reset(m_rollback);
        }
        return failure;
    };

    if (!run(m_begin)) return failure;
    // The kept texts go first, so a rewrite of the same entry never lands without them.
    if (!setAside.empty()) {
        const std::string now = Timestamp();
        for (const SetAsideEntry& entry : setAside) {
            if (!FitsInt(entry.key.size()) || !FitsInt(entry.text.size()) || !FitsInt(entry.reason.size()))
                return failure = "a set-aside text is too long", abandon();
            sqlite3_bind_text(m_setAside, 1, entry.key.data(), static_cast<int>(entry.key.size()),
                              SQLITE_STATIC);
            sqlite3_bind_text(m_setAside, 2, entry.text.data(), static_cast<int>(entry.text.size()),
                              SQLITE_STATIC);
            sqlite3_bind_text(m_setAside, 3, entry.reason.data(), static_cast<int>(entry.reason.size()),
                              SQLITE_STATIC);
            sqlite3_bind_text(m_setAside, 4, now.data(), static_cast<int>(now.size()), SQLITE_STATIC);
            const bool done = run(m_setAside);
            sqlite3_clear_bindings(m_setAside);
            if (!done) return abandon();
        }
    }
    if (clearAll && !run(m_deleteAll)) return abandon();
    for (Change change : changes) {
        const std::string& key = change->first;
        const Value& value = change->second.value;
        if (!FitsInt(key.size())) return failure = "a key is too long", abandon();
        sqlite3_stmt* statement = m_upsert;
        if (std::holds_alternative<std::monostate>(value)) {
            statement = m_delete;
            sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        } else {
            sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            sqlite3_bind_null(statement, 3);
            sqlite3_bind_null(statement, 4);
            sqlite3_bind_null(statement, 5);
            if (const int* i = std::get_if<int>(&value)) {
                sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Int));
                sqlite3_bind_int(statement, 3, *i);
            } else if (const float* f = std::get_if<float>(&value)) {
                sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Float));
                sqlite3_bind_double(statement, 4, static_cast<double>(*f));
            } else {
                const std::string& text = std::get<std::string>(value);
                if (!FitsInt(text.size())) return failure = "a value is too long", abandon();
                sqlite3_bind_int(statement, 2, static_cast<int>(Kind::String));
                sqlite3_bind_text(statement, 5, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
            }
        }
        const bool done = run(statement);
        sqlite3_clear_bindings(statement);
        if (!done) return abandon();
    }
    if (!run(m_commit)) return abandon();
    return failure;
}

}  // namespace platform
