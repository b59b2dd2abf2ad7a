#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "foundation/JSONObject.h"
#include "progression/WealthType.h"

namespace Tollbrook {

// The game's shared rules of progression; static functions only, no state.
class QBUtil {
public:
    QBUtil() = delete;

    // The two-level currency list of a cell: groups split at "|", currencies inside a group at "/", each
    // a WealthType member name matched without regard to case. nullopt when the row lacks the column.
    // Throws UtilError for an item that names no currency (an empty item included) and for a cell that
    // holds a truth value.
    static std::optional<std::vector<std::vector<WealthType>>> ParseWealthTypeList2d(const JSONObject& data,
                                                                                     std::string_view key);
};

}  // namespace Tollbrook
