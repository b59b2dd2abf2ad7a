#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/tables/CropData.h"
#include "progression/tables/RowTable.h"

namespace Tollbrook {

// "Crops": the seeds of the farm, every row kept in file order; lookups find the first id.
class CropTable : public RowTable<CropTable, CropData> {
public:
    static constexpr std::string_view tableName = "Crops";
};

}  // namespace Tollbrook
