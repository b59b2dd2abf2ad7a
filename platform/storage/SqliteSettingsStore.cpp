/*
 * Opens, judges, reads and writes the SQLite file behind the buffered store. The constructor first
 * completes any move that was cut short, then runs Open, which checks the file before changing it
 * and loads its rows into the base class. A verdict of damage makes the constructor move the file
 * away and run Open once more, while other failures throw. Later traffic goes one way: the base
 * class hands its pending changes to WriteChanges, which passes them to WriteBatch as a single
 * transaction on statements that Open prepared. CloseHandles resets the shared connection and
 * statement pointers to null, and both the second Open and a commit after Close rely on that.
 */
#include "platform/storage/SqliteSettingsStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>
#include <variant>
#include <vector>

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
// The UNIQUE pair works with the OR IGNORE of the insert below: a text set aside again at a later
// start adds no second row, and the first reason and time stay.
constexpr const char* kCreateSetAside =
    "CREATE TABLE IF NOT EXISTS damaged_entries ("
    "key TEXT NOT NULL, text TEXT NOT NULL, reason TEXT NOT NULL, time TEXT NOT NULL, UNIQUE (key, text))";
constexpr const char* kInsertSetAside =
    "INSERT OR IGNORE INTO damaged_entries (key, text, reason, time) VALUES (?1, ?2, ?3, ?4)";
// ReadRow, RenderRow and Open address these columns by position, 0 for the key up to 4 for
// text_value, so a change of order here must be made there too.
constexpr const char* kSelectAll = "SELECT key, kind, int_value, real_value, text_value FROM settings";
// A conflict replaces all three value columns, not just the one in use. A key that goes from int 5
// to string "a" ends with int_value NULL, so no value of the former type lingers.
constexpr const char* kUpsert =
    "INSERT INTO settings (key, kind, int_value, real_value, text_value) VALUES (?1, ?2, ?3, ?4, ?5) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, int_value = excluded.int_value, "
    "real_value = excluded.real_value, text_value = excluded.text_value";
constexpr const char* kDelete = "DELETE FROM settings WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM settings";

// Extended codes carry the primary code in their low byte: 267 & 0xff is 11, which is
// SQLITE_CORRUPT. Comparing the whole code would miss such variants.
bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
}

// What the player can do about an error that keeps the file from being opened or written.
std::string_view Remedy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CANTOPEN || primary == SQLITE_READONLY || primary == SQLITE_PERM
               ? "; make it and its folder writable"
               : "";
}

// Local time to the second, with only digits and a dash, so it can be part of a folder name. Two
// calls within one second give the same text, which is why the folder names built from it are
// checked for collisions.
std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// SQLite's bind calls take the length as an int, and a negative one means "read up to the first
// zero byte". A larger size has to be refused before the cast.
bool FitsInt(size_t size) {
    return size <= static_cast<size_t>(INT_MAX);
}

constexpr std::string_view kMovingSuffix = ".moving";
// What makes up the file on disk besides itself: its logs, and a log link kept by earlier versions.
constexpr std::string_view kSetSuffixes[] = {"-wal", "-journal", "-wal.kept", "-shm", ""};

// Makes the renames inside a folder durable; a folder that cannot be synced is only less safe.
void SyncFolder(const std::filesystem::path& folder) {
    // Renames are entries of the folder, so it is the folder's own descriptor that gets synced.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// A column as SQL would write it, so a set-aside row shows exactly what was stored.
std::string SqlLiteral(sqlite3_stmt* row, int column) {
    switch (sqlite3_column_type(row, column)) {
        case SQLITE_INTEGER:
            return std::to_string(sqlite3_column_int64(row, column));
        case SQLITE_FLOAT: {
            char text[32];
            // Without a precision, to_chars writes the shortest text that reads back as the same
            // double, at most 24 characters. It adds no terminating zero, so the end comes from
            // result.ptr.
            const auto result = std::to_chars(text, text + sizeof text, sqlite3_column_double(row, column));
            return std::string(text, result.ptr);
        }
        case SQLITE_TEXT: {
            const std::string_view text(reinterpret_cast<const char*>(sqlite3_column_text(row, column)),
                                        static_cast<size_t>(sqlite3_column_bytes(row, column)));
            std::string quoted = "'";
            for (char c : text) {
                // A quote inside the text is doubled as in SQL: it's becomes 'it''s'.
                if (c == '\'') quoted += '\'';
                quoted += c;
            }
            return quoted + "'";
        }
        case SQLITE_BLOB: {
            static constexpr char kHex[] = "0123456789abcdef";
            // The pointer may be null for an empty blob; the loop then runs zero times and the
            // result is X''.
            const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(row, column));
            std::string hex = "X'";
            for (int i = 0; i < sqlite3_column_bytes(row, column); ++i) {
                // High half first: the byte 0x4f gives "4f".
                hex += kHex[bytes[i] >> 4];
                hex += kHex[bytes[i] & 0xf];
            }
            return hex + "'";
        }
        default:
            return "NULL";
    }
}

