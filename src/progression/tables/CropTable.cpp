#include "progression/tables/CropTable.h"

namespace Tollbrook {

void CropTable::loadDatas() {
    LoadLocalFile(tableName, true);
}

void CropTable::InsertData(const std::vector<JSONObject>& datas) {
    // Every row is built before any is kept, so a bad cell leaves the table as it was.
    std::vector<std::shared_ptr<const CropData>> rows;
    rows.reserve(datas.size());
    for (const JSONObject& data : datas) rows.push_back(std::make_shared<const CropData>(data));
    s_datas.insert(s_datas.end(), rows.begin(), rows.end());
}

const CropData* CropTable::GetData(int id) {
    return GetShared(id).get();
}

std::shared_ptr<const CropData> CropTable::GetShared(int id) {
    for (const auto& data : s_datas)
        if (data->id() == id) return data;
    return nullptr;
}

}  // namespace Tollbrook
