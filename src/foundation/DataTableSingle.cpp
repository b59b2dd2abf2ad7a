#include "foundation/DataTableSingle.h"

#include <optional>
#include <string>
#include <vector>

#include "foundation/DataTable.h"

namespace Tollbrook {

void DataTableSingle::LoadLocalFile(std::string_view tableName, bool useEncrypt) {
    const std::optional<std::string> text = DataTable::ReadTableText(tableName, useEncrypt);
    std::optional<std::vector<JSONObject>> rows =
        DataTable::RowsOf(tableName, text ? std::optional<std::string_view>(*text) : std::nullopt);
    if (rows && !rows->empty()) InsertData(rows->front());
}

}  // namespace Tollbrook
