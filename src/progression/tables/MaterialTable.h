#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/tables/MaterialData.h"
#include "progression/tables/RowTable.h"

namespace Tollbrook {

// "Materials": the fruits. Every row of the file is appended, repeated ids included; lookups find the first.
class MaterialTable : public RowTable<MaterialTable, MaterialData> {
public:
    static constexpr std::string_view tableName = "Materials";
};

}  // namespace Tollbrook
