#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/JSONObject.h"
#include "progression/tables/BowlInnerImageType.h"
#include "progression/tables/DecoType.h"
#include "progression/tables/PositionType.h"
#include "progression/tables/QBEnchantEntity.h"

namespace Tollbrook {

// One decoration of "Decorations": straws, toppings, the ice and hot elements and the candy.
class DecorationData final : public QBEnchantEntity {
public:
    DecorationData() = default;
    explicit DecorationData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    Tollbrook::DecoType DecoType() const { return m_DecoType; }
    // Sprite on an item "Ingame/Deco/{0}"; the bowl content and the reward icon too
    const std::string& FileName() const { return m_FileName; }
    // Elemental only: the cup's element overlay; 0 also gives the ice cup back
    int32_t ObjectIndex() const { return m_ObjectIndex; }
    // Where a Topping sits on an item
    Tollbrook::PositionType PositionType() const { return m_PositionType; }
    // How a bowl shows its content
    Tollbrook::BowlInnerImageType BowlInnerImageType() const { return m_BowlInnerImageType; }
    const std::string& BowlBackFileName() const { return m_BowlBackFileName; }
    const std::string& BowlFrontFileName() const { return m_BowlFrontFileName; }
    // Gold per unit when the container is refilled
    int32_t PurchasePrice() const { return m_PurchasePrice; }
    int32_t Level() const { return m_Level; }
    // Patience seconds the decoration adds to an ordered item
    float OrderTime() const { return m_OrderTime; }

private:
    void setDatas(const JSONObject& data);

    Tollbrook::DecoType m_DecoType = Tollbrook::DecoType::Straw;
    std::string m_FileName;
    int32_t m_ObjectIndex = 0;
    Tollbrook::PositionType m_PositionType = Tollbrook::PositionType::Center;
    Tollbrook::BowlInnerImageType m_BowlInnerImageType = Tollbrook::BowlInnerImageType::Single;
    std::string m_BowlBackFileName;
    std::string m_BowlFrontFileName;
    int32_t m_PurchasePrice = 0;
    int32_t m_Level = 0;
    float m_OrderTime = 0;
};

}  // namespace Tollbrook
