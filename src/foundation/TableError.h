#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Tollbrook {

// Table text that breaks the table format. The message is the reason followed by where: the table's
// name when known and the line of the text (1-based, counting empty lines) when there is one.
class TableError : public std::runtime_error {
public:
    TableError(std::string_view reason, std::string_view table, int line)
        : std::runtime_error(Describe(reason, table, line)), m_reason(reason), m_table(table), m_line(line) {}

    const std::string& reason() const { return m_reason; }
    const std::string& table() const { return m_table; }
    int line() const { return m_line; }

private:
    static std::string Describe(std::string_view reason, std::string_view table, int line) {
        std::string text(reason);
        if (table.empty() && line <= 0) return text;
        text += " (";
        if (!table.empty()) {
            text += "table \"";
            text += table;
            text += '"';
            if (line > 0) text += ", ";
        }
        if (line > 0) text += "line " + std::to_string(line);
        text += ')';
        return text;
    }

    std::string m_reason;
    std::string m_table;
    int m_line;
};

}  // namespace Tollbrook
