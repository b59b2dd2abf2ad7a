/*
 * Scans the rows front to back and returns a pointer to a row the table still owns.
 */
#include "progression/tables/CouponTable.h"

namespace Tollbrook {

const CouponData* CouponTable::GetDataWithUUID(int32_t uuid) {
    for (const auto& data : s_datas)
        if (data->UUID() == uuid) return data.get();
    return nullptr;
}

}  // namespace Tollbrook
