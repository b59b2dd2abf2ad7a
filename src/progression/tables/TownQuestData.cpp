/*
 * Reads one quest row from JSON and tells whether a target id counts towards it. Init and Update
 * hand the row to the base class first, then to setDatas, which passes id() to the cell readers; a
 * null row leaves this class's fields as they are.
 */
#include "progression/tables/TownQuestData.h"

#include <algorithm>

#include "progression/tables/TableCells.h"
#include "progression/tables/TownQuestTable.h"

namespace Tollbrook {

void TownQuestData::Init(const JSONObject* data) {
    TBEntity::Init(data);
    if (data) setDatas(*data);
}

void TownQuestData::Update(const JSONObject* data) {
    TBEntity::Update(data);
    if (data) setDatas(*data);
}

void TownQuestData::setDatas(const JSONObject& data) {
    const std::string_view table = TownQuestTable::tableName;
    m_AchievementType = TableCells::Enum<Tollbrook::AchievementType>(data, table, id(), "AchievementType");
    m_TargetIDs = TableCells::IntList(data, table, id(), "TargetIDs");
    m_Goal = data.GetInt("Goal");
    m_RewardGold = data.GetInt("RewardGold");
    // Town 3 with Index 10000 would give 3 * 10000 + 10000 = 40000, the key of town 4 with Index
    // 0.
    m_Index = data.GetInt("Index");
    // An index past the range would give a key inside the next town's range.
    if (m_Index < 0 || m_Index > kMaxIndex) TableCells::Fail("Index must be 0 to 9999", table, id(), "Index");
}

// Without a list no target matches.
bool TownQuestData::HasTarget(int targetID) const {
    return m_TargetIDs && std::find(m_TargetIDs->begin(), m_TargetIDs->end(), targetID) != m_TargetIDs->end();
}

}  // namespace Tollbrook
