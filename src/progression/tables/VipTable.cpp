#include "progression/tables/VipTable.h"

namespace Tollbrook {

void VipTable::loadDatas() {
    LoadLocalFile(tableName, true);
}

void VipTable::InsertData(const std::vector<JSONObject>& datas) {
    // Every row is built before any is kept, so a bad cell leaves the table as it was.
    std::vector<std::shared_ptr<const VipData>> rows;
    rows.reserve(datas.size());
    for (const JSONObject& data : datas) rows.push_back(std::make_shared<const VipData>(data));
    s_datas.insert(s_datas.end(), rows.begin(), rows.end());
}

const VipData* VipTable::GetData(int id) {
    return GetShared(id).get();
}

std::shared_ptr<const VipData> VipTable::GetShared(int id) {
    for (const auto& data : s_datas)
        if (data->id() == id) return data;
    return nullptr;
}

}  // namespace Tollbrook
