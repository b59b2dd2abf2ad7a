#pragma once

#include <cstdint>

#include "foundation/JSONObject.h"
#include "progression/tables/PaymentType.h"
#include "services/TBEntity.h"

namespace Tollbrook {

// One row of "Fields": how the farm field of index ID - 1 comes to be owned.
class FieldData final : public TBEntity {
public:
    FieldData() = default;
    explicit FieldData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    // Default: owned from the start; Purchase: bought with diamonds.
    Tollbrook::PaymentType PaymentType() const { return m_PaymentType; }
    // Diamonds
    int32_t Price() const { return m_Price; }

private:
    void setDatas(const JSONObject& data);

    Tollbrook::PaymentType m_PaymentType = Tollbrook::PaymentType::None;
    int32_t m_Price = 0;
};

}  // namespace Tollbrook
