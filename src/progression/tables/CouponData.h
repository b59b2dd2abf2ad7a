#pragma once

#include <cstdint>

#include "foundation/JSONObject.h"
#include "services/TBEntity.h"

namespace Tollbrook {

// One row of "Coupons": the reward pool that a redeemed coupon grants.
class CouponData final : public TBEntity {
public:
    CouponData() = default;
    explicit CouponData(const JSONObject& data) { Init(&data); }

    void Init(const JSONObject* data) override;
    void Update(const JSONObject* data) override;

    // The number the game backend answers when the coupon's code is redeemed.
    int32_t UUID() const { return m_UUID; }
    // The "RewardPools" row granted at rate 1.
    int32_t RewardPoolID() const { return m_RewardPoolID; }

private:
    void setDatas(const JSONObject& data);

    int32_t m_UUID = 0;
    int32_t m_RewardPoolID = 0;
};

}  // namespace Tollbrook