// The key is left out because the set-aside entry carries it in a field of its own. An int row
// without its number reads "kind 1, int_value NULL, real_value NULL, text_value NULL".
std::string RenderRow(sqlite3_stmt* row) {
    return "kind " + SqlLiteral(row, 1) + ", int_value " + SqlLiteral(row, 2) + ", real_value " +
           SqlLiteral(row, 3) + ", text_value " + SqlLiteral(row, 4);
}

using RowValue = std::variant<std::monostate, int, float, std::string>;

// The value of a row of kSelectAll, or nothing and why.
RowValue ReadRow(sqlite3_stmt* row, std::string& damage) {
    // A kind that is not stored as an integer becomes 0, which matches no case, so it ends at the
    // "unknown kind" report below the switch, with the stored value shown.
    const int kind = sqlite3_column_type(row, 1) == SQLITE_INTEGER ? sqlite3_column_int(row, 1) : 0;
    switch (static_cast<Kind>(kind)) {
        case Kind::Int: {
            // The stored type is tested first because SQLite converts on request: the text 'abc'
            // read as an integer would quietly give 0.
            if (sqlite3_column_type(row, 2) != SQLITE_INTEGER) {
                damage = "an int entry without a whole number";
                return {};
            }
            // Read as 64 bits so that the range test sees the full number; a 32-bit read would
            // already have cut it down.
            const sqlite3_int64 i = sqlite3_column_int64(row, 2);
            if (i < INT_MIN || i > INT_MAX) {
                damage = "an int entry beyond the 32-bit range";
                return {};
            }
            return static_cast<int>(i);
        }
        case Kind::Float: {
            const int type = sqlite3_column_type(row, 3);
            // SQLite stores NaN as NULL.
            if (type == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
            // A whole number is accepted too, since it converts to a float without ambiguity.
            if (type != SQLITE_FLOAT && type != SQLITE_INTEGER) {
                damage = "a float entry without a number";
                return {};
            }
            const double d = sqlite3_column_double(row, 3);
            // Only finite values are held to the range, because casting 1e39 to float is
            // undefined. An infinity is a legitimate float and passes through.
            if (std::isfinite(d) && std::fabs(d) > FLT_MAX) {
                damage = "a float entry beyond the float range";
                return {};
            }
            return static_cast<float>(d);
        }
        case Kind::String:
            if (sqlite3_column_type(row, 4) != SQLITE_TEXT) {
                damage = "a string entry without text";
                return {};
            }
            return std::string(reinterpret_cast<const char*>(sqlite3_column_text(row, 4)),
                               static_cast<size_t>(sqlite3_column_bytes(row, 4)));
    }
    damage = "unknown kind " + SqlLiteral(row, 1);
    return {};
}

}  // namespace

// When this constructor throws, the destructor does not run, so the handles must be closed on each
// throwing path, either here or inside Open.
SqliteSettingsStore::SqliteSettingsStore(std::filesystem::path file) : m_path(std::move(file)) {
    const std::filesystem::path folder = m_path.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec)
            throw StorageError("cannot create the settings folder " + folder.string() + ": " + ec.message());
    }
    // This has to precede Open, which would create a new file at the same path; the leftovers of
    // the old set could then no longer be told from the new one.
    FinishInterruptedMoves();
    if (Open() == OpenResult::Ok) return;
    // The connection must be gone before its files are renamed. Open returned before switching
    // checkpoints on close back on, so this close leaves the log as it was.
    CloseHandles();
    MoveDamagedFileAside();
    if (Open() == OpenResult::Ok) return;
    CloseHandles();
    throw StorageError("a fresh settings file at " + m_path.string() + " is unusable");
}

