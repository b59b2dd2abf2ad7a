#pragma once

#include <vector>

#include "foundation/JSONObject.h"
#include "services/TBEntity.h"

namespace Tollbrook {

// One row of "VipGacha": the VIP ids an invitation can draw and the absolute chance of each.
class VipGachaData final : public TBEntity {
public:
    VipGachaData() = default;
    explicit VipGachaData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    const std::vector<int>& IDs() const { return m_IDs; }
    const std::vector<float>& Rates() const { return m_Rates; }

    // One weighted pick; -1 when the draw falls beyond the rates' sum.
    [[nodiscard]] int RandomID() const;

private:
    void setDatas(const JSONObject& data);

    std::vector<int> m_IDs;
    std::vector<float> m_Rates;
};

}  // namespace Tollbrook
