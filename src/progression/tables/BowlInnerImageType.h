#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// How a bowl shows its content: one full or half sprite, a row of sprites, or nothing.
enum class BowlInnerImageType { Single, Multi, None };

template <>
struct EnumNames<BowlInnerImageType> {
    static constexpr std::pair<BowlInnerImageType, std::string_view> members[] = {
        {BowlInnerImageType::Single, "Single"},
        {BowlInnerImageType::Multi, "Multi"},
        {BowlInnerImageType::None, "None"}};
};

}  // namespace Tollbrook
