#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/tables/EnchantEntityData.h"
#include "progression/tables/RowTable.h"

namespace Tollbrook {

// "EnchantEntitys", one row per upgrade. Every row of the file is appended, repeated ids included; lookups
// find the first.
class EnchantEntityTable : public RowTable<EnchantEntityTable, EnchantEntityData> {
public:
    static constexpr std::string_view tableName = "EnchantEntitys";
};

}  // namespace Tollbrook
