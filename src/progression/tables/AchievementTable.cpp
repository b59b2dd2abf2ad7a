#include "progression/tables/AchievementTable.h"

namespace Tollbrook {

void AchievementTable::loadDatas() {
    LoadLocalFile(tableName, true);
}

void AchievementTable::InsertData(const std::vector<JSONObject>& datas) {
    // Every row is built before any is kept, so a bad cell leaves the table as it was.
    std::vector<std::shared_ptr<const AchievementData>> rows;
    rows.reserve(datas.size());
    for (const JSONObject& data : datas) rows.push_back(std::make_shared<const AchievementData>(data));
    s_datas.insert(s_datas.end(), rows.begin(), rows.end());
}

const AchievementData* AchievementTable::GetData(int id) {
    for (const auto& data : s_datas)
        if (data->id() == id) return data.get();
    return nullptr;
}

}  // namespace Tollbrook
