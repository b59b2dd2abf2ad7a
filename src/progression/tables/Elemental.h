#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// Variant of a side-dish machine: Hot bakes a drink's hot cookie, the others its ice cookie.
enum class Elemental { Ice, Hot, None };

template <>
struct EnumNames<Elemental> {
    static constexpr std::pair<Elemental, std::string_view> members[] = {
        {Elemental::Ice, "Ice"}, {Elemental::Hot, "Hot"}, {Elemental::None, "None"}};
};

}  // namespace Tollbrook