// The last commit has to happen in this body: once it ends, the base class can no longer reach the
// WriteChanges override.
SqliteSettingsStore::~SqliteSettingsStore() {
    try {
        Close();
    } catch (...) {
        // Nothing can be reported from a destructor; Close has logged what it could.
    }
}

// A second call does nothing, as the connection is already null. The file is closed whatever
// Commit returns.
void SqliteSettingsStore::Close() {
    if (!m_db) return;
    Commit();
    CloseHandles();
}

// Ok leaves the connection and all statements ready. Damaged leaves them for the caller to close,
// and a throw comes after they have been closed here.
SqliteSettingsStore::OpenResult SqliteSettingsStore::Open() {
    const std::string where = m_path.string();
    int rc = sqlite3_open_v2(where.c_str(), &m_db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        // The connection can be null when SQLite could not allocate it, and then only the code can
        // be put into words. The text is copied before CloseHandles because it belongs to the
        // connection.
        const std::string reason = m_db ? sqlite3_errmsg(m_db) : sqlite3_errstr(rc);
        CloseHandles();
        throw StorageError("cannot open the settings file " + where + ": " + reason +
                           std::string(Remedy(rc)));
    }
    sqlite3_extended_result_codes(m_db, 1);
    // Waits up to 1000 ms for a lock held by another connection before a statement fails as busy.
    sqlite3_busy_timeout(m_db, 1000);
    // SQLite falls back to read-only when the file cannot be written; every save would then fail.
    if (sqlite3_db_readonly(m_db, "main") == 1) {
        CloseHandles();
        throw StorageError("the settings file " + where +
                           " can only be read, not written; make it and its folder writable");
    }
    // Until the file is judged, closing must leave it and its write-ahead log as found: a close
    // would otherwise copy the log into a file that is about to be set aside, and delete the log.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    // A failure that means a damaged file is reported; anything else (read-only folder, I/O) throws.
    auto check = [&](int code) {
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return true;
        if (IsDamage(code)) return false;
        const std::string reason = sqlite3_errmsg(m_db);
        CloseHandles();
        throw StorageError("cannot use the settings file " + where + ": " + reason +
                           std::string(Remedy(code)));
    };

    // Judge the file before anything writes to it, so a damaged one is kept as it was found.
    sqlite3_stmt* quickCheck = nullptr;
    if (!check(sqlite3_prepare_v2(m_db, "PRAGMA quick_check", -1, &quickCheck, nullptr)))
        return OpenResult::Damaged;
    // A sound file answers with a single row "ok"; otherwise the first row describes a problem.
    // The text is looked at only when there is a row.
    rc = sqlite3_step(quickCheck);
    const bool sound =
        rc == SQLITE_ROW &&
        std::string_view(reinterpret_cast<const char*>(sqlite3_column_text(quickCheck, 0))) == "ok";
    sqlite3_finalize(quickCheck);
    // The code is checked before the verdict, so a lock or an I/O error throws instead of sending
    // a healthy file aside.
    if (!check(rc) || !sound) return OpenResult::Damaged;

    // A table of another shape fails to prepare these: the schema is unreadable.
    auto prepare = [&](const char* sql, sqlite3_stmt** statement) {
        const int code = sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
        // A plain SQL error, such as a missing column, counts as damage here, whereas check would
        // throw for it.
        return (code & 0xff) == SQLITE_ERROR ? false : check(code);
    };
    sqlite3_stmt* select = nullptr;
    // Holds a reference to the pointer, so it finalizes whatever select was prepared later, on
    // early returns and throws as well; null is harmless. On a Damaged return this happens before
    // the caller closes the connection.
    struct Finalize {
        sqlite3_stmt*& statement;
        ~Finalize() { sqlite3_finalize(statement); }
    } finalizeSelect{select};
    // An existing table proves its shape here, before the first statement that can write. A new
    // file has no table yet, so its statements wait until it is created below.
    if (HasSettingsTable()) {
        if (!prepare(kSelectAll, &select) || !prepare(kUpsert, &m_upsert)) return OpenResult::Damaged;
    }

    // Switching the journal mode is the first step that can change the file, so it has to stay
    // below the checks above.
    if (!check(sqlite3_exec(m_db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr)))
        return OpenResult::Damaged;
    if (!check(sqlite3_exec(m_db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)))
        return OpenResult::Damaged;
    if (!check(sqlite3_exec(m_db, kCreateTable, nullptr, nullptr, nullptr))) return OpenResult::Damaged;
    if (!check(sqlite3_exec(m_db, kCreateSetAside, nullptr, nullptr, nullptr))) return OpenResult::Damaged;
    // The null tests skip the two statements already prepared for an existing table. BEGIN
    // IMMEDIATE takes the write lock at the start, so a busy file is met before any change is made
    // rather than halfway through a batch.
    if ((!select && !prepare(kSelectAll, &select)) || (!m_upsert && !prepare(kUpsert, &m_upsert)) ||
        !prepare("BEGIN IMMEDIATE", &m_begin) || !prepare("COMMIT", &m_commit) ||
        !prepare("ROLLBACK", &m_rollback) || !prepare(kDelete, &m_delete) ||
        !prepare(kDeleteAll, &m_deleteAll) || !prepare(kInsertSetAside, &m_setAside)) {
        return OpenResult::Damaged;
    }

    // Rows are collected here and loaded only after the whole table has been read. If damage turns
    // up midway, memory holds nothing that would mix with the fresh file.
    std::vector<std::pair<std::string, Value>> rows;
    struct DamagedRow {
        SetAsideEntry entry;
        // Only a text key can be named to delete the row.
        bool drop;
    };
    std::vector<DamagedRow> damagedRows;
    while ((rc = sqlite3_step(select)) == SQLITE_ROW) {
        std::string reason;
        Value value = ReadRow(select, reason);
        if (sqlite3_column_type(select, 0) != SQLITE_TEXT) {
            const std::string key = SqlLiteral(select, 0);
            Log::Warning("a settings entry without a text key (" + key + ") was set aside");
            // The reason from ReadRow gives way to the key's, and drop is false because the delete
            // statement binds its key as text and would not match this row.
            damagedRows.push_back({{key, RenderRow(select), "the key is not text"}, false});
            continue;
        }
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(select, 0)),
                        static_cast<size_t>(sqlite3_column_bytes(select, 0)));
        if (!reason.empty()) {
            Log::Warning("settings entry '" + key + "' is damaged (" + reason +
                         "); it reads as its default and its row was set aside");
            damagedRows.push_back({{std::move(key), RenderRow(select), std::move(reason)}, true});
            continue;
        }
        rows.emplace_back(std::move(key), std::move(value));
    }
    // The loop ends on anything but a row, so this tells a finished read from one broken off by
    // damage or an error.
    if (!check(rc)) return OpenResult::Damaged;

    for (auto& [key, value] : rows) Load(std::move(key), std::move(value));
    // A damaged row leaves the table in the same commit that keeps its text.
    for (const DamagedRow& row : damagedRows) {
        SetAside(row.entry.key, row.entry.text, row.entry.reason);
        if (row.drop) DropAtNextCommit(row.entry.key);
    }
    // From here on the file is accepted, and a normal close may fold the log back into it.
    sqlite3_db_config(m_db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    return OpenResult::Ok;
}

