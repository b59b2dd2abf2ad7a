#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/DataTable.h"
#include "progression/tables/VipGachaData.h"

namespace Tollbrook {

// "VipGacha". Row 1 serves every normal pull, row 2 the rare pulls, row 3 the first pull of a multi rare
// invitation. Every row of the file is appended in file order; lookups find the first.
class VipGachaTable : public DataTable {
public:
    static constexpr std::string_view tableName = "VipGacha";

    void loadDatas();
    void InsertData(const std::vector<JSONObject>& datas) override;

    static const std::vector<std::shared_ptr<const VipGachaData>>& Datas() { return s_datas; }
    // The first row with that id; nullptr when none.
    [[nodiscard]] static const VipGachaData* GetData(int id);
    // One pick from the row of that id; 0 without the row.
    [[nodiscard]] static int RandomVipID(int id);

    // Forgets every row (the start-up load empties the tables before and after a failed attempt).
    static void Clear() { s_datas.clear(); }

private:
    static inline std::vector<std::shared_ptr<const VipGachaData>> s_datas;
};

}  // namespace Tollbrook
