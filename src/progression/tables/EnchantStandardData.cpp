/*
 * Fills one VIP level row from its JSON object. Init and Update both run the base entity's step
 * first and then the same column read, which a null object skips.
 */
#include "progression/tables/EnchantStandardData.h"

#include "progression/tables/EnchantStandardTable.h"
#include "progression/tables/TableCells.h"

namespace Tollbrook {

void EnchantStandardData::Init(const JSONObject* data) {
    TBEntity::Init(data);
    if (data) setDatas(*data);
}

void EnchantStandardData::Update(const JSONObject* data) {
    TBEntity::Update(data);
    if (data) setDatas(*data);
}

void EnchantStandardData::setDatas(const JSONObject& data) {
    m_VipIncrease = data.GetFloat("VipIncrease");
    m_VipTotalIncrease = data.GetFloat("VipTotalIncrease");
    m_VipExp = data.GetInt("VipExp");
    // Passes id() along with the cell, so the base call has to come before setDatas.
    m_VipEnchantWealthType =
        TableCells::Enum<WealthType>(data, EnchantStandardTable::tableName, id(), "VipEnchantWealthType");
    m_VipEnchantPrice = data.GetInt("VipEnchantPrice");
}

}  // namespace Tollbrook
