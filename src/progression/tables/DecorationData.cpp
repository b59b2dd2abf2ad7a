/*
 * Turns one decoration row into typed fields. Init and Update hand the row to the enchant base
 * first and then to setDatas, which uses id() to name the row to its enum reader. With null data
 * the fields declared here keep their values.
 */
#include "progression/tables/DecorationData.h"

#include "progression/tables/DecorationTable.h"
#include "progression/tables/TableCells.h"

namespace Tollbrook {

void DecorationData::Init(const JSONObject* data) {
    QBEnchantEntity::Init(data);
    if (data) setDatas(*data);
}

void DecorationData::Update(const JSONObject* data) {
    QBEnchantEntity::Update(data);
    if (data) setDatas(*data);
}

void DecorationData::setDatas(const JSONObject& data) {
    // The enum needs its namespace in front, because inside this class the plain name finds the
    // accessor of the same name.
    m_DecoType = TableCells::Enum<Tollbrook::DecoType>(data, DecorationTable::tableName, id(), "DecoType");
    m_FileName = TableCells::Text(data, "FileName");
    m_ObjectIndex = data.GetInt("ObjectIndex");
    m_PositionType =
        TableCells::Enum<Tollbrook::PositionType>(data, DecorationTable::tableName, id(), "PositionType");
    m_BowlInnerImageType = TableCells::Enum<Tollbrook::BowlInnerImageType>(data, DecorationTable::tableName,
                                                                           id(), "BowlInnerImageType");
    m_BowlBackFileName = TableCells::Text(data, "BowlBackFileName");
    m_BowlFrontFileName = TableCells::Text(data, "BowlFrontFileName");
    m_PurchasePrice = data.GetInt("PurchasePrice");
    m_Level = data.GetInt("Level");
    m_OrderTime = data.GetFloat("OrderTime");
}

}  // namespace Tollbrook
