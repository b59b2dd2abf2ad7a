#include "progression/tables/TownBuffTable.h"

namespace Tollbrook {

void TownBuffTable::loadDatas() {
    LoadLocalFile(tableName, true);
}

void TownBuffTable::InsertData(const std::vector<JSONObject>& datas) {
    // Every row is built before any is kept, so a bad cell leaves the table as it was.
    std::vector<std::shared_ptr<const TownBuffData>> rows;
    rows.reserve(datas.size());
    for (const JSONObject& data : datas) rows.push_back(std::make_shared<const TownBuffData>(data));
    s_datas.insert(s_datas.end(), rows.begin(), rows.end());
}

const TownBuffData* TownBuffTable::GetData(int id) {
    return GetShared(id).get();
}

std::shared_ptr<const TownBuffData> TownBuffTable::GetShared(int id) {
    for (const auto& data : s_datas)
        if (data->id() == id) return data;
    return nullptr;
}

}  // namespace Tollbrook
