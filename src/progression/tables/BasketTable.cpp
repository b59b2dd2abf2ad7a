#include "progression/tables/BasketTable.h"

namespace Tollbrook {

void BasketTable::loadDatas() {
    LoadLocalFile(tableName, true);
}

void BasketTable::InsertData(const std::vector<JSONObject>& datas) {
    // Every row is built before any is kept, so a bad cell leaves the table as it was.
    std::vector<std::shared_ptr<const BasketData>> rows;
    rows.reserve(datas.size());
    for (const JSONObject& row : datas) rows.push_back(std::make_shared<const BasketData>(row));
    s_datas.insert(s_datas.end(), rows.begin(), rows.end());
}

const BasketData* BasketTable::GetData(int id) {
    for (const auto& data : s_datas)
        if (data->id() == id) return data.get();
    return nullptr;
}

const BasketData* BasketTable::GetData(int materialID, int enchant) {
    for (const auto& data : s_datas)
        if (data->MaterialID() == materialID && data->Enchant() == enchant) return data.get();
    return nullptr;
}

}  // namespace Tollbrook
