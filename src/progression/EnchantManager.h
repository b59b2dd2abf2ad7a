#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/VY_Singleton.h"
#include "progression/EnchantEntity.h"

namespace Tollbrook {

// Every upgrade level of the player, by "EnchantEntitys" row id in insertion order, kept in
// "SAVE_ENCHANT_MANAGER_KEY".
class EnchantManager : public VY_Singleton<EnchantManager> {
    friend class VY_Singleton<EnchantManager>;

public:
    using EnchantMap = std::vector<std::pair<int32_t, std::shared_ptr<EnchantEntity>>>;

    // Rebuilds the records from the entry and adds one at level 0 for every row it lacks, then writes the
    // entry when it added any. Saved records without a row and repeated ids (the first kept) are skipped;
    // an entry that does not read leaves level 0 everywhere and is not overwritten until the next change.
    void LoadDatas();
    void SaveDatas() const;

    // The record of that id, or nullptr.
    [[nodiscard]] std::shared_ptr<EnchantEntity> Get(int32_t id) const;
    const EnchantMap& Dict() const { return m_dict; }

private:
    EnchantManager() = default;

    EnchantMap m_dict;
};

}  // namespace Tollbrook
