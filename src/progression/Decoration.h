#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "foundation/JSONObject.h"
#include "foundation/Nullable.h"
#include "progression/tables/BowlData.h"
#include "progression/tables/DecorationData.h"

namespace Tollbrook {

class EnchantEntity;

// One decoration container at the counter (straws, toppings, the elements, candy): how many units it
// holds. It loses one per use and is refilled by buying units.
class Decoration final : public Nullable {
public:
    Decoration(int32_t decorationID, int32_t value, int32_t enchant);
    // From a saved {"DecorationID", "Value", "Enchant"} object; a missing or unreadable field reads 0.
    explicit Decoration(const JSONObject& saved);

    // One listener; assigning replaces the previous one. Called with the new value after every set.
    std::function<void(int32_t)> OnChangeValue;

    int32_t DecorationID() const { return m_DecorationID; }
    int32_t Value() const { return m_value; }
    void Value(int32_t value);
    // Stored and reloaded with the container; not used otherwise.
    int32_t Enchant() const { return m_Enchant; }
    void Enchant(int32_t value) { m_Enchant = value; }

    // The "Decorations" row, looked up on first use and kept once found; nullptr without one.
    const Tollbrook::DecorationData* DecorationData() const;
    // The "Bowls" row of the decoration's kind at the level of its capacity upgrade, looked up on first
    // use and kept once found; nullptr without the decoration row, the upgrade record or a matching row.
    const Tollbrook::BowlData* BowlData() const;

    [[nodiscard]] std::shared_ptr<EnchantEntity> GetEnchantEntityQuantity() const;
    [[nodiscard]] std::shared_ptr<EnchantEntity> GetEnchantEntityRefillTime() const;

    // Capacity less Value with a capacity row. Without one: an element's whole capacity (its capacity
    // upgrade's value; elements are refilled only when empty), else 10.
    int32_t GetEmptyValue() const;
    // Value over capacity; 10 (drawn as full) without the decoration row or a capacity row; 0 for a
    // capacity of 0.
    float GetValueRate() const;

    // Takes one unit and writes every container; false when empty.
    [[nodiscard]] bool Use();
    // Adds `v` units and writes every container.
    void Add(int32_t v);

    JSONMapPtr getSaveData() const;
    // Appends getSaveData's record as JSON text, without building it.
    void AppendSaveText(std::string& out) const;

private:
    int32_t m_DecorationID = 0;
    int32_t m_value = 0;
    int32_t m_Enchant = 0;
    mutable std::shared_ptr<const Tollbrook::DecorationData> m_decorationData;
    mutable std::shared_ptr<const Tollbrook::BowlData> m_bowlData;
};

}  // namespace Tollbrook
