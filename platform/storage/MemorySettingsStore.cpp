#include "platform/storage/MemorySettingsStore.h"

namespace platform {

std::string MemorySettingsStore::WriteChanges(bool, std::span<const Change> changes,
                                              std::span<const SetAsideEntry> setAside) {
    if (m_failCommits) return "commits are set to fail";
    ++m_commitCount;
    m_lastCommitKeys.clear();
    for (Change change : changes) m_lastCommitKeys.push_back(change->first);
    m_committedSetAside.insert(m_committedSetAside.end(), setAside.begin(), setAside.end());
    return {};
}

}  // namespace platform
