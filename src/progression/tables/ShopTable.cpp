#include "progression/tables/ShopTable.h"

#include <algorithm>

namespace Tollbrook {

void ShopTable::loadDatas() {
    LoadLocalFile(tableName, true);
}

void ShopTable::InsertData(const std::vector<JSONObject>& datas) {
    // Every row is built before any is kept, so a bad cell leaves the table as it was.
    std::vector<std::shared_ptr<const ShopData>> rows;
    rows.reserve(datas.size());
    for (const JSONObject& data : datas) rows.push_back(std::make_shared<const ShopData>(data));
    s_datas.insert(s_datas.end(), rows.begin(), rows.end());
}

const ShopData* ShopTable::GetData(int id) {
    for (const auto& data : s_datas)
        if (data->id() == id) return data.get();
    return nullptr;
}

std::vector<const ShopData*> ShopTable::GetData(ShopMenuType type) {
    std::vector<const ShopData*> rows;
    for (const auto& data : s_datas)
        if (data->ShopMenuType() == type) rows.push_back(data.get());
    return rows;
}

void ShopTable::SortByIndex(std::vector<const ShopData*>& rows) {
    std::stable_sort(rows.begin(), rows.end(),
                     [](const ShopData* a, const ShopData* b) { return a->Index() < b->Index(); });
}

}  // namespace Tollbrook
