#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/tables/RowTable.h"
#include "progression/tables/StageData.h"

namespace Tollbrook {

// "Stages". Every row of the file is appended, repeated ids included; lookups find the first.
class StageTable : public RowTable<StageTable, StageData> {
public:
    static constexpr std::string_view tableName = "Stages";
};

}  // namespace Tollbrook
