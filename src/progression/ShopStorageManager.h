#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/VY_Singleton.h"
#include "progression/ShopStorageData.h"

namespace Tollbrook {

class ShopData;

// One purchase counter per shop row, enforcing the row's limit for the whole account or per calendar
// day, kept in "SAVE_SHOP_STORAGE_KEY". A row has no counter until its first counted purchase.
class ShopStorageManager : public VY_Singleton<ShopStorageManager> {
    friend class VY_Singleton<ShopStorageManager>;

public:
    using StorageMap = std::vector<std::pair<int32_t, std::shared_ptr<ShopStorageData>>>;

    // May the row be bought now. A row without a counter always may, even with a limit of 0; a Day row
    // last counted on another calendar day may again.
    [[nodiscard]] bool Valid(const ShopData* row) const;
    // The row's counter, or null for no row or no counter. A Day counter last counted on another day
    // reads 0 from here on; the entry keeps the old count until the next purchase is written.
    [[nodiscard]] std::shared_ptr<ShopStorageData> Get(const ShopData* row) const;
    // Counts one purchase when the row is valid, and writes the entry whether or not it counted.
    void Purchase(const ShopData* row);

    // Rebuilds the counters from the entry; never writes. Counters of ids with no "Shops" row, repeated
    // ids and records without a readable "ID" are skipped. An entry that is not a JSON list leaves no
    // counters and is kept as it is until the next purchase.
    void LoadDatas();
    void SaveDatas() const;

    const StorageMap& Dict() const { return m_dict; }

private:
    ShopStorageManager() = default;

    [[nodiscard]] std::shared_ptr<ShopStorageData> Find(int32_t id) const;

    StorageMap m_dict;
};

}  // namespace Tollbrook
