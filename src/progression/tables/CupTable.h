#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/DataTable.h"
#include "progression/tables/CupData.h"

namespace Tollbrook {

// "Cups"; the collection book shows the rows' names in table order as its cup names. Every row of the file is
// appended, repeated ids included; lookups find the first.
class CupTable : public DataTable {
public:
    static constexpr std::string_view tableName = "Cups";

    void loadDatas();
    void InsertData(const std::vector<JSONObject>& datas) override;

    static const std::vector<std::shared_ptr<const CupData>>& Datas() { return s_datas; }
    // The first row with that id; nullptr when none.
    [[nodiscard]] static const CupData* GetData(int id);

    // Forgets every row (the start-up load empties the tables before and after a failed attempt).
    static void Clear() { s_datas.clear(); }

private:
    static inline std::vector<std::shared_ptr<const CupData>> s_datas;
};

}  // namespace Tollbrook
