#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/DataTable.h"
#include "progression/tables/UpgradeData.h"

namespace Tollbrook {

// "Upgrades", the entries of the upgrade screen in screen order. Every row of the file is appended,
// repeated ids included; lookups find the first.
class UpgradeTable : public DataTable {
public:
    static constexpr std::string_view tableName = "Upgrades";

    void loadDatas();
    void InsertData(const std::vector<JSONObject>& datas) override;

    static const std::vector<std::shared_ptr<const UpgradeData>>& Datas() { return s_datas; }
    // The first row with that id; nullptr when none.
    [[nodiscard]] static const UpgradeData* GetData(int id);

    // Forgets every row (the start-up load empties the tables before and after a failed attempt).
    static void Clear() { s_datas.clear(); }

private:
    static inline std::vector<std::shared_ptr<const UpgradeData>> s_datas;
};

}  // namespace Tollbrook
