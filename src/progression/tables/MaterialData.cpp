/*
 * Fills one fruit row from JSON in two layers: the base class reads the shared upgrade and unlock
 * columns, then setDatas reads the fruit's own. A null object leaves the fruit's own fields
 * untouched.
 */
#include "progression/tables/MaterialData.h"

#include "progression/tables/MaterialTable.h"
#include "progression/tables/TableCells.h"

namespace Tollbrook {

void MaterialData::Init(const JSONObject* data) {
    QBEnchantEntity::Init(data);
    if (data) setDatas(*data);
}

// The base Update goes first, as QBEnchantEntity asks of derived rows.
void MaterialData::Update(const JSONObject* data) {
    QBEnchantEntity::Update(data);
    if (data) setDatas(*data);
}

void MaterialData::setDatas(const JSONObject& data) {
    m_DropFruitFileName = TableCells::Text(data, "DropFruitFileName");
    m_FileNameHalf = TableCells::Text(data, "FileNameHalf");
    m_FileNameFull = TableCells::Text(data, "FileNameFull");
    m_PurchasePrice = data.GetInt("PurchasePrice");
    m_EnchantID = data.GetInt("EnchantID");
    m_TanghuruID = data.GetInt("TanghuruID");
}

}  // namespace Tollbrook
