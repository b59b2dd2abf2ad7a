#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/DataTable.h"
#include "progression/tables/RewardPoolData.h"

namespace Tollbrook {

// "RewardPools". A load replaces every row with the file's, in file order; lookups find the first.
class RewardPoolTable : public DataTable {
public:
    static constexpr std::string_view tableName = "RewardPools";

    void loadDatas();
    void InsertData(const std::vector<JSONObject>& datas) override;

    static const std::vector<std::shared_ptr<const RewardPoolData>>& Datas() { return s_datas; }
    // The first row with that id; nullptr when none.
    [[nodiscard]] static const RewardPoolData* GetData(int id);

    // Forgets every row (the start-up load empties the tables before and after a failed attempt).
    static void Clear() { s_datas.clear(); }

private:
    static inline std::vector<std::shared_ptr<const RewardPoolData>> s_datas;
};

}  // namespace Tollbrook
