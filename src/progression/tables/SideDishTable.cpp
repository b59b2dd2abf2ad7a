#include "progression/tables/SideDishTable.h"

namespace Tollbrook {

void SideDishTable::loadDatas() {
    LoadLocalFile(tableName, true);
}

void SideDishTable::InsertData(const std::vector<JSONObject>& datas) {
    // Every row is built before any is kept, so a bad cell leaves the table as it was.
    std::vector<std::shared_ptr<const SideDishData>> rows;
    rows.reserve(datas.size());
    for (const JSONObject& row : datas) rows.push_back(std::make_shared<const SideDishData>(row));
    s_datas.insert(s_datas.end(), rows.begin(), rows.end());
}

const SideDishData* SideDishTable::GetData(int id) {
    for (const auto& data : s_datas)
        if (data->id() == id) return data.get();
    return nullptr;
}

}  // namespace Tollbrook
