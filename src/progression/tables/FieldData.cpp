/*
 * Fills one field row from JSON: Init and Update each let the base entity take the object first,
 * then read the payment kind and price unless the object is null.
 */
#include "progression/tables/FieldData.h"

#include "progression/tables/FieldTable.h"
#include "progression/tables/TableCells.h"

namespace Tollbrook {

void FieldData::Init(const JSONObject* data) {
    TBEntity::Init(data);
    if (data) setDatas(*data);
}

void FieldData::Update(const JSONObject* data) {
    TBEntity::Update(data);
    if (data) setDatas(*data);
}

void FieldData::setDatas(const JSONObject& data) {
    m_PaymentType =
        TableCells::Enum<Tollbrook::PaymentType>(data, FieldTable::tableName, id(), "PaymentType");
    m_Price = data.GetInt("Price");
}

}  // namespace Tollbrook
