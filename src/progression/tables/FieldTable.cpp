#include "progression/tables/FieldTable.h"

namespace Tollbrook {

void FieldTable::loadDatas() {
    LoadLocalFile(tableName, true);
}

void FieldTable::InsertData(const std::vector<JSONObject>& datas) {
    // Every row is built before any is kept, so a bad cell leaves the table as it was.
    std::vector<std::shared_ptr<const FieldData>> rows;
    rows.reserve(datas.size());
    for (const JSONObject& data : datas) rows.push_back(std::make_shared<const FieldData>(data));
    s_datas.insert(s_datas.end(), rows.begin(), rows.end());
}

const FieldData* FieldTable::GetData(int id) {
    return GetShared(id).get();
}

std::shared_ptr<const FieldData> FieldTable::GetShared(int id) {
    for (const auto& data : s_datas)
        if (data->id() == id) return data;
    return nullptr;
}

}  // namespace Tollbrook
