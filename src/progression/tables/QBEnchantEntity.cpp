/*
 * Reads the upgrade and unlock columns shared by several item rows. Init and Update pass the
 * object to the base entity, then to ReadColumns unless it is null.
 */
#include "progression/tables/QBEnchantEntity.h"

namespace Tollbrook {

namespace {

// Only some item tables have these columns; without one the field keeps what it held.
void ReadIfPresent(const JSONObject& data, std::string_view column, int32_t& field) {
    if (!data.Get(column).IsNothing()) field = data.GetInt(column);
}

}  // namespace

QBEnchantEntity::QBEnchantEntity(const JSONObject* data) {
    // During construction this class's Init runs, never a derived override, so derived columns are
    // not read here.
    QBEnchantEntity::Init(data);
}

void QBEnchantEntity::Init(const JSONObject* data) {
    TBEntity::Init(data);
    if (data) ReadColumns(*data);
}

void QBEnchantEntity::Update(const JSONObject* data) {
    TBEntity::Update(data);
    if (data) ReadColumns(*data);
}

void QBEnchantEntity::ReadColumns(const JSONObject& data) {
    m_EnchantIdQuantity = data.GetInt("EnchantIdQuantity");
    m_EnchantIdRefillTime = data.GetInt("EnchantIdRefillTime");
    m_EnchantIdPriceSale = data.GetInt("EnchantIdPriceSale");
    // On an Update without this column, an earlier value of 5 stays 5.
    ReadIfPresent(data, "EnchantIdMixTime", m_EnchantIdMixTime);
    ReadIfPresent(data, "LockTownID", m_LockTownID);
    ReadIfPresent(data, "LockTownBusinessDays", m_LockTownBusinessDays);
}

}  // namespace Tollbrook
