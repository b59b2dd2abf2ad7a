#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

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
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Writes every buffered change at once, all or nothing. False when the changes could not be
    // written; they then stay pending for the next call.
    virtual bool Commit() = 0;
    // Keys changed since the last successful commit, plus one for a pending DeleteAll.
    virtual size_t pendingChanges() const = 0;
};

}  // namespace platform
