#include "platform/storage/MemorySettingsStore.h"

namespace platform {

bool MemorySettingsStore::WriteChanges(bool, std::span<const Change>) {
    ++m_commitCount;
    return true;
}

}  // namespace platform
