#pragma once

#include <string_view>

#include "foundation/JSONObject.h"

namespace Tollbrook {

// Base of the tables with one row (the config table): only the first row is handed on.
class DataTableSingle {
public:
    virtual ~DataTableSingle() = default;

    // As DataTable::LoadLocalFile (observer and errors included), handing InsertData the first row; later
    // rows are ignored.
    void LoadLocalFile(std::string_view tableName, bool useEncrypt);

    virtual void InsertData(const JSONObject& data) = 0;

protected:
    DataTableSingle() = default;
};

}  // namespace Tollbrook
