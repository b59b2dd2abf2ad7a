/*
 * Reads the two enum columns of a side-dish machine row after the base entity has read its own
 * part.
 */
#include "progression/tables/SideDishMachineData.h"

#include "progression/tables/SideDishMachineTable.h"
#include "progression/tables/TableCells.h"

namespace Tollbrook {

void SideDishMachineData::Init(const JSONObject* data) {
    QBEnchantEntity::Init(data);
    if (data) setDatas(*data);
}

void SideDishMachineData::Update(const JSONObject* data) {
    QBEnchantEntity::Update(data);
    if (data) setDatas(*data);
}

void SideDishMachineData::setDatas(const JSONObject& data) {
    // Both cells are required: an absent or unknown name throws. The defaults Ice and Icecream
    // therefore last only in a row that was given no JSON.
    m_Elemental =
        TableCells::Enum<Tollbrook::Elemental>(data, SideDishMachineTable::tableName, id(), "Elemental");
    m_SideDishType = TableCells::Enum<Tollbrook::SideDishType>(data, SideDishMachineTable::tableName, id(),
                                                               "SideDishType");
}

}  // namespace Tollbrook
