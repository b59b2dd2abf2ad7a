#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/DataTable.h"
#include "progression/tables/CropData.h"

namespace Tollbrook {

// "Crops": the seeds of the farm, every row kept in file order; lookups find the first id.
class CropTable : public DataTable {
public:
    static constexpr std::string_view tableName = "Crops";

    void loadDatas();
    void InsertData(const std::vector<JSONObject>& datas) override;

    static const std::vector<std::shared_ptr<const CropData>>& Datas() { return s_datas; }
    // The first row with that id; nullptr when none.
    [[nodiscard]] static const CropData* GetData(int id);
    [[nodiscard]] static std::shared_ptr<const CropData> GetShared(int id);

    // Forgets every row (the start-up load empties the tables before and after a failed attempt).
    static void Clear() { s_datas.clear(); }

private:
    static inline std::vector<std::shared_ptr<const CropData>> s_datas;
};

}  // namespace Tollbrook
