#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/tables/DecorationData.h"
#include "progression/tables/RowTable.h"

namespace Tollbrook {

// "Decorations": straws, toppings, elements and the candy. Every row of the file is appended, repeated ids
// included; lookups find the first.
class DecorationTable : public RowTable<DecorationTable, DecorationData> {
public:
    static constexpr std::string_view tableName = "Decorations";
};

}  // namespace Tollbrook
