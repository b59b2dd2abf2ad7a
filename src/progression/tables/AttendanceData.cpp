/*
 * Copies one "Attendances" row into typed members, for creation and update alike.
 */
#include "progression/tables/AttendanceData.h"

#include "progression/tables/AttendanceTable.h"
#include "progression/tables/TableCells.h"

namespace Tollbrook {

void AttendanceData::Init(const JSONObject* data) {
    TBEntity::Init(data);
    if (data) setDatas(*data);
}

void AttendanceData::Update(const JSONObject* data) {
    TBEntity::Update(data);
    if (data) setDatas(*data);
}

// Called after the base has taken the row, since id() is passed to the enumeration reader; null
// data does not get here.
void AttendanceData::setDatas(const JSONObject& data) {
    m_RewardPoolID = data.GetInt("RewardPoolID");
    m_AttendanceType =
        TableCells::Enum<Tollbrook::AttendanceType>(data, AttendanceTable::tableName, id(), "AttendanceType");
    m_Day = data.GetInt("Day");
}

}  // namespace Tollbrook
