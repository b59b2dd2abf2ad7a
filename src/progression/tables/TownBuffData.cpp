/*
 * Reads a town booster row from JSON, the base entity first and then the booster's own columns.
 */
#include "progression/tables/TownBuffData.h"

#include "progression/tables/TableCells.h"
#include "progression/tables/TownBuffTable.h"

namespace Tollbrook {

void TownBuffData::Init(const JSONObject* data) {
    TBEntity::Init(data);
    if (data) setDatas(*data);
}

void TownBuffData::Update(const JSONObject* data) {
    TBEntity::Update(data);
    if (data) setDatas(*data);
}

void TownBuffData::setDatas(const JSONObject& data) {
    // The one cell here that must name an enum member; an absent or unknown skill throws before
    // Value and Price are assigned.
    m_SkillType = TableCells::Enum<Tollbrook::SkillType>(data, TownBuffTable::tableName, id(), "SkillType");
    m_Value = data.GetFloat("Value");
    m_Price = data.GetInt("Price");
}

}  // namespace Tollbrook
