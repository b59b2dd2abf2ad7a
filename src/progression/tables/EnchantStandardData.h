#pragma once

#include <cstdint>

#include "foundation/JSONObject.h"
#include "progression/WealthType.h"
#include "services/TBEntity.h"

namespace Tollbrook {

// One VIP level of "EnchantStandards"; the row's id is the level. A VIP at level L takes its bonuses
// from row L and its next experience need and level-up price from row L + 1.
class EnchantStandardData final : public TBEntity {
public:
    EnchantStandardData() = default;
    explicit EnchantStandardData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    float VipIncrease() const { return m_VipIncrease; }
    // Multiplier of the VIP row's bonus steps at this level.
    float VipTotalIncrease() const { return m_VipTotalIncrease; }
    // Experience to reach this level, before the VIP row's experience rate.
    int32_t VipExp() const { return m_VipExp; }
    WealthType VipEnchantWealthType() const { return m_VipEnchantWealthType; }
    int32_t VipEnchantPrice() const { return m_VipEnchantPrice; }

private:
    void setDatas(const JSONObject& data);

    float m_VipIncrease = 0;
    float m_VipTotalIncrease = 0;
    int32_t m_VipExp = 0;
    WealthType m_VipEnchantWealthType = WealthType::Gold;
    int32_t m_VipEnchantPrice = 0;
};

}  // namespace Tollbrook
