#include "foundation/DataTable.h"

#include "foundation/TableError.h"
#include "platform/core/Application.h"
#include "platform/resources/Resources.h"

namespace Tollbrook {

namespace {
// The key under which LoadText wraps and finds its rows.
constexpr std::string_view kLoadTextKey = "Pondlings";
}  // namespace

std::optional<std::string> DataTable::ReadTableText(std::string_view tableName, bool useEncrypt) {
    if (useEncrypt) {
        // Encrypted table files are not shipped: the flag is accepted and the plain resource is read.
    }
    return platform::Application::current().resources().LoadText(tableName);
}

std::optional<std::vector<JSONObject>> DataTable::RowsOf(std::string_view key,
                                                         const std::optional<std::string_view>& text) {
    std::string document;
    if (text) {
        const std::optional<std::string> rows = JSONObject::TsvToJson(text, key);
        document.reserve(rows->size() + key.size() + 8);
        document += "{\"";
        document += key;
        document += "\" : ";
        document += *rows;
        document += '}';
    }
    const JSONObject table(document);
    std::optional<std::vector<JSONObject>> list = table.GetJSONList(key);
    // Converted text that does not read back (a column name with a quote, say) would otherwise leave
    // the table silently empty.
    if (text && !list) throw TableError("Table text does not form JSON rows.", key, 0);
    return list;
}

void DataTable::LoadLocalFile(std::string_view tableName, bool useEncrypt) {
    const std::optional<std::string> text = ReadTableText(tableName, useEncrypt);
    std::optional<std::vector<JSONObject>> rows =
        RowsOf(tableName, text ? std::optional<std::string_view>(*text) : std::nullopt);
    if (rows) InsertData(*rows);
}

void DataTable::LoadText(const std::optional<std::string_view>& text) {
    std::optional<std::vector<JSONObject>> rows = RowsOf(kLoadTextKey, text);
    if (rows) InsertData(*rows);
}

}  // namespace Tollbrook
