#include "progression/tables/BowlTable.h"

namespace Tollbrook {

void BowlTable::loadDatas() {
    LoadLocalFile(tableName, true);
}

void BowlTable::InsertData(const std::vector<JSONObject>& datas) {
    // Every row is built before any is kept, so a bad cell leaves the table as it was.
    std::vector<std::shared_ptr<const BowlData>> rows;
    rows.reserve(datas.size());
    for (const JSONObject& row : datas) rows.push_back(std::make_shared<const BowlData>(row));
    s_datas.insert(s_datas.end(), rows.begin(), rows.end());
}

const BowlData* BowlTable::GetData(int id) {
    for (const auto& data : s_datas)
        if (data->id() == id) return data.get();
    return nullptr;
}

const BowlData* BowlTable::GetData(DecoType type, int enchant) {
    for (const auto& data : s_datas)
        if (data->DecoType() == type && data->Enchant() == enchant) return data.get();
    return nullptr;
}

}  // namespace Tollbrook
