#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/tables/AttendanceData.h"
#include "progression/tables/RowTable.h"

namespace Tollbrook {

// "Attendances": the rewards of both attendance tracks, every row kept in file order.
class AttendanceTable : public RowTable<AttendanceTable, AttendanceData> {
public:
    static constexpr std::string_view tableName = "Attendances";

    // A new list of the rows of one track by Day ascending; rows of one Day keep their file order.
    [[nodiscard]] static std::vector<std::shared_ptr<const AttendanceData>> GetDatas(AttendanceType type);
};

}  // namespace Tollbrook
