#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/tables/AchievementData.h"
#include "progression/tables/RowTable.h"

namespace Tollbrook {

// "Achievements". Every row of the file is appended, repeated ids included; lookups find the first.
class AchievementTable : public RowTable<AchievementTable, AchievementData> {
public:
    static constexpr std::string_view tableName = "Achievements";
};

}  // namespace Tollbrook
