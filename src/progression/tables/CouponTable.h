#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "foundation/DataTable.h"
#include "progression/tables/CouponData.h"

namespace Tollbrook {

// "Coupons". Every row of the file is appended, repeated ids included; lookups find the first.
class CouponTable : public DataTable {
public:
    static constexpr std::string_view tableName = "Coupons";

    void loadDatas();
    void InsertData(const std::vector<JSONObject>& datas) override;

    static const std::vector<std::shared_ptr<const CouponData>>& Datas() { return s_datas; }
    // The first row with that id; nullptr when none.
    [[nodiscard]] static const CouponData* GetData(int id);
    // The first row, in table order, for the backend's answer; nullptr when none, and the coupon then
    // grants nothing.
    [[nodiscard]] static const CouponData* GetDataWithUUID(int32_t uuid);

    // Forgets every row (the start-up load empties the tables before and after a failed attempt).
    static void Clear() { s_datas.clear(); }

private:
    static inline std::vector<std::shared_ptr<const CouponData>> s_datas;
};

}  // namespace Tollbrook
