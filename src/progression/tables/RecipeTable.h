#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/tables/RecipeData.h"
#include "progression/tables/RowTable.h"

namespace Tollbrook {

// "Recipes". A load replaces the rows of the one before; within a file, lookups find the first row of an id.
class RecipeTable : public RowTable<RecipeTable, RecipeData, RowLoad::Replace> {
public:
    static constexpr std::string_view tableName = "Recipes";
    static constexpr bool useEncrypt = false;

    // A file without rows keeps the rows of the load before.
    void InsertData(const std::vector<JSONObject>& datas) override {
        if (!datas.empty()) RowTable::InsertData(datas);
    }
};

}  // namespace Tollbrook
