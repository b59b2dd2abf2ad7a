#include "progression/tables/AttendanceTable.h"

#include <algorithm>

namespace Tollbrook {

void AttendanceTable::loadDatas() {
    LoadLocalFile(tableName, true);
}

void AttendanceTable::InsertData(const std::vector<JSONObject>& datas) {
    // Every row is built before any is kept, so a bad cell leaves the table as it was.
    std::vector<std::shared_ptr<const AttendanceData>> rows;
    rows.reserve(datas.size());
    for (const JSONObject& data : datas) rows.push_back(std::make_shared<const AttendanceData>(data));
    s_datas.insert(s_datas.end(), rows.begin(), rows.end());
}

std::vector<std::shared_ptr<const AttendanceData>> AttendanceTable::GetDatas(AttendanceType type) {
    std::vector<std::shared_ptr<const AttendanceData>> rows;
    for (const auto& data : s_datas)
        if (data->AttendanceType() == type) rows.push_back(data);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->Day() < b->Day(); });
    return rows;
}

const AttendanceData* AttendanceTable::GetData(int id) {
    for (const auto& data : s_datas)
        if (data->id() == id) return data.get();
    return nullptr;
}

}  // namespace Tollbrook
