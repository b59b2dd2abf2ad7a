#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/tables/RowTable.h"
#include "progression/tables/TutorialData.h"

namespace Tollbrook {

// "Tutorials". Every row of the file is appended, repeated ids included; lookups find the first.
class TutorialTable : public RowTable<TutorialTable, TutorialData> {
public:
    static constexpr std::string_view tableName = "Tutorials";
};

}  // namespace Tollbrook
