#pragma once

#include <cstdint>

#include "foundation/JSONObject.h"
#include "progression/SkillType.h"
#include "services/TBEntity.h"

namespace Tollbrook {

// One row of "TownBuffs": a booster a town can run for a number of business days.
class TownBuffData final : public TBEntity {
public:
    TownBuffData() = default;
    explicit TownBuffData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    Tollbrook::SkillType SkillType() const { return m_SkillType; }
    // Read by the shift: a fraction of time or arrival wait, or a factor on sales or tips.
    float Value() const { return m_Value; }
    // Diamonds the lobby charges for the booster.
    int32_t Price() const { return m_Price; }

private:
    void setDatas(const JSONObject& data);

    Tollbrook::SkillType m_SkillType = Tollbrook::SkillType::None;
    float m_Value = 0;
    int32_t m_Price = 0;
};

}  // namespace Tollbrook
