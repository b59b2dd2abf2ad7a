#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/DataTable.h"
#include "progression/tables/BowlData.h"

namespace Tollbrook {

// "Bowls": one row per decoration kind and capacity level. Every row of the file is appended, repeated ids
// included; lookups find the first.
class BowlTable : public DataTable {
public:
    static constexpr std::string_view tableName = "Bowls";

    void loadDatas();
    void InsertData(const std::vector<JSONObject>& datas) override;

    static const std::vector<std::shared_ptr<const BowlData>>& Datas() { return s_datas; }
    // The first row with that id; nullptr when none.
    [[nodiscard]] static const BowlData* GetData(int id);
    // The first row of decoration kind `type` at capacity level `enchant`; nullptr when no row has both.
    [[nodiscard]] static const BowlData* GetData(DecoType type, int enchant);

    // Forgets every row (the start-up load empties the tables before and after a failed attempt).
    static void Clear() { s_datas.clear(); }

private:
    static inline std::vector<std::shared_ptr<const BowlData>> s_datas;
};

}  // namespace Tollbrook
