#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/tables/RewardPoolData.h"
#include "progression/tables/RowTable.h"

namespace Tollbrook {

// "RewardPools". A load replaces every row with the file's, in file order; lookups find the first.
class RewardPoolTable : public RowTable<RewardPoolTable, RewardPoolData, RowLoad::Replace> {
public:
    static constexpr std::string_view tableName = "RewardPools";
};

}  // namespace Tollbrook
