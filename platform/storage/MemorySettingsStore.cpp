#include "platform/storage/MemorySettingsStore.h"

#include <algorithm>
#include <utility>

namespace platform {

std::string MemorySettingsStore::WriteChanges(bool, std::span<const Change> changes,
                                              std::span<const SetAsideEntry> setAside) {
    if (m_failCommits) return "commits are set to fail";
    ++m_commitCount;
    // The last commit's key texts are written over rather than copied anew, as the game commits every
    // frame; texts a shorter commit leaves over wait in a list as long as the longest commit.
    const size_t kept = std::min(m_lastCommitKeys.size(), changes.size());
    for (size_t i = 0; i < kept; ++i) m_lastCommitKeys[i].assign(changes[i]->first);
    while (m_lastCommitKeys.size() > changes.size()) {
        m_spareKeys.push_back(std::move(m_lastCommitKeys.back()));
        m_lastCommitKeys.pop_back();
    }
    for (size_t i = kept; i < changes.size(); ++i) {
        std::string& key = m_lastCommitKeys.emplace_back();
        if (!m_spareKeys.empty()) {
            key = std::move(m_spareKeys.back());
            m_spareKeys.pop_back();
        }
        key.assign(changes[i]->first);
    }
    m_spareKeys.reserve(m_lastCommitKeys.capacity());
    m_committedSetAside.insert(m_committedSetAside.end(), setAside.begin(), setAside.end());
    return {};
}

}  // namespace platform
