#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/tables/RowTable.h"
#include "progression/tables/TownBuffData.h"

namespace Tollbrook {

// "TownBuffs". Every row of the file is appended, repeated ids included; lookups find the first.
class TownBuffTable : public RowTable<TownBuffTable, TownBuffData> {
public:
    static constexpr std::string_view tableName = "TownBuffs";
};

}  // namespace Tollbrook
