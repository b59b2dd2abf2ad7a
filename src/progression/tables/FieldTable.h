#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/tables/FieldData.h"
#include "progression/tables/RowTable.h"

namespace Tollbrook {

// "Fields": one row per farm field, every row kept in file order; lookups find the first id.
class FieldTable : public RowTable<FieldTable, FieldData> {
public:
    static constexpr std::string_view tableName = "Fields";
};

}  // namespace Tollbrook
