#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/VY_Singleton.h"
#include "progression/Decoration.h"

namespace Tollbrook {

// One container per decoration, by decoration id in insertion order, kept in
// "SAVE_DECORATION_MANAGER_KEY".
class DecorationManager : public VY_Singleton<DecorationManager> {
    friend class VY_Singleton<DecorationManager>;

public:
    using DecorationMap = std::vector<std::pair<int32_t, std::shared_ptr<Decoration>>>;

    // Rebuilds the containers from the entry (new objects every time) and adds one holding its own
    // GetEmptyValue for every row it lacks, then writes the entry when it added any. Saved containers
    // without a row and repeated ids (the first kept) are skipped; an entry that does not read leaves the
    // new containers and is not overwritten until the next change.
    void LoadDatas();
    void SaveDatas() const;

    [[nodiscard]] std::shared_ptr<Decoration> Get(int32_t id) const;
    const DecorationMap& Dict() const { return m_dict; }

    // Nothing for none; otherwise adds `v` units and writes the entry.
    void Add(Decoration* deco, int32_t v);
    // The gold filling the container would cost now (zero or negative); changes nothing.
    [[nodiscard]] int32_t GetUseRefillGold(const Decoration* deco) const;
    // Fills the container by buying its room; books the cost on the shift only when `isUseWealth`.
    // Returns the cost.
    int32_t Refill(Decoration* deco, bool isUseWealth);

private:
    DecorationManager() = default;

    DecorationMap m_dict;
    mutable std::string m_saveText;
};

}  // namespace Tollbrook
