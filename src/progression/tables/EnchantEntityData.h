#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/JSONObject.h"
#include "progression/WealthType.h"
#include "services/TBEntity.h"

namespace Tollbrook {

// One row of "EnchantEntitys": an upgrade's value at every level and the price of every level-up.
// Levels count from 0; entry L of Values is the value at level L, group L of the price lists the price
// of going from L to L + 1, its currencies and amounts paid together.
class EnchantEntityData final : public TBEntity {
public:
    EnchantEntityData() = default;
    explicit EnchantEntityData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    const std::string& FileName() const { return m_FileName; }
    const std::string& IconFileName() const { return m_IconFileName; }
    const std::optional<std::vector<float>>& Values() const { return m_Values; }
    const std::optional<std::vector<std::vector<WealthType>>>& EnchantWealthTypes() const {
        return m_EnchantWealthTypes;
    }
    const std::optional<std::vector<std::vector<int>>>& EnchantPrices() const { return m_EnchantPrices; }

    // The value at `level`; 0 when the level is not within Values.
    float ValueAt(int32_t level) const;
    // The value one level up; 0 when that level is not within Values.
    float NextValueAt(int32_t level) const;
    // True when `level` + 1 is not below the number of values.
    bool IsLastLevel(int32_t level) const;
    // The highest level, the number of values less one (-1 without values); the screen's star count.
    int32_t MaxLevel() const;
    // The currencies and the amounts of the level-up from `level`; nullptr past their list.
    [[nodiscard]] const std::vector<WealthType>* EnchantWealthTypesAt(int32_t level) const;
    [[nodiscard]] const std::vector<int>* EnchantPricesAt(int32_t level) const;

private:
    void setDatas(const JSONObject& data);

    std::string m_FileName;
    std::string m_IconFileName;
    std::optional<std::vector<float>> m_Values;
    std::optional<std::vector<std::vector<WealthType>>> m_EnchantWealthTypes =
        std::vector<std::vector<WealthType>>{};
    std::optional<std::vector<std::vector<int>>> m_EnchantPrices;
};

}  // namespace Tollbrook
