#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/VY_Singleton.h"
#include "progression/Basket.h"

namespace Tollbrook {

// One basket per material, by material id in insertion order, kept in "SAVE_BASKET_MANAGER_KEY".
class BasketManager : public VY_Singleton<BasketManager> {
    friend class VY_Singleton<BasketManager>;

public:
    using BasketMap = std::vector<std::pair<int32_t, std::shared_ptr<Basket>>>;

    // Rebuilds the baskets from the entry (new objects every time) and adds a full basket, at the
    // material's first "Baskets" row, for every material it lacks. Nothing is written here: the first
    // change writes. Saved baskets of a material without a "Baskets" row and repeated ids (the first
    // kept) are skipped; an entry that does not read leaves the full baskets and stays as it is until
    // the next change.
    void LoadDatas();
    // Writes every basket's MaterialID and Value as the entry's JSON list, in the list's order.
    void SaveDatas() const;

    [[nodiscard]] std::shared_ptr<Basket> Get(int32_t materialID) const;
    const BasketMap& Dict() const { return m_dict; }

    // The shift gold a refill would cost now (zero or negative), taking storehouse stock first; changes
    // nothing.
    [[nodiscard]] int32_t GetUseRefillGold(const Basket* basket) const;
    // Fills the basket: storehouse stock first, the rest bought. Books the cost on the shift only when
    // `isUseWealth` (callers that asked GetUseRefillGold book it themselves). Returns the cost booked.
    int32_t Refill(Basket* basket, bool isUseWealth);

private:
    BasketManager() = default;

    BasketMap m_dict;
    // Every basket use saves: the entry's text is written into this kept buffer, so that a save
    // allocates nothing once it has grown.
    mutable std::string m_saveText;
};

}  // namespace Tollbrook