// Anything but a found row, a failed query included, answers false.
bool SqliteSettingsStore::HasSettingsTable() {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(m_db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'settings'", -1,
                       &statement, nullptr);
    const bool found = sqlite3_step(statement) == SQLITE_ROW;
    sqlite3_finalize(statement);
    return found;
}

// Finalizing or closing null does nothing, so this can be called repeatedly and from a
// half-finished Open. The pointers must return to null, or the next Open would take a dead
// m_upsert for a prepared one.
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

// A bare name such as "settings.db" has an empty parent path, which can be neither listed nor
// opened; "." stands for the same place.
std::filesystem::path SqliteSettingsStore::folder() const {
    const std::filesystem::path folder = m_path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// A damaged file goes aside with its logs into a folder named "<file>.damaged-<time>.moving" that
// is renamed "<file>.damaged-<time>" once it holds them all. The fresh file is made only after
// that rename, so a ".moving" folder found at start means a move was cut short: whatever of the
// set is still in place belongs to it. Every step is a rename; nothing of the set is ever deleted.
void SqliteSettingsStore::MoveDamagedFileAside() {
    const std::string base = m_path.filename().string() + ".damaged-" + Timestamp();
    std::string name = base;
    std::error_code ec;
    // Both the final and the ".moving" form of a name must be free. If the plain one is taken, the
    // next tries end in "-2", "-3" and so on.
    for (int n = 2; std::filesystem::exists(folder() / name, ec) ||
                    std::filesystem::exists(folder() / (name + std::string(kMovingSuffix)), ec);
         ++n)
        name = base + "-" + std::to_string(n);
    const std::filesystem::path staging = folder() / (name + std::string(kMovingSuffix));
    // create_directory returns false without an error when the folder already exists; that counts
    // as failure too, so two moves do not share a folder.
    if (!std::filesystem::create_directory(staging, ec) || ec)
        throw StorageError("cannot make the folder " + staging.string() +
                           " for the damaged settings file: " + ec.message());
    // The marker folder must be durable before the first file enters it, or a crash could leave
    // part of the set moved with nothing to show where.
    SyncFolder(folder());
    CompleteMove(staging);
}

void SqliteSettingsStore::FinishInterruptedMoves() {
    const std::string prefix = m_path.filename().string() + ".damaged-";
    // The folders are gathered before any is completed, because CompleteMove renames entries of
    // the very folder being listed.
    std::vector<std::filesystem::path> cutShort;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder(), ec)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(prefix) && name.ends_with(kMovingSuffix) && entry.is_directory(ec))
            cutShort.push_back(entry.path());
    }
    for (const std::filesystem::path& staging : cutShort) CompleteMove(staging);
}

