#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/base/TextHash.h"
#include "platform/storage/SettingsStore.h"

namespace platform {

// The in-memory half shared by the stores: the values, and which keys changed since the last
// commit. A backend only writes the changes out.
class BufferedSettingsStore : public SettingsStore {
public:
    int GetInt(std::string_view key, int defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0) const override;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) const override;
    SettingKind KindOf(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    bool Commit() override;
    size_t pendingChanges() const override;
    const std::string& commitFailure() const override { return m_commitFailure; }
    void SetAside(std::string_view key, std::string_view text, std::string_view reason) override;
    const std::vector<SetAsideEntry>& setAsideEntries() const override { return m_setAside; }

protected:
    // monostate marks a key deleted since the last commit; it reads as absent.
    using Value = std::variant<std::monostate, int, float, std::string>;
    struct Entry {
        Value value;
        bool dirty = false;
    };
    using Map = TextMap<Entry>;
    using Change = const Map::value_type*;

    // Writes the changes and the newly set-aside texts durably in one go. Returns why it failed, in
    // which case nothing may have landed; empty on success. `clearAll` asks to remove every stored key
    // first (set-aside texts stay).
    virtual std::string WriteChanges(bool clearAll, std::span<const Change> changes,
                                     std::span<const SetAsideEntry> setAside) = 0;

    // Fills memory from a backend at open, without marking anything pending.
    void Load(std::string key, Value value);
    // Removes a stored row that reads as nothing at the next commit, beside the text set aside for it.
    void DropAtNextCommit(std::string_view key);

private:
    const Value* Find(std::string_view key) const;
    Entry& Touch(std::string_view key);

    Map m_values;
    std::vector<Change> m_changes;
    bool m_clearAll = false;
    std::vector<SetAsideEntry> m_setAside;
    // m_setAside[m_setAsideCommitted...] are still to be written.
    size_t m_setAsideCommitted = 0;
    std::string m_commitFailure;
};

}  // namespace platform
