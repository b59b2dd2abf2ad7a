/*
 * Turns raw JSON cells into checked values for the row classes. Parsing errors from Util are
 * caught and passed to Fail, which adds the place of the cell and throws a TableError.
 */
#include "progression/tables/TableCells.h"

#include "platform/base/Formatter.h"

namespace Tollbrook {

namespace {

// Plain range tests, so a char with a negative value is simply no digit.
bool IsHexDigit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

}  // namespace

// Callers can't tell an absent cell from an empty one.
std::string TableCells::Text(const JSONObject& row, std::string_view column) {
    return row.GetString(column).value_or(std::string());
}

std::optional<std::vector<int>> TableCells::IntList(const JSONObject& row, std::string_view table, int32_t id,
                                                    std::string_view column) {
    try {
        return Util::ParseIntList(row, column);
    } catch (const UtilError& error) {
        // Fail never returns, so this path needs no return value.
        Fail(error.what(), table, id, column);
    }
}

platform::Color TableCells::Colour(const JSONObject& row, std::string_view table, int32_t id,
                                   std::string_view column) {
    const std::optional<std::string> text = row.GetString(column);
    if (!text) Fail("Colour is missing", table, id, column);
    std::string_view digits(*text);
    // At most one "#" is removed: "#FF8000" leaves six digits and passes, "##FF8000" leaves seven
    // characters and fails.
    if (!digits.empty() && digits.front() == '#') digits.remove_prefix(1);
    bool hex = digits.size() == 6 || digits.size() == 8;
    // A wrong length has already made this false, and one bad character keeps it false, so
    // hexToColor gets only six or eight hex digits.
    for (char c : digits) hex = hex && IsHexDigit(c);
    if (!hex)
        Fail(platform::Formatter::Format("Colour '{0}' is not six or eight hex digits", *text), table, id,
             column);
    return Util::hexToColor(digits);
}

void TableCells::Fail(std::string_view reason, std::string_view table, int32_t id, std::string_view column) {
    // The placeholders are out of argument order: row 12 without its colour gives: In row 12,
    // column "Colour": Colour is missing.
    throw TableError(platform::Formatter::Format("In row {1}, column \"{2}\": {0}", reason, id, column),
                     table, 0);
}

}  // namespace Tollbrook
