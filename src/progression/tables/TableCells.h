#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/EnumNames.h"
#include "foundation/JSONObject.h"
#include "foundation/TableError.h"
#include "foundation/Util.h"
#include "platform/base/Vector.h"

namespace Tollbrook {

// Cell readers of the content rows. A cell that breaks the table format becomes a TableError naming the
// table, the row id and the column, so a bad table file points at the cell to fix.
class TableCells {
public:
    TableCells() = delete;

    // The member named by the cell, without regard to case. An absent or empty cell, or a name that is no
    // member, is a table error.
    template <NamedEnum E>
    static E Enum(const JSONObject& row, std::string_view table, int32_t id, std::string_view column) {
        const std::optional<std::string> text = row.GetString(column);
        try {
            return Util::Parse<E>(text ? std::optional<std::string_view>(*text) : std::nullopt);
        } catch (const UtilError& error) {
            Fail(error.what(), table, id, column);
        }
    }

    // The cell's text; a number cell reads as its text, and an absent cell or a truth value as no text.
    static std::string Text(const JSONObject& row, std::string_view column);

    // "/"-separated lists (Util's list rules); no list when the column is absent.
    static std::optional<std::vector<int>> IntList(const JSONObject& row, std::string_view table, int32_t id,
                                                   std::string_view column);

    // Six hex digits RRGGBB or eight RRGGBBAA after an optional leading "#". Anything else, an absent
    // cell included, is a table error.
    static platform::Color Colour(const JSONObject& row, std::string_view table, int32_t id,
                                  std::string_view column);

    [[noreturn]] static void Fail(std::string_view reason, std::string_view table, int32_t id,
                                  std::string_view column);
};

}  // namespace Tollbrook
