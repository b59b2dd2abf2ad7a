#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// The wallet's currencies; table cells and saves name them by member name.
enum class WealthType { Gold = 0, Diamond = 1, StarGem = 2 };

template <>
struct EnumNames<WealthType> {
    static constexpr std::pair<WealthType, std::string_view> members[] = {
        {WealthType::Gold, "Gold"}, {WealthType::Diamond, "Diamond"}, {WealthType::StarGem, "StarGem"}};
};

}  // namespace Tollbrook
