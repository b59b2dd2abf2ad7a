/*
 * Picks one track's rewards from the loaded rows in day order.
 */
#include "progression/tables/AttendanceTable.h"

#include <algorithm>

namespace Tollbrook {

std::vector<std::shared_ptr<const AttendanceData>> AttendanceTable::GetDatas(AttendanceType type) {
    std::vector<std::shared_ptr<const AttendanceData>> rows;
    for (const auto& data : s_datas)
        if (data->AttendanceType() == type) rows.push_back(data);
    // Sorts the copied pointers, so s_datas keeps its file order; rows for days 5, 3, 7 come back
    // as 3, 5, 7.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a->Day() < b->Day(); });
    return rows;
}

}  // namespace Tollbrook
