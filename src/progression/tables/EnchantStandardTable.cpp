#include "progression/tables/EnchantStandardTable.h"

namespace Tollbrook {

void EnchantStandardTable::loadDatas() {
    LoadLocalFile(tableName, true);
}

void EnchantStandardTable::InsertData(const std::vector<JSONObject>& datas) {
    // Every row is built before any is kept, so a bad cell leaves the table as it was.
    std::vector<std::shared_ptr<const EnchantStandardData>> rows;
    rows.reserve(datas.size());
    for (const JSONObject& data : datas) rows.push_back(std::make_shared<const EnchantStandardData>(data));
    for (auto& row : rows) {
        const int32_t level = row->id();
        if (s_index.contains(level)) continue;
        s_index.emplace(level, s_datas.size());
        s_datas.emplace_back(level, std::move(row));
    }
}

const EnchantStandardData* EnchantStandardTable::GetData(int id) {
    const auto found = s_index.find(id);
    return found == s_index.end() ? nullptr : s_datas[found->second].second.get();
}

}  // namespace Tollbrook
