/*
 * Copies a coupon row's cells into fields once the base has handled the row; null data leaves both
 * fields as they were.
 */
#include "progression/tables/CouponData.h"

namespace Tollbrook {

void CouponData::Init(const JSONObject* data) {
    TBEntity::Init(data);
    if (data) setDatas(*data);
}

void CouponData::Update(const JSONObject* data) {
    TBEntity::Update(data);
    if (data) setDatas(*data);
}

void CouponData::setDatas(const JSONObject& data) {
    m_UUID = data.GetInt("UUID");
    m_RewardPoolID = data.GetInt("RewardPoolID");
}

}  // namespace Tollbrook
