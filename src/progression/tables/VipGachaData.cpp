/*
 * Reads the ids and rates of one draw row and picks an id from them. The two lists come from
 * separate columns, and RandomID passes them on together.
 */
#include "progression/tables/VipGachaData.h"

#include "foundation/Util.h"
#include "progression/tables/TableCells.h"
#include "progression/tables/VipGachaTable.h"

namespace Tollbrook {

void VipGachaData::Init(const JSONObject* data) {
    TBEntity::Init(data);
    if (data) setDatas(*data);
}

void VipGachaData::Update(const JSONObject* data) {
    TBEntity::Update(data);
    if (data) setDatas(*data);
}

void VipGachaData::setDatas(const JSONObject& data) {
    // An absent column becomes an empty list.
    m_IDs = TableCells::IntList(data, VipGachaTable::tableName, id(), "IDs").value_or(std::vector<int>{});
    try {
        m_Rates = Util::ParseFloatList(data, "Rates").value_or(std::vector<float>{});
    } catch (const UtilError& error) {
        // The parse error alone carries no row, so it is reported again with table, id and column.
        TableCells::Fail(error.what(), VipGachaTable::tableName, id(), "Rates");
    }
}

int VipGachaData::RandomID() const {
    return Util::RandomID(m_IDs, m_Rates);
}

}  // namespace Tollbrook
