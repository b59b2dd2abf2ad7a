#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/JSONObject.h"
#include "services/TBEntity.h"

namespace Tollbrook {

// One row of "Recipes": the stations a stage sets out and the weighted choices its orders are drawn
// from. Every column ending in Rate or Rates holds absolute probabilities parallel to its id list.
// A list column the row lacks is no list.
class RecipeData final : public TBEntity {
public:
    RecipeData() = default;
    explicit RecipeData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    const std::optional<std::vector<int>>& MaterialIDs() const { return m_MaterialIDs; }
    const std::optional<std::vector<int>>& DecorationIDs() const { return m_DecorationIDs; }
    const std::optional<std::vector<int>>& DrinkIDs() const { return m_DrinkIDs; }
    const std::optional<std::vector<float>>& DrinkRates() const { return m_DrinkRates; }
    const std::optional<std::vector<std::vector<int>>>& DrinkDecoIDs() const { return m_DrinkDecoIDs; }
    const std::optional<std::vector<std::vector<float>>>& DrinkDecoRates() const { return m_DrinkDecoRates; }
    const std::optional<std::vector<int>>& SideDishIDs() const { return m_SideDishIDs; }
    const std::optional<std::vector<std::vector<int>>>& SideDishDecos() const { return m_SideDishDecos; }
    const std::optional<std::vector<std::vector<float>>>& SideDishDecoRates() const {
        return m_SideDishDecoRates;
    }
    const std::optional<std::vector<int>>& CupIDs() const { return m_CupIDs; }
    const std::optional<std::vector<float>>& CupRates() const { return m_CupRates; }
    const std::optional<std::vector<int>>& GuestIDs() const { return m_GuestIDs; }
    const std::optional<std::vector<float>>& GuestRates() const { return m_GuestRates; }
    int32_t MinGuestDrinkOrder() const { return m_MinGuestDrinkOrder; }
    int32_t MaxGuestDrinkOrder() const { return m_MaxGuestDrinkOrder; }
    int32_t MinGuestSideDishOrder() const { return m_MinGuestSideDishOrder; }
    int32_t MaxGuestSideDishOrder() const { return m_MaxGuestSideDishOrder; }
    // Entry 0 weighs a Drink item, entry 1 a SideDish item.
    const std::optional<std::vector<float>>& GuestOrderFoodTypeRates() const {
        return m_GuestOrderFoodTypeRates;
    }
    // Entry i weighs an order of i + 1 items; entry 2 and later mean three items.
    const std::optional<std::vector<float>>& GuestOrderCountRate() const { return m_GuestOrderCountRate; }

private:
    void setDatas(const JSONObject& data);

    std::optional<std::vector<int>> m_MaterialIDs;
    std::optional<std::vector<int>> m_DecorationIDs;
    std::optional<std::vector<int>> m_DrinkIDs;
    std::optional<std::vector<float>> m_DrinkRates;
    std::optional<std::vector<std::vector<int>>> m_DrinkDecoIDs;
    std::optional<std::vector<std::vector<float>>> m_DrinkDecoRates;
    std::optional<std::vector<int>> m_SideDishIDs;
    std::optional<std::vector<std::vector<int>>> m_SideDishDecos;
    std::optional<std::vector<std::vector<float>>> m_SideDishDecoRates;
    std::optional<std::vector<int>> m_CupIDs;
    std::optional<std::vector<float>> m_CupRates;
    std::optional<std::vector<int>> m_GuestIDs;
    std::optional<std::vector<float>> m_GuestRates;
    int32_t m_MinGuestDrinkOrder = 0;
    int32_t m_MaxGuestDrinkOrder = 0;
    int32_t m_MinGuestSideDishOrder = 0;
    int32_t m_MaxGuestSideDishOrder = 0;
    std::optional<std::vector<float>> m_GuestOrderFoodTypeRates;
    std::optional<std::vector<float>> m_GuestOrderCountRate;
};

}  // namespace Tollbrook
