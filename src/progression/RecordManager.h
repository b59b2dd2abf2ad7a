#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/VY_Singleton.h"
#include "progression/GlobalRecord.h"
#include "progression/GlobalRecordType.h"
#include "progression/StageRecordType.h"

namespace Tollbrook {

// Lifetime statistics in two settings entries: the shift tally's counters summed over every finished
// shift ("SAVE_RECORD_KEY"), and open-ended counters by kind and id ("SAVE_GLOBAL_RECORD_KEY") that the
// rankings report. Every addition writes its entry at once; loading never writes.
class RecordManager : public VY_Singleton<RecordManager> {
public:
    // The lifetime total of a kind; 0 when never booked.
    [[nodiscard]] int32_t Get(StageRecordType type) const;
    // Adds every (kind, amount) in the map's order; a new kind starts at the amount. Writes the entry.
    void Add(const StageRecordDict& dict);

    // The first record of that kind and id, or null.
    [[nodiscard]] std::shared_ptr<const GlobalRecord> GetGlobal(GlobalRecordType type, int32_t id) const;
    // Every record of that kind, in list order.
    [[nodiscard]] std::vector<std::shared_ptr<const GlobalRecord>> GetGlobals(GlobalRecordType type) const;
    // Adds to the record of (kind, id), made at the end of the list when absent. Writes the entry.
    void AddGlobal(GlobalRecordType type, int32_t id, int32_t value);

    // The global records, then the stage totals; each entry on its own, so a bad one spoils only itself.
    void LoadDatas();
    void LoadGlobalRecordDatas();
    void LoadStageRecordDatas();

    const StageRecordDict& stageRecords() const { return m_stageRecordDict; }
    const std::vector<std::shared_ptr<GlobalRecord>>& globalRecords() const { return m_globalRecords; }

private:
    friend class VY_Singleton<RecordManager>;
    RecordManager() = default;

    void SaveStageRecordDatas() const;
    void SaveGlobalRecordDatas() const;

    StageRecordDict m_stageRecordDict;
    std::vector<std::shared_ptr<GlobalRecord>> m_globalRecords;
};

}  // namespace Tollbrook
