#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "progression/tables/CouponData.h"
#include "progression/tables/RowTable.h"

namespace Tollbrook {

// "Coupons". Every row of the file is appended, repeated ids included; lookups find the first.
class CouponTable : public RowTable<CouponTable, CouponData> {
public:
    static constexpr std::string_view tableName = "Coupons";

    // The first row, in table order, for the backend's answer; nullptr when none, and the coupon then
    // grants nothing.
    [[nodiscard]] static const CouponData* GetDataWithUUID(int32_t uuid);
};

}  // namespace Tollbrook
