#include "progression/tables/DrinkTable.h"

#include <algorithm>

namespace Tollbrook {

void DrinkTable::loadDatas() {
    LoadLocalFile(tableName, true);
}

void DrinkTable::InsertData(const std::vector<JSONObject>& datas) {
    // Every row is built before any is kept, so a bad cell leaves the table as it was.
    std::vector<std::shared_ptr<const DrinkData>> rows;
    rows.reserve(datas.size());
    for (const JSONObject& row : datas) rows.push_back(std::make_shared<const DrinkData>(row));
    s_datas.insert(s_datas.end(), rows.begin(), rows.end());
}

const DrinkData* DrinkTable::GetData(int id) {
    for (const auto& data : s_datas)
        if (data->id() == id) return data.get();
    return nullptr;
}

const DrinkData* DrinkTable::GetData(const std::vector<int>* materials, int material) {
    std::vector<int> query;
    if (materials) query = *materials;
    if (material >= 0) query.push_back(material);
    if (query.empty()) return nullptr;
    std::sort(query.begin(), query.end());
    // The row's list is compared as stored, so a cell written out of ascending order never matches.
    for (const auto& data : s_datas) {
        const std::optional<std::vector<int>>& fruits = data->Materials();
        if (fruits && *fruits == query) return data.get();
    }
    return nullptr;
}

}  // namespace Tollbrook
