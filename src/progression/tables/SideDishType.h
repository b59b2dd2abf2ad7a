#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// Kind of a side dish, and which machine the shift sets up for a town.
enum class SideDishType { Icecream, Cookie, Tanghuru, None };

template <>
struct EnumNames<SideDishType> {
    static constexpr std::pair<SideDishType, std::string_view> members[] = {
        {SideDishType::Icecream, "Icecream"},
        {SideDishType::Cookie, "Cookie"},
        {SideDishType::Tanghuru, "Tanghuru"},
        {SideDishType::None, "None"}};
};

}  // namespace Tollbrook
