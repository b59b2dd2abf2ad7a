/*
 * Copies one VIP row from JSON into fields, with Init and Update sharing setDatas. Base rates and
 * their growth are stored apart, exactly as read; nothing here combines them for a level.
 */
#include "progression/tables/VipData.h"

#include "progression/tables/TableCells.h"
#include "progression/tables/VipTable.h"

namespace Tollbrook {

void VipData::Init(const JSONObject* data) {
    TBEntity::Init(data);
    if (data) setDatas(*data);
}

void VipData::Update(const JSONObject* data) {
    TBEntity::Update(data);
    if (data) setDatas(*data);
}

// Assigns every field, so values from an earlier row do not survive an update. Only the colour
// reader is given the table, row id and column.
void VipData::setDatas(const JSONObject& data) {
    m_GuestID = data.GetInt("GuestID");
    m_Grade = data.GetInt("Grade");
    m_BgColor = TableCells::Colour(data, VipTable::tableName, id(), "BgColor");
    m_IconFileName = TableCells::Text(data, "IconFileName");
    m_Price = data.GetInt("Price");
    m_BaseAppearRate = data.GetFloat("BaseAppearRate");
    m_AppearEnchantRate = data.GetFloat("AppearEnchantRate");
    m_BaseTipRate = data.GetFloat("BaseTipRate");
    m_TipEnchantRate = data.GetFloat("TipEnchantRate");
    m_BaseDropGemRate = data.GetFloat("BaseDropGemRate");
    m_DropGemEnchantRate = data.GetFloat("DropGemEnchantRate");
    m_ExpRate = data.GetFloat("ExpRate");
    m_StarGem = data.GetInt("StarGem");
}

}  // namespace Tollbrook
