#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/JSONObject.h"
#include "foundation/Nullable.h"
#include "progression/Wealth.h"
#include "progression/WealthType.h"
#include "progression/tables/EnchantEntityData.h"

namespace Tollbrook {

// The player's level of one upgrade: an "EnchantEntitys" row id and a 0-based level. Readers take Value
// wherever a station or a town needs the upgraded quantity.
class EnchantEntity : public Nullable {
public:
    EnchantEntity(int32_t id, int32_t enchant);
    // From a saved {"ID", "Enchant"} object; a missing or unreadable field reads 0.
    explicit EnchantEntity(const JSONObject& saved);
    ~EnchantEntity() override = default;

    int32_t ID() const { return m_ID; }
    int32_t Enchant() const { return m_Enchant; }
    void Enchant(int32_t value) { m_Enchant = value; }

    // The row of ID, looked up on first use and kept once found; nullptr without one.
    const Tollbrook::EnchantEntityData* EnchantEntityData() const;

    // The value at the current level; 0 without the row or past the list.
    float Value() const;
    // The value one level up; 0 without the row or at the last level.
    float NextValue() const;
    // True without the row or at the last level.
    bool Max() const;
    // The currencies and amounts of the next level's price; nullptr without the row or past the list.
    const std::vector<WealthType>* CurrentEnchantWealthTypes() const;
    const std::vector<int>* CurrentEnchantPrices() const;
    // The next level's price as lines for Wealth::Valid / Wealth::Use; false when the currencies have no
    // amounts to pair with (the price is unknown).
    [[nodiscard]] bool CurrentEnchantPrice(std::vector<Wealth::PriceLine>& lines) const;

    // False at Max; otherwise whether the wallet covers the whole price of the next level.
    [[nodiscard]] bool ValidEnchant() const;

    virtual JSONMapPtr getSaveData() const;
    // Raises the level and writes the manager's entry; false at the last level or without the row. It
    // does not pay: the caller has paid the price before.
    virtual bool OnEnchant();

private:
    int32_t m_ID = 0;
    int32_t m_Enchant = 0;
    mutable std::shared_ptr<const Tollbrook::EnchantEntityData> m_data;
};

}  // namespace Tollbrook
