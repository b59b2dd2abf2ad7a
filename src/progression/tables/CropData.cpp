/*
 * Fills a crop from one table row. Init and Update share setDatas and run the base step first,
 * because setDatas passes id() to the enum reader to identify the row. Null data still reaches the
 * base but leaves the crop's own fields alone.
 */
#include "progression/tables/CropData.h"

#include "progression/tables/CropTable.h"
#include "progression/tables/TableCells.h"

namespace Tollbrook {

void CropData::Init(const JSONObject* data) {
    TBEntity::Init(data);
    if (data) setDatas(*data);
}

void CropData::Update(const JSONObject* data) {
    TBEntity::Update(data);
    if (data) setDatas(*data);
}

void CropData::setDatas(const JSONObject& data) {
    m_MaterialID = data.GetInt("MaterialID");
    m_RewardPoolID = data.GetInt("RewardPoolID");
    m_CompleteFileName = TableCells::Text(data, "CompleteFileName");
    m_PrefixFileName = TableCells::Text(data, "PrefixFileName");
    m_GrowTimeSec = data.GetInt("GrowTimeSec");
    m_SeedPriceType = TableCells::Enum<WealthType>(data, CropTable::tableName, id(), "SeedPriceType");
    m_SeedPrice = data.GetInt("SeedPrice");
    m_SeedName = TableCells::Text(data, "SeedName");
    m_CompleteEffectSkin = TableCells::Text(data, "CompleteEffectSkin");
    // Exactly 1 turns this on; 0, 2 and -1 give false.
    m_AD = data.GetInt("AD") == 1;
}

}  // namespace Tollbrook
