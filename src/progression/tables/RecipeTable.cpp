#include "progression/tables/RecipeTable.h"

#include <utility>

namespace Tollbrook {

void RecipeTable::loadDatas() {
    LoadLocalFile(tableName, false);
}

void RecipeTable::InsertData(const std::vector<JSONObject>& datas) {
    if (datas.empty()) return;
    // Every row is built before the old ones go, so a bad cell leaves the table as it was.
    std::vector<std::shared_ptr<const RecipeData>> rows;
    rows.reserve(datas.size());
    for (const JSONObject& data : datas) rows.push_back(std::make_shared<const RecipeData>(data));
    s_datas = std::move(rows);
}

const RecipeData* RecipeTable::GetData(int id) {
    for (const auto& data : s_datas)
        if (data->id() == id) return data.get();
    return nullptr;
}

}  // namespace Tollbrook
