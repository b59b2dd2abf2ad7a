#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/tables/RowTable.h"
#include "progression/tables/VipGachaData.h"

namespace Tollbrook {

// "VipGacha". Row 1 serves every normal pull, row 2 the rare pulls, row 3 the first pull of a multi rare
// invitation. Every row of the file is appended in file order; lookups find the first.
class VipGachaTable : public RowTable<VipGachaTable, VipGachaData> {
public:
    static constexpr std::string_view tableName = "VipGacha";

    // One pick from the row of that id; 0 without the row.
    [[nodiscard]] static int RandomVipID(int id);
};

}  // namespace Tollbrook
