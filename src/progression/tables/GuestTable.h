#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "progression/tables/GuestData.h"
#include "progression/tables/RowTable.h"

namespace Tollbrook {

// "Guests". Every row of the file is appended, repeated ids included; lookups find the first.
class GuestTable : public RowTable<GuestTable, GuestData> {
public:
    static constexpr std::string_view tableName = "Guests";
};

}  // namespace Tollbrook
