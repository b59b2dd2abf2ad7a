#pragma once

#include <string>
#include <vector>

#include "platform/storage/BufferedSettingsStore.h"

namespace platform {

// Settings kept in memory only, for tests; a commit writes nothing but is counted.
class MemorySettingsStore final : public BufferedSettingsStore {
public:
    int commitCount() const { return m_commitCount; }
    // The keys the last commit wrote, in the order they first changed after the commit before; lets a
    // test see which writes landed together and in what order.
    const std::vector<std::string>& lastCommitKeys() const { return m_lastCommitKeys; }
    // Set-aside texts that commits wrote, in order.
    const std::vector<SetAsideEntry>& committedSetAside() const { return m_committedSetAside; }
    // Makes the following commits fail (a full disk, a read-only file) until cleared.
    void failCommits(bool fail) { m_failCommits = fail; }

protected:
    std::string WriteChanges(bool clearAll, std::span<const Change> changes,
                             std::span<const SetAsideEntry> setAside) override;

private:
    int m_commitCount = 0;
    std::vector<std::string> m_lastCommitKeys;
    std::vector<std::string> m_spareKeys;
    std::vector<SetAsideEntry> m_committedSetAside;
    bool m_failCommits = false;
};

}  // namespace platform
