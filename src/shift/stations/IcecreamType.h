#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// The ice-cream machine's two levers; lever t owns waiting slots 3t to 3t + 2.
enum class IcecreamType { Banana = 0, Choco = 1 };

template <>
struct EnumNames<IcecreamType> {
    static constexpr std::pair<IcecreamType, std::string_view> members[] = {
        {IcecreamType::Banana, "Banana"},
        {IcecreamType::Choco, "Choco"},
    };
};

}  // namespace Tollbrook
