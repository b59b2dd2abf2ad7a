#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/tables/RowTable.h"
#include "progression/tables/SideDishMachineData.h"

namespace Tollbrook {

// "SideDishMachines": the side-dish machine of each town. Every row of the file is appended, repeated ids
// included; lookups find the first.
class SideDishMachineTable : public RowTable<SideDishMachineTable, SideDishMachineData> {
public:
    static constexpr std::string_view tableName = "SideDishMachines";
};

}  // namespace Tollbrook
