#include "progression/tables/MaterialTable.h"

namespace Tollbrook {

void MaterialTable::loadDatas() {
    LoadLocalFile(tableName, true);
}

void MaterialTable::InsertData(const std::vector<JSONObject>& datas) {
    // Every row is built before any is kept, so a bad cell leaves the table as it was.
    std::vector<std::shared_ptr<const MaterialData>> rows;
    rows.reserve(datas.size());
    for (const JSONObject& row : datas) rows.push_back(std::make_shared<const MaterialData>(row));
    s_datas.insert(s_datas.end(), rows.begin(), rows.end());
}

const MaterialData* MaterialTable::GetData(int id) {
    for (const auto& data : s_datas)
        if (data->id() == id) return data.get();
    return nullptr;
}

}  // namespace Tollbrook
