#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/DataTable.h"
#include "progression/tables/RecipeData.h"

namespace Tollbrook {

// "Recipes". A load replaces the rows of the one before; within a file, lookups find the first row of an id.
class RecipeTable : public DataTable {
public:
    static constexpr std::string_view tableName = "Recipes";

    void loadDatas();
    void InsertData(const std::vector<JSONObject>& datas) override;

    static const std::vector<std::shared_ptr<const RecipeData>>& Datas() { return s_datas; }
    // The first row with that id; nullptr when none.
    [[nodiscard]] static const RecipeData* GetData(int id);

    // Forgets every row (the start-up load empties the tables before and after a failed attempt).
    static void Clear() { s_datas.clear(); }

private:
    static inline std::vector<std::shared_ptr<const RecipeData>> s_datas;
};

}  // namespace Tollbrook
