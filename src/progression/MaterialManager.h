#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "foundation/VY_Singleton.h"
#include "platform/core/Event.h"

namespace Tollbrook {

// The storehouse: units of every fruit the player holds, by "Materials" id in insertion order, kept in
// "SAVE_MATERIAL_MANAGER_KEY". The farm and reward pools fill it; basket refills draw from it.
class MaterialManager : public VY_Singleton<MaterialManager> {
    friend class VY_Singleton<MaterialManager>;

public:
    using MaterialMap = std::vector<std::pair<int32_t, int32_t>>;

    // Raised with the material id and its new count whenever a count changes.
    platform::Event<int32_t, int32_t> OnChangeMaterial;

    // Rebuilds the counts from the entry and adds 0 for every row it lacks, then writes the entry when it
    // added any. Saved counts without a row and repeated ids (the first kept) are skipped; an entry that
    // does not read leaves zero everywhere and is not overwritten until the next change.
    void LoadDatas();
    void SaveDatas() const;

    // 0 for an id not held.
    [[nodiscard]] int32_t GetValue(int32_t id) const;
    // False, and nothing else, for an id not held, a count below `v` or a negative `v`; otherwise the
    // count drops, the entry is written, then the event is raised.
    [[nodiscard]] bool Use(int32_t id, int32_t v);
    // A new id starts at `v`; the event is raised, then the entry is written.
    void Add(int32_t id, int32_t v);

    const MaterialMap& Dict() const { return m_dict; }

private:
    MaterialManager() = default;

    int32_t* Find(int32_t id);

    MaterialMap m_dict;
};

}  // namespace Tollbrook
