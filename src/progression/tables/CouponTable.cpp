#include "progression/tables/CouponTable.h"

namespace Tollbrook {

void CouponTable::loadDatas() {
    LoadLocalFile(tableName, true);
}

void CouponTable::InsertData(const std::vector<JSONObject>& datas) {
    std::vector<std::shared_ptr<const CouponData>> rows;
    rows.reserve(datas.size());
    for (const JSONObject& data : datas) rows.push_back(std::make_shared<const CouponData>(data));
    s_datas.insert(s_datas.end(), rows.begin(), rows.end());
}

const CouponData* CouponTable::GetData(int id) {
    for (const auto& data : s_datas)
        if (data->id() == id) return data.get();
    return nullptr;
}

const CouponData* CouponTable::GetDataWithUUID(int32_t uuid) {
    for (const auto& data : s_datas)
        if (data->UUID() == uuid) return data.get();
    return nullptr;
}

}  // namespace Tollbrook
