#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Tollbrook {

// Table text or content that breaks the table format. The message is the reason followed by where: the
// table's name when known, the line of the text (1-based, counting empty lines) when there is one and the
// column's name when one cell or header cell is at fault.
class TableError : public std::runtime_error {
public:
    TableError(std::string_view reason, std::string_view table, int line, std::string_view column = {})
        : std::runtime_error(Describe(reason, table, line, column)),
          m_reason(reason),
          m_table(table),
          m_line(line),
          m_column(column) {}

    const std::string& reason() const { return m_reason; }
    const std::string& table() const { return m_table; }
    int line() const { return m_line; }
    const std::string& column() const { return m_column; }

private:
    static std::string Describe(std::string_view reason, std::string_view table, int line,
                                std::string_view column) {
        std::string text(reason);
        std::string where;
        auto add = [&where](std::string_view part) {
            if (!where.empty()) where += ", ";
            where += part;
        };
        if (!table.empty()) add("table \"" + std::string(table) + '"');
        if (line > 0) add("line " + std::to_string(line));
        if (!column.empty()) add("column \"" + std::string(column) + '"');
        if (where.empty()) return text;
        return text + " (" + where + ')';
    }

    std::string m_reason;
    std::string m_table;
    int m_line;
    std::string m_column;
};

}  // namespace Tollbrook
