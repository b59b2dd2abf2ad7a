/*
 * Loads rows through DataTable::LoadRows, so the observer sees them all, and inserts the first; an
 * empty table inserts nothing.
 */
#include "foundation/DataTableSingle.h"

#include <optional>
#include <string>
#include <vector>

#include "foundation/DataTable.h"

namespace Tollbrook {

void DataTableSingle::LoadLocalFile(std::string_view tableName, bool useEncrypt) {
    const std::vector<JSONObject> rows = DataTable::LoadRows(tableName, useEncrypt);
    if (!rows.empty()) InsertData(rows.front());
}

}  // namespace Tollbrook
