#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/tables/RowTable.h"
#include "progression/tables/TownQuestData.h"

namespace Tollbrook {

// "TownQuests", loaded before "Towns", whose rows resolve their quests while they are read. Every row of
// the file is appended, repeated ids included; lookups find the first.
class TownQuestTable : public RowTable<TownQuestTable, TownQuestData> {
public:
    static constexpr std::string_view tableName = "TownQuests";
};

}  // namespace Tollbrook
