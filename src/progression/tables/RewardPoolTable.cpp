#include "progression/tables/RewardPoolTable.h"

namespace Tollbrook {

void RewardPoolTable::loadDatas() {
    LoadLocalFile(tableName, true);
}

void RewardPoolTable::InsertData(const std::vector<JSONObject>& datas) {
    // Every row is built before the old ones go, so a bad cell leaves the table as it was.
    std::vector<std::shared_ptr<const RewardPoolData>> rows;
    rows.reserve(datas.size());
    for (const JSONObject& data : datas) rows.push_back(std::make_shared<const RewardPoolData>(data));
    s_datas = std::move(rows);
}

const RewardPoolData* RewardPoolTable::GetData(int id) {
    for (const auto& data : s_datas)
        if (data->id() == id) return data.get();
    return nullptr;
}

}  // namespace Tollbrook
