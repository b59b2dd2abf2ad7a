#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "progression/tables/DrinkData.h"
#include "progression/tables/RowTable.h"

namespace Tollbrook {

// "Drinks". Every row of the file is appended, repeated ids included; lookups find the first.
class DrinkTable : public RowTable<DrinkTable, DrinkData> {
public:
    using RowTable::GetData;
    static constexpr std::string_view tableName = "Drinks";

    // The drink made of `materials` (nullptr for none) plus `material` (below 0: no added fruit), whatever
    // order the fruits came in; nullptr when no row is made of exactly those fruits. The blender refuses a
    // fruit that gives nullptr.
    [[nodiscard]] static const DrinkData* GetData(const std::vector<int>* materials, int material);
    [[nodiscard]] static const DrinkData* GetData(const std::optional<std::vector<int>>& materials,
                                                  int material) {
        return GetData(materials ? &*materials : nullptr, material);
    }
};

}  // namespace Tollbrook
