#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/tables/CupData.h"
#include "progression/tables/RowTable.h"

namespace Tollbrook {

// "Cups"; the collection book shows the rows' names in table order as its cup names. Every row of the file is
// appended, repeated ids included; lookups find the first.
class CupTable : public RowTable<CupTable, CupData> {
public:
    static constexpr std::string_view tableName = "Cups";
};

}  // namespace Tollbrook
