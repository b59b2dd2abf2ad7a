#pragma once

#include <cstdint>

#include "foundation/JSONObject.h"
#include "services/TBEntity.h"

namespace Tollbrook {

// One cup of "Cups": how many drink layers it holds and its scale on the order sheet.
class CupData final : public TBEntity {
public:
    CupData() = default;
    explicit CupData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    // A drink item in this cup gets one drink per layer; the cup is full when it holds that many.
    int32_t Layer() const { return m_Layer; }
    float OrderScale() const { return m_OrderScale; }

private:
    void setDatas(const JSONObject& data);

    int32_t m_Layer = 0;
    float m_OrderScale = 0;
};

}  // namespace Tollbrook
