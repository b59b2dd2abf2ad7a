#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/DataTable.h"
#include "progression/tables/DrinkData.h"

namespace Tollbrook {

// "Drinks". Every row of the file is appended, repeated ids included; lookups find the first.
class DrinkTable : public DataTable {
public:
    static constexpr std::string_view tableName = "Drinks";

    void loadDatas();
    void InsertData(const std::vector<JSONObject>& datas) override;

    static const std::vector<std::shared_ptr<const DrinkData>>& Datas() { return s_datas; }
    // The first row with that id; nullptr when none.
    [[nodiscard]] static const DrinkData* GetData(int id);
    // The drink made of `materials` (nullptr for none) plus `material` (below 0: no added fruit), whatever
    // order the fruits came in; nullptr when no row is made of exactly those fruits. The blender refuses a
    // fruit that gives nullptr.
    [[nodiscard]] static const DrinkData* GetData(const std::vector<int>* materials, int material);
    [[nodiscard]] static const DrinkData* GetData(const std::optional<std::vector<int>>& materials,
                                                  int material) {
        return GetData(materials ? &*materials : nullptr, material);
    }

    // Forgets every row (the start-up load empties the tables before and after a failed attempt).
    static void Clear() { s_datas.clear(); }

private:
    static inline std::vector<std::shared_ptr<const DrinkData>> s_datas;
};

}  // namespace Tollbrook
