#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/DataTable.h"
#include "progression/tables/StageData.h"

namespace Tollbrook {

// "Stages". Every row of the file is appended, repeated ids included; lookups find the first.
class StageTable : public DataTable {
public:
    static constexpr std::string_view tableName = "Stages";

    void loadDatas();
    void InsertData(const std::vector<JSONObject>& datas) override;

    static const std::vector<std::shared_ptr<const StageData>>& Datas() { return s_datas; }
    // The first row with that id; nullptr when none.
    [[nodiscard]] static const StageData* GetData(int id);

    // Forgets every row (the start-up load empties the tables before and after a failed attempt).
    static void Clear() { s_datas.clear(); }

private:
    static inline std::vector<std::shared_ptr<const StageData>> s_datas;
};

}  // namespace Tollbrook
