#include "progression/tables/VipGachaTable.h"

namespace Tollbrook {

void VipGachaTable::loadDatas() {
    LoadLocalFile(tableName, true);
}

void VipGachaTable::InsertData(const std::vector<JSONObject>& datas) {
    // Every row is built before any is kept, so a bad cell leaves the table as it was.
    std::vector<std::shared_ptr<const VipGachaData>> rows;
    rows.reserve(datas.size());
    for (const JSONObject& data : datas) rows.push_back(std::make_shared<const VipGachaData>(data));
    s_datas.insert(s_datas.end(), rows.begin(), rows.end());
}

const VipGachaData* VipGachaTable::GetData(int id) {
    for (const auto& data : s_datas)
        if (data->id() == id) return data.get();
    return nullptr;
}

int VipGachaTable::RandomVipID(int id) {
    const VipGachaData* data = GetData(id);
    return data ? data->RandomID() : 0;
}

}  // namespace Tollbrook
