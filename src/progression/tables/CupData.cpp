/*
 * Reads a cup's cells through one helper, so Init and Update fill the same fields; null data
 * changes neither of them.
 */
#include "progression/tables/CupData.h"

namespace Tollbrook {

void CupData::Init(const JSONObject* data) {
    TBEntity::Init(data);
    if (data) setDatas(*data);
}

void CupData::Update(const JSONObject* data) {
    TBEntity::Update(data);
    if (data) setDatas(*data);
}

void CupData::setDatas(const JSONObject& data) {
    m_Layer = data.GetInt("Layer");
    m_OrderScale = data.GetFloat("OrderScale");
}

}  // namespace Tollbrook
