/*
 * Picks the rows of one shop tab by scanning the whole table, and orders such a list for display.
 */
#include "progression/tables/ShopTable.h"

#include <algorithm>

namespace Tollbrook {

// The pointers are borrowed from the table's shared handles. A further load appends rows and
// leaves them valid, but Clear can end them.
std::vector<const ShopData*> ShopTable::GetData(ShopMenuType type) {
    std::vector<const ShopData*> rows;
    for (const auto& data : s_datas)
        if (data->ShopMenuType() == type) rows.push_back(data.get());
    return rows;
}

void ShopTable::SortByIndex(std::vector<const ShopData*>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ShopData* a, const ShopData* b) { return a->Index() < b->Index(); });
}

}  // namespace Tollbrook
