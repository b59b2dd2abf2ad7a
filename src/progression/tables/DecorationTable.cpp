#include "progression/tables/DecorationTable.h"

namespace Tollbrook {

void DecorationTable::loadDatas() {
    LoadLocalFile(tableName, true);
}

void DecorationTable::InsertData(const std::vector<JSONObject>& datas) {
    // Every row is built before any is kept, so a bad cell leaves the table as it was.
    std::vector<std::shared_ptr<const DecorationData>> rows;
    rows.reserve(datas.size());
    for (const JSONObject& row : datas) rows.push_back(std::make_shared<const DecorationData>(row));
    s_datas.insert(s_datas.end(), rows.begin(), rows.end());
}

const DecorationData* DecorationTable::GetData(int id) {
    for (const auto& data : s_datas)
        if (data->id() == id) return data.get();
    return nullptr;
}

}  // namespace Tollbrook
