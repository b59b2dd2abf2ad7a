#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "foundation/JSONObject.h"
#include "foundation/Nullable.h"
#include "progression/tables/BasketData.h"
#include "progression/tables/MaterialData.h"

namespace Tollbrook {

class EnchantEntity;

// One fruit basket at the counter: how many units of its material it holds. It loses one per fruit
// dragged out and is refilled through BasketManager.
class Basket final : public Nullable {
public:
    Basket(int32_t materialID, int32_t value);
    // From a saved {"MaterialID", "Value"} object; a missing or unreadable field reads 0.
    explicit Basket(const JSONObject& saved);

    // One listener; assigning replaces the previous one. Called with the new value after every set.
    std::function<void(int32_t)> OnChangeValue;

    int32_t MaterialID() const { return m_MaterialID; }
    int32_t Value() const { return m_value; }
    void Value(int32_t value);

    // The "Materials" row, looked up on first use and kept once found; nullptr without one.
    const Tollbrook::MaterialData* MaterialData() const;
    // The "Baskets" row of the material at the level of its capacity upgrade, looked up on first use and
    // kept once found (a later upgrade takes effect for the next load's baskets); nullptr without the
    // upgrade record or a matching row.
    const Tollbrook::BasketData* BasketData() const;

    // The material's upgrade records; nullptr without the material row or the record.
    [[nodiscard]] std::shared_ptr<EnchantEntity> GetEnchantEntityQuantity() const;
    [[nodiscard]] std::shared_ptr<EnchantEntity> GetEnchantEntityRefillTime() const;
    [[nodiscard]] std::shared_ptr<EnchantEntity> GetEnchantEntityMixTime() const;

    // Capacity less Value; 0 without a capacity row.
    int32_t GetEmptyValue() const;
    // Value over capacity; 0 without a capacity row or for a capacity of 0.
    float GetValueRate() const;

    // Takes one unit: books the material use for the shift and writes every basket. False when empty.
    [[nodiscard]] bool Use();
    // Adds `v` units and writes every basket.
    void Add(int32_t v);

    JSONMapPtr getSaveData() const;

private:
    int32_t m_MaterialID = 0;
    int32_t m_value = 0;
    mutable std::shared_ptr<const Tollbrook::BasketData> m_basketData;
    mutable std::shared_ptr<const Tollbrook::MaterialData> m_materialData;
};

}  // namespace Tollbrook
