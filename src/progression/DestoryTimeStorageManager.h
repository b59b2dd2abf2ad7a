#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/VY_Singleton.h"
#include "platform/base/DateTime.h"

namespace Tollbrook {

// Cooldown end times (local time) by numeric id, kept in "SAVE_DESTORY_TIME_STORAGE_KEY". The game's
// one cooldown is the hour between two server loads.
class DestoryTimeStorageManager : public VY_Singleton<DestoryTimeStorageManager> {
    friend class VY_Singleton<DestoryTimeStorageManager>;

public:
    using TimeMap = std::vector<std::pair<int32_t, platform::DateTime>>;

    // True when the id has no end time or the clock is past it (at the end time itself, still false).
    [[nodiscard]] bool ValidAD(int32_t id) const;
    // The id's cooldown now ends `addSec` seconds from now, replacing any earlier end. Writes the entry.
    void WatchAd(int32_t id, int32_t addSec);
    // The id's end time; MinValue when it has none.
    [[nodiscard]] platform::DateTime GetDateTime(int32_t id) const;

    // Rebuilds the end times from the entry; never writes. Keys that are not 32-bit decimal integers
    // and repeated ids are skipped (the first kept); an unreadable time reads MinValue, so that
    // cooldown is over. An entry that is not a JSON object leaves no cooldowns and is kept as it is
    // until the next change.
    void LoadDatas();
    void SaveDatas() const;

    const TimeMap& Dict() const { return m_dict; }

private:
    DestoryTimeStorageManager() = default;

    TimeMap m_dict;
};

}  // namespace Tollbrook
