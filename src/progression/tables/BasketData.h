#pragma once

#include <cstdint>
#include <string>

#include "foundation/JSONObject.h"
#include "services/TBEntity.h"

namespace Tollbrook {

// One row of "Baskets": the capacity and look of a fruit's basket at one level of its capacity upgrade.
class BasketData final : public TBEntity {
public:
    BasketData() = default;
    explicit BasketData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    int32_t MaterialID() const { return m_MaterialID; }
    // Sprites "Ingame/Basket/{0}".
    const std::string& BackFileName() const { return m_BackFileName; }
    const std::string& FrontFileName() const { return m_FrontFileName; }
    // Fruits the basket holds at this level; the fill ratio is the count divided by it.
    int32_t MaxValue() const { return m_MaxValue; }
    float ShadowRate() const { return m_ShadowRate; }
    // 0-based level of the fruit's capacity upgrade at which the row applies.
    int32_t Enchant() const { return m_Enchant; }

private:
    void setDatas(const JSONObject& data);

    int32_t m_MaterialID = 0;
    std::string m_BackFileName;
    std::string m_FrontFileName;
    int32_t m_MaxValue = 0;
    float m_ShadowRate = 0;
    int32_t m_Enchant = 0;
};

}  // namespace Tollbrook
