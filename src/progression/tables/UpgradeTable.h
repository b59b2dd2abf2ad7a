#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/tables/RowTable.h"
#include "progression/tables/UpgradeData.h"

namespace Tollbrook {

// "Upgrades", the entries of the upgrade screen in screen order. Every row of the file is appended,
// repeated ids included; lookups find the first.
class UpgradeTable : public RowTable<UpgradeTable, UpgradeData> {
public:
    static constexpr std::string_view tableName = "Upgrades";
};

}  // namespace Tollbrook
