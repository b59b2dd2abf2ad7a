#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/tables/BasketData.h"
#include "progression/tables/RowTable.h"

namespace Tollbrook {

// "Baskets": one row per fruit and capacity level. Every row of the file is appended, repeated ids included;
// lookups find the first.
class BasketTable : public RowTable<BasketTable, BasketData> {
public:
    using RowTable::GetData;
    static constexpr std::string_view tableName = "Baskets";

    // The first row of fruit `materialID` at capacity level `enchant`; nullptr when no row has both.
    [[nodiscard]] static const BasketData* GetData(int materialID, int enchant);
};

}  // namespace Tollbrook
