/*
 * Copies one "Bowls" row into typed members, at creation and at each update.
 */
#include "progression/tables/BowlData.h"

#include "progression/tables/BowlTable.h"
#include "progression/tables/TableCells.h"

namespace Tollbrook {

void BowlData::Init(const JSONObject* data) {
    TBEntity::Init(data);
    if (data) setDatas(*data);
}

void BowlData::Update(const JSONObject* data) {
    TBEntity::Update(data);
    if (data) setDatas(*data);
}

// id() identifies the row to the enumeration reader, so Init and Update call the base first. The
// other cells are read without it.
void BowlData::setDatas(const JSONObject& data) {
    m_DecoType = TableCells::Enum<Tollbrook::DecoType>(data, BowlTable::tableName, id(), "DecoType");
    m_BackFileName = TableCells::Text(data, "BackFileName");
    m_FrontFileName = TableCells::Text(data, "FrontFileName");
    m_MaxValue = data.GetInt("MaxValue");
    m_Enchant = data.GetInt("Enchant");
}

}  // namespace Tollbrook
