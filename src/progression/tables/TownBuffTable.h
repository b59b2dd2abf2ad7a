#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/DataTable.h"
#include "progression/tables/TownBuffData.h"

namespace Tollbrook {

// "TownBuffs". Every row of the file is appended, repeated ids included; lookups find the first.
class TownBuffTable : public DataTable {
public:
    static constexpr std::string_view tableName = "TownBuffs";

    void loadDatas();
    void InsertData(const std::vector<JSONObject>& datas) override;

    static const std::vector<std::shared_ptr<const TownBuffData>>& Datas() { return s_datas; }
    // The first row with that id; nullptr when none.
    [[nodiscard]] static const TownBuffData* GetData(int id);
    // The same row as a shared handle, for records that keep their row.
    [[nodiscard]] static std::shared_ptr<const TownBuffData> GetShared(int id);

    // Forgets every row (the start-up load empties the tables before and after a failed attempt).
    static void Clear() { s_datas.clear(); }

private:
    static inline std::vector<std::shared_ptr<const TownBuffData>> s_datas;
};

}  // namespace Tollbrook
