#include "platform/storage/MemorySettingsStore.h"

namespace platform {

bool MemorySettingsStore::WriteChanges(bool, std::span<const Change> changes) {
    ++m_commitCount;
    m_lastCommitKeys.clear();
    for (Change change : changes) m_lastCommitKeys.push_back(change->first);
    return true;
}

}  // namespace platform
