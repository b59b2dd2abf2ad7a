/*
 * Fills a shop row from one JSON object, on construction and again on Update. Both paths let the
 * base entity read its part and then run setDatas, which assigns the shop columns one by one. Enum
 * cells are strict and throw a TableError naming the row, while an absent text cell just reads as
 * empty.
 */
#include "progression/tables/ShopData.h"

#include <algorithm>

#include "progression/tables/ShopTable.h"
#include "progression/tables/TableCells.h"

namespace Tollbrook {

void ShopData::Init(const JSONObject* data) {
    // The base part goes first, since setDatas passes id() to its error reports. A null pointer
    // still reaches the base but leaves the shop columns as they were.
    TBEntity::Init(data);
    if (data) setDatas(*data);
}

void ShopData::Update(const JSONObject* data) {
    TBEntity::Update(data);
    if (data) setDatas(*data);
}

void ShopData::setDatas(const JSONObject& data) {
    const std::string_view table = ShopTable::tableName;
    m_ShopMenuType = TableCells::Enum<Tollbrook::ShopMenuType>(data, table, id(), "ShopMenuType");
    m_priceType = TableCells::Enum<Tollbrook::PriceType>(data, table, id(), "PriceType");
    m_Price = data.GetInt("Price");
    m_PriceTargetID = data.GetInt("PriceTargetID");
    m_PriceIncreaseRate = data.GetFloat("PriceIncreaseRate");
    m_RewardPoolID = data.GetInt("RewardPoolID");
    m_ResultPopupType = TableCells::Enum<PopupType>(data, table, id(), "ResultPopupType");
    m_Index = data.GetInt("Index");
    m_TagText = TableCells::Text(data, "TagText");
    // Double quotes go wherever they stand: a cell holding "+20%" with its quotes is kept as +20%,
    // and one of nothing but quotes becomes empty, so it shows no badge.
    m_TagText.erase(std::remove(m_TagText.begin(), m_TagText.end(), '"'), m_TagText.end());
    m_BgFileName = TableCells::Text(data, "BgFileName");
    m_IconFileName = TableCells::Text(data, "IconFileName");
    m_TextureIndex = data.GetInt("TextureIndex");
    m_ShopDetailPopupType =
        TableCells::Enum<Tollbrook::ShopDetailPopupType>(data, table, id(), "ShopDetailPopupType");
    m_IconScale = data.GetFloat("IconScale");
    m_AdId = data.GetInt("AdId");
    m_AdIntervalSec = data.GetInt("AdIntervalSec");
    m_AnalyticsText = TableCells::Text(data, "AnalyticsText");
    m_PurchasePopupDesc = TableCells::Text(data, "PurchasePopupDesc");
    m_PurchaseLimitType =
        TableCells::Enum<Tollbrook::PurchaseLimitType>(data, table, id(), "PurchaseLimitType");
    m_PurchaseLimitValue = data.GetInt("PurchaseLimitValue");
    // Only 1 reads as true; 0, 2 and -1 are all false.
    m_Renewal = data.GetInt("Renewal") == 1;
}

}  // namespace Tollbrook
