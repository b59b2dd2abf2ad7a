/*
 * Reads a side dish row from JSON and answers two questions about it: whether the player has
 * unlocked it and which decorations it takes. The unlock answer is worked out from the live town
 * on each call and not stored, so it follows the player's progress.
 */
#include "progression/tables/SideDishData.h"

#include "progression/Town.h"
#include "progression/TownManager.h"

#include "progression/tables/SideDishTable.h"
#include "progression/tables/TableCells.h"

namespace Tollbrook {

void SideDishData::Init(const JSONObject* data) {
    QBEnchantEntity::Init(data);
    if (data) setDatas(*data);
}

void SideDishData::Update(const JSONObject* data) {
    QBEnchantEntity::Update(data);
    if (data) setDatas(*data);
}

void SideDishData::setDatas(const JSONObject& data) {
    m_FileName = TableCells::Text(data, "FileName");
    m_SideDishType =
        TableCells::Enum<Tollbrook::SideDishType>(data, SideDishTable::tableName, id(), "SideDishType");
    m_MaterialID = data.GetInt("MaterialID");
    m_OrderScale = data.GetFloat("OrderScale");
    m_PurchasePrice = data.GetInt("PurchasePrice");
    m_ExtraOrderTime = data.GetInt("ExtraOrderTime");
    m_Level = data.GetInt("Level");
    // Assigned even when the column is absent, so an Update without it drops the earlier list.
    m_ValidDecoIDs = TableCells::IntList(data, SideDishTable::tableName, id(), "ValidDecoIDs");
}

bool SideDishData::Valid() const {
    const std::shared_ptr<Town> town = TownManager::Instance()->Get(LockTownID());
    if (!town || !town->isPurchase()) return false;
    // The limit itself counts: with 3 days required, 2 days run is too few and 3 is enough.
    return town->BusinessDays() >= LockTownBusinessDays();
}

bool SideDishData::ValidDeco(int id) const {
    // A missing list and an empty one give the same answer: no decoration fits.
    if (!m_ValidDecoIDs) return false;
    for (int deco : *m_ValidDecoIDs)
        if (deco == id) return true;
    return false;
}

}  // namespace Tollbrook
