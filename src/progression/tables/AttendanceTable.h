#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/DataTable.h"
#include "progression/tables/AttendanceData.h"

namespace Tollbrook {

// "Attendances": the rewards of both attendance tracks, every row kept in file order.
class AttendanceTable : public DataTable {
public:
    static constexpr std::string_view tableName = "Attendances";

    void loadDatas();
    void InsertData(const std::vector<JSONObject>& datas) override;

    static const std::vector<std::shared_ptr<const AttendanceData>>& Datas() { return s_datas; }
    // A new list of the rows of one track by Day ascending; rows of one Day keep their file order.
    [[nodiscard]] static std::vector<std::shared_ptr<const AttendanceData>> GetDatas(AttendanceType type);
    // The first row with that id; nullptr when none.
    [[nodiscard]] static const AttendanceData* GetData(int id);

    // Forgets every row (the start-up load empties the tables before and after a failed attempt).
    static void Clear() { s_datas.clear(); }

private:
    static inline std::vector<std::shared_ptr<const AttendanceData>> s_datas;
};

}  // namespace Tollbrook