// Works from any stage of a move: files that have already gone are skipped and the rest follow, so
// a new move and a resumed one take the same path.
void SqliteSettingsStore::CompleteMove(const std::filesystem::path& staging) {
    auto move = [](const std::filesystem::path& from, const std::filesystem::path& to) {
        std::error_code ec;
        std::filesystem::rename(from, to, ec);
        if (ec)
            throw StorageError("cannot move the damaged settings file " + from.string() + " to " +
                               to.string() + ": " + ec.message());
    };
    // Logs first, the file last; a move cut short anywhere here is finished at the next start.
    for (std::string_view suffix : kSetSuffixes) {
        const std::filesystem::path from = m_path.string() + std::string(suffix);
        std::error_code ec;
        // symlink_status looks at the link itself, so a log link whose target is gone still counts
        // as present and is moved along.
        if (!std::filesystem::exists(std::filesystem::symlink_status(from, ec))) continue;
        const std::string name = m_path.filename().string() + std::string(suffix);
        // A name already taken there (a second cut-short move) gets a number, never a replacement.
        std::filesystem::path to = staging / name;
        for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(to, ec)); ++n)
            to = staging / (name + "." + std::to_string(n));
        move(from, to);
    }
    // The moved files are made durable on both sides before the folder loses its ".moving" name;
    // otherwise a crash could leave a finished-looking folder with part of the set missing.
    SyncFolder(staging);
    SyncFolder(folder());

    const std::string stagingName = staging.filename().string();
    // Cuts the 7 characters of ".moving", so "settings.db.damaged-<time>.moving" becomes
    // "settings.db.damaged-<time>".
    const std::string base = stagingName.substr(0, stagingName.size() - kMovingSuffix.size());
    std::filesystem::path target = folder() / base;
    std::error_code ec;
    for (int n = 2; std::filesystem::exists(target, ec); ++n)
        target = folder() / (base + "-" + std::to_string(n));
    move(staging, target);
    SyncFolder(folder());

    m_damagedCopy = target / m_path.filename();
    Log::Warning("the settings file " + m_path.string() + " was damaged; it was moved to " +
                 m_damagedCopy.string() + " and a fresh one was started");
}

