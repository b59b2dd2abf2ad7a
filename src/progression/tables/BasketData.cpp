/*
 * Copies one "Baskets" row into typed members, at creation and at each update.
 */
#include "progression/tables/BasketData.h"

#include "progression/tables/TableCells.h"

namespace Tollbrook {

void BasketData::Init(const JSONObject* data) {
    TBEntity::Init(data);
    // Null data leaves the members as they are; on a new object these are zeros and empty file
    // names.
    if (data) setDatas(*data);
}

void BasketData::Update(const JSONObject* data) {
    TBEntity::Update(data);
    if (data) setDatas(*data);
}

void BasketData::setDatas(const JSONObject& data) {
    m_MaterialID = data.GetInt("MaterialID");
    m_BackFileName = TableCells::Text(data, "BackFileName");
    m_FrontFileName = TableCells::Text(data, "FrontFileName");
    m_MaxValue = data.GetInt("MaxValue");
    m_ShadowRate = data.GetFloat("ShadowRate");
    m_Enchant = data.GetInt("Enchant");
}

}  // namespace Tollbrook
