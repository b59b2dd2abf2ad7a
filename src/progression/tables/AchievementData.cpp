/*
 * Copies one "Achievements" row into typed members, at creation and again at each update, through
 * one shared reader.
 */
#include "progression/tables/AchievementData.h"

#include "progression/tables/AchievementTable.h"
#include "progression/tables/TableCells.h"

namespace Tollbrook {

void AchievementData::Init(const JSONObject* data) {
    TBEntity::Init(data);
    if (data) setDatas(*data);
}

void AchievementData::Update(const JSONObject* data) {
    TBEntity::Update(data);
    if (data) setDatas(*data);
}

// Runs after the base call in Init and Update, since id() is handed to the enumeration reader.
// Null data skips it and leaves the members as they were.
void AchievementData::setDatas(const JSONObject& data) {
    m_AchievementType = TableCells::Enum<Tollbrook::AchievementType>(data, AchievementTable::tableName, id(),
                                                                     "AchievementType");
    m_RepeatType =
        TableCells::Enum<Tollbrook::RepeatType>(data, AchievementTable::tableName, id(), "RepeatType");
    m_TargetID = data.GetInt("TargetID");
    m_Goal = data.GetInt("Goal");
    m_GoalIncrease = data.GetInt("GoalIncrease");
    m_RewardPoolID = data.GetInt("RewardPoolID");
}

}  // namespace Tollbrook
