#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/DataTable.h"
#include "progression/tables/VipData.h"

namespace Tollbrook {

// "Vips". Every row of the file is appended in file order; lookups find the first.
class VipTable : public DataTable {
public:
    static constexpr std::string_view tableName = "Vips";

    void loadDatas();
    void InsertData(const std::vector<JSONObject>& datas) override;

    static const std::vector<std::shared_ptr<const VipData>>& Datas() { return s_datas; }
    // The first row with that id; nullptr when none.
    [[nodiscard]] static const VipData* GetData(int id);
    // The same row as a shared handle, for records that keep their row.
    [[nodiscard]] static std::shared_ptr<const VipData> GetShared(int id);

    // Forgets every row (the start-up load empties the tables before and after a failed attempt).
    static void Clear() { s_datas.clear(); }

private:
    static inline std::vector<std::shared_ptr<const VipData>> s_datas;
};

}  // namespace Tollbrook
