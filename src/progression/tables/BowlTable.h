#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/tables/BowlData.h"
#include "progression/tables/RowTable.h"

namespace Tollbrook {

// "Bowls": one row per decoration kind and capacity level. Every row of the file is appended, repeated ids
// included; lookups find the first.
class BowlTable : public RowTable<BowlTable, BowlData> {
public:
    using RowTable::GetData;
    static constexpr std::string_view tableName = "Bowls";

    // The first row of decoration kind `type` at capacity level `enchant`; nullptr when no row has both.
    [[nodiscard]] static const BowlData* GetData(DecoType type, int enchant);
};

}  // namespace Tollbrook
