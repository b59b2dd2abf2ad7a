#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// Kind of a decoration; also keys the bowl rows of a container.
enum class DecoType { Straw, Topping, Elemental, Candy };

template <>
struct EnumNames<DecoType> {
    static constexpr std::pair<DecoType, std::string_view> members[] = {{DecoType::Straw, "Straw"},
                                                                        {DecoType::Topping, "Topping"},
                                                                        {DecoType::Elemental, "Elemental"},
                                                                        {DecoType::Candy, "Candy"}};
};

}  // namespace Tollbrook
