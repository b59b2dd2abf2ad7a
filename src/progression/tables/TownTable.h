#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/tables/RowTable.h"
#include "progression/tables/TownData.h"

namespace Tollbrook {

// "Towns", read after "TownQuests". Every row of the file is appended, repeated ids included; lookups
// find the first.
class TownTable : public RowTable<TownTable, TownData> {
public:
    static constexpr std::string_view tableName = "Towns";
};

}  // namespace Tollbrook
