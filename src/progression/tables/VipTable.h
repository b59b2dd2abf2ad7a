#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/tables/RowTable.h"
#include "progression/tables/VipData.h"

namespace Tollbrook {

// "Vips". Every row of the file is appended in file order; lookups find the first.
class VipTable : public RowTable<VipTable, VipData> {
public:
    static constexpr std::string_view tableName = "Vips";
};

}  // namespace Tollbrook
