#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/storage/BufferedSettingsStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform {

// Settings in one SQLite file (WAL, synchronous NORMAL). Texts set aside go to the table
// damaged_entries (key, text, reason, time) beside the settings. Every value is read into memory at open;
// Commit writes a frame's changes in one transaction with statements prepared at open. A damaged
// file is moved aside with its logs (never deleted) and a fresh one made; a damaged row is set aside
// and leaves the table with the next commit. A folder that cannot hold the file, or a file that can
// only be read, throws StorageError.
class SqliteSettingsStore final : public BufferedSettingsStore {
public:
    static constexpr std::string_view kFileName = "settings.db";

    explicit SqliteSettingsStore(std::filesystem::path file);
    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    // Commits what is pending, then closes the file; later commits are refused.
    void Close();

    const std::filesystem::path& path() const { return m_path; }
    // Where a damaged file found at open was moved ("<file>.damaged-<time>/<file name>", its logs
    // beside it); empty when the file was sound.
    const std::filesystem::path& damagedCopy() const { return m_damagedCopy; }

protected:
    std::string WriteChanges(bool clearAll, std::span<const Change> changes,
                             std::span<const SetAsideEntry> setAside) override;

private:
    enum class OpenResult { Ok, Damaged };
    OpenResult Open();
    bool HasSettingsTable();
    void CloseHandles();
    std::filesystem::path folder() const;
    void MoveDamagedFileAside();
    void FinishInterruptedMoves();
    void CompleteMove(const std::filesystem::path& staging);
    // Empty on success, else why the batch was rolled back.
    std::string WriteBatch(bool clearAll, std::span<const Change> changes,
                           std::span<const SetAsideEntry> setAside);

    std::filesystem::path m_path;
    std::filesystem::path m_damagedCopy;
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_begin = nullptr;
    sqlite3_stmt* m_commit = nullptr;
    sqlite3_stmt* m_rollback = nullptr;
    sqlite3_stmt* m_upsert = nullptr;
    sqlite3_stmt* m_delete = nullptr;
    sqlite3_stmt* m_deleteAll = nullptr;
    sqlite3_stmt* m_setAside = nullptr;
};

}  // namespace platform
