#pragma once

#include "platform/storage/BufferedSettingsStore.h"

namespace platform {

// Settings kept in memory only, for tests; a commit writes nothing but is counted.
class MemorySettingsStore final : public BufferedSettingsStore {
public:
    int commitCount() const { return m_commitCount; }

protected:
    bool WriteChanges(bool clearAll, std::span<const Change> changes) override;

private:
    int m_commitCount = 0;
};

}  // namespace platform
