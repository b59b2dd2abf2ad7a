#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/DataTable.h"
#include "progression/tables/BasketData.h"

namespace Tollbrook {

// "Baskets": one row per fruit and capacity level. Every row of the file is appended, repeated ids included;
// lookups find the first.
class BasketTable : public DataTable {
public:
    static constexpr std::string_view tableName = "Baskets";

    void loadDatas();
    void InsertData(const std::vector<JSONObject>& datas) override;

    static const std::vector<std::shared_ptr<const BasketData>>& Datas() { return s_datas; }
    // The first row with that id; nullptr when none.
    [[nodiscard]] static const BasketData* GetData(int id);
    // The first row of fruit `materialID` at capacity level `enchant`; nullptr when no row has both.
    [[nodiscard]] static const BasketData* GetData(int materialID, int enchant);

    // Forgets every row (the start-up load empties the tables before and after a failed attempt).
    static void Clear() { s_datas.clear(); }

private:
    static inline std::vector<std::shared_ptr<const BasketData>> s_datas;
};

}  // namespace Tollbrook
