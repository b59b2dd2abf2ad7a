#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/tables/RowTable.h"
#include "progression/tables/ShopData.h"

namespace Tollbrook {

// "Shops". Every row of the file is appended, repeated ids included; lookups find the first.
class ShopTable : public RowTable<ShopTable, ShopData> {
public:
    using RowTable::GetData;
    static constexpr std::string_view tableName = "Shops";

    // A new list of the rows of that tab, in table order.
    [[nodiscard]] static std::vector<const ShopData*> GetData(ShopMenuType type);
    // The order a tab shows: ascending `Index`, rows of equal index kept in table order.
    static void SortByIndex(std::vector<const ShopData*>& rows);
};

}  // namespace Tollbrook
