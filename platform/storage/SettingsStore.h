#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The text of an entry that its reader could not understand, kept so that no rewrite loses it.
struct SetAsideEntry {
    std::string key;
    std::string text;
    std::string reason;
    bool operator==(const SetAsideEntry&) const = default;
};

// What a key holds; None when it is absent.
enum class SettingKind { None, Int, Float, String };

// Int, float and string values by key. A key holds the type of its last write; a read of another
// type gives the default. Reads come from memory; writes are buffered until Commit, which the
// application calls at the end of every frame, at pause and at quit (the game never flushes).
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0) const = 0;
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = "") const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    // The type of the key's last write, so a reader can tell a value of another kind from a default.
    virtual SettingKind KindOf(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Writes every buffered change at once, all or nothing. False when the changes could not be
    // written; they then stay pending for the next call.
    virtual bool Commit() = 0;
    // Keys changed since the last successful commit, plus one for a pending DeleteAll.
    virtual size_t pendingChanges() const = 0;
    // Why the last commit failed, in plain words; empty when it succeeded.
    virtual const std::string& commitFailure() const = 0;

    // Keeps `text` of entry `key` aside: it lands with the next commit, in the same transaction as any
    // rewrite of the entry, so calling this before rewriting a damaged entry loses nothing. The same
    // key and text are kept once.
    virtual void SetAside(std::string_view key, std::string_view text, std::string_view reason) = 0;
    // Everything set aside since the store was opened, committed or not.
    virtual const std::vector<SetAsideEntry>& setAsideEntries() const = 0;
};

}  // namespace platform
