#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/DataTable.h"
#include "progression/tables/FieldData.h"

namespace Tollbrook {

// "Fields": one row per farm field, every row kept in file order; lookups find the first id.
class FieldTable : public DataTable {
public:
    static constexpr std::string_view tableName = "Fields";

    void loadDatas();
    void InsertData(const std::vector<JSONObject>& datas) override;

    static const std::vector<std::shared_ptr<const FieldData>>& Datas() { return s_datas; }
    // The first row with that id; nullptr when none.
    [[nodiscard]] static const FieldData* GetData(int id);
    [[nodiscard]] static std::shared_ptr<const FieldData> GetShared(int id);

    // Forgets every row (the start-up load empties the tables before and after a failed attempt).
    static void Clear() { s_datas.clear(); }

private:
    static inline std::vector<std::shared_ptr<const FieldData>> s_datas;
};

}  // namespace Tollbrook
