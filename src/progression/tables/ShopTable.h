#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/DataTable.h"
#include "progression/tables/ShopData.h"

namespace Tollbrook {

// "Shops". Every row of the file is appended, repeated ids included; lookups find the first.
class ShopTable : public DataTable {
public:
    static constexpr std::string_view tableName = "Shops";

    void loadDatas();
    void InsertData(const std::vector<JSONObject>& datas) override;

    static const std::vector<std::shared_ptr<const ShopData>>& Datas() { return s_datas; }
    // The first row with that id; nullptr when none.
    [[nodiscard]] static const ShopData* GetData(int id);
    // A new list of the rows of that tab, in table order.
    [[nodiscard]] static std::vector<const ShopData*> GetData(ShopMenuType type);
    // The order a tab shows: ascending `Index`, rows of equal index kept in table order.
    static void SortByIndex(std::vector<const ShopData*>& rows);

    // Forgets every row (the start-up load empties the tables before and after a failed attempt).
    static void Clear() { s_datas.clear(); }

private:
    static inline std::vector<std::shared_ptr<const ShopData>> s_datas;
};

}  // namespace Tollbrook
