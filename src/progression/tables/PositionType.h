#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// An anchor: where a tutorial speech bubble stands, and where a decoration sits on an item.
enum class PositionType { Center = 0, Top = 1, Bottom = 2 };

template <>
struct EnumNames<PositionType> {
    static constexpr std::pair<PositionType, std::string_view> members[] = {
        {PositionType::Center, "Center"}, {PositionType::Top, "Top"}, {PositionType::Bottom, "Bottom"}};
};

}  // namespace Tollbrook
