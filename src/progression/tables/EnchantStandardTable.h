#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/DataTable.h"
#include "progression/tables/EnchantStandardData.h"

namespace Tollbrook {

// "EnchantStandards", the VIP levels, kept by level in file order. The first row of a level wins; a later
// row with the same level is dropped. Loading again adds only levels not yet held.
class EnchantStandardTable : public DataTable {
public:
    static constexpr std::string_view tableName = "EnchantStandards";
    using Entry = std::pair<int32_t, std::shared_ptr<const EnchantStandardData>>;

    void loadDatas();
    void InsertData(const std::vector<JSONObject>& datas) override;

    // Level to row, in the order the levels were added.
    static const std::vector<Entry>& Datas() { return s_datas; }
    // The row of that level; nullptr when none.
    [[nodiscard]] static const EnchantStandardData* GetData(int id);

    // Forgets every row (the start-up load empties the tables before and after a failed attempt).
    static void Clear() {
        s_datas.clear();
        s_index.clear();
    }

private:
    static inline std::vector<Entry> s_datas;
    // Level to its place in s_datas.
    static inline std::unordered_map<int32_t, size_t> s_index;
};

}  // namespace Tollbrook
