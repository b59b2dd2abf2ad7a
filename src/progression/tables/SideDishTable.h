#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/tables/RowTable.h"
#include "progression/tables/SideDishData.h"

namespace Tollbrook {

// "SideDishs": ice creams, cookies and candied-fruit skewers. Every row of the file is appended, repeated ids
// included; lookups find the first.
class SideDishTable : public RowTable<SideDishTable, SideDishData> {
public:
    static constexpr std::string_view tableName = "SideDishs";
};

}  // namespace Tollbrook