std::string SqliteSettingsStore::WriteChanges(bool clearAll, std::span<const Change> changes,
                                              std::span<const SetAsideEntry> setAside) {
    // A frame without changes costs no transaction. As this comes before the test for a closed
    // file, an empty commit after Close still succeeds.
    if (!clearAll && changes.empty() && setAside.empty()) return {};
    // A pending clear counts as one: with 3 changed keys and 1 set-aside text the total is 5.
    const size_t count = changes.size() + (clearAll ? 1 : 0) + setAside.size();
    if (!m_db) {
        Log::Error("settings commit refused: " + m_path.string() + " is closed; " + std::to_string(count) +
                   " changes stay pending");
        return "the settings file is closed";
    }
    std::string failure = WriteBatch(clearAll, changes, setAside);
    if (failure.empty()) return failure;
    Log::Error("settings commit to " + m_path.string() + " failed and was rolled back (" + failure + "); " +
               std::to_string(count) + " changes stay pending");
    return failure;
}

std::string SqliteSettingsStore::WriteBatch(bool clearAll, std::span<const Change> changes,
                                            std::span<const SetAsideEntry> setAside) {
    std::string failure;
    // The message is copied before the reset, while it still belongs to this step. The reset makes
    // the statement usable for the next row or commit; it does not clear the bindings.
    auto run = [&](sqlite3_stmt* statement) {
        const bool done = sqlite3_step(statement) == SQLITE_DONE;
        if (!done) failure = sqlite3_errmsg(m_db);
        sqlite3_reset(statement);
        return done;
    };
    auto abandon = [&] {
        // Some errors make SQLite roll back by itself, which turns autocommit back on, and a
        // further ROLLBACK would fail. The statement is stepped directly rather than through run,
        // so the first failure text survives.
        if (!sqlite3_get_autocommit(m_db)) {
            sqlite3_step(m_rollback);
            sqlite3_reset(m_rollback);
        }
        return failure;
    };

    // No transaction has begun if this fails, so there is nothing to abandon.
    if (!run(m_begin)) return failure;
    // The kept texts go first, so a rewrite of the same entry never lands without them.
    if (!setAside.empty()) {
        const std::string now = Timestamp();
        for (const SetAsideEntry& entry : setAside) {
            // The comma sets the text first, and abandon then returns it after rolling back.
            if (!FitsInt(entry.key.size()) || !FitsInt(entry.text.size()) || !FitsInt(entry.reason.size()))
                return failure = "a set-aside text is too long", abandon();
            // SQLITE_STATIC makes SQLite keep the pointer instead of a copy, so the strings must
            // stay unchanged until the step is done. Clearing the bindings afterwards drops those
            // pointers.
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
    // The clear runs before the changes, so values set after a DeleteAll survive it.
    if (clearAll && !run(m_deleteAll)) return abandon();
    for (Change change : changes) {
        const std::string& key = change->first;
        const Value& value = change->second.value;
        if (!FitsInt(key.size())) return failure = "a key is too long", abandon();
        sqlite3_stmt* statement = m_upsert;
        // A deleted key needs only its name bound, and deleting one that was never stored succeeds
        // without effect.
        if (std::holds_alternative<std::monostate>(value)) {
            statement = m_delete;
            sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        } else {
            sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
            // All three value columns start as NULL and one is then filled in: the float 0.5 is
            // bound as kind 2, NULL, 0.5, NULL.
            sqlite3_bind_null(statement, 3);
            sqlite3_bind_null(statement, 4);
            sqlite3_bind_null(statement, 5);
            if (const int* i = std::get_if<int>(&value)) {
                sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Int));
                sqlite3_bind_int(statement, 3, *i);
            } else if (const float* f = std::get_if<float>(&value)) {
                sqlite3_bind_int(statement, 2, static_cast<int>(Kind::Float));
                // Widening to double is exact, so ReadRow narrows it back to the same float.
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
    // A failed COMMIT can leave the transaction open, so it too goes through abandon; the next
    // BEGIN would otherwise fail.
    if (!run(m_commit)) return abandon();
    return failure;
}

}  // namespace platform
