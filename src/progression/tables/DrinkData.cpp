/*
 * Fills a drink from its row, on the same path for Init and Update. The base runs first because
 * the list and colour readers are given id().
 */
#include "progression/tables/DrinkData.h"

#include "progression/tables/DrinkTable.h"
#include "progression/tables/TableCells.h"

namespace Tollbrook {

void DrinkData::Init(const JSONObject* data) {
    TBEntity::Init(data);
    if (data) setDatas(*data);
}

void DrinkData::Update(const JSONObject* data) {
    TBEntity::Update(data);
    if (data) setDatas(*data);
}

void DrinkData::setDatas(const JSONObject& data) {
    // DrinkTable::GetData sorts only its query, say to 1, 2, so a list held here as 2, 1 is not
    // found.
    m_Materials = TableCells::IntList(data, DrinkTable::tableName, id(), "Materials");
    m_ColorTop = TableCells::Colour(data, DrinkTable::tableName, id(), "ColorTop");
    m_ColorBottom = TableCells::Colour(data, DrinkTable::tableName, id(), "ColorBottom");
    m_Level = data.GetInt("Level");
    m_CookieHotID = data.GetInt("CookieHotID");
    m_CookieIceID = data.GetInt("CookieIceID");
}

}  // namespace Tollbrook
