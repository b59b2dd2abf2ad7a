#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// The kind of one ordered item.
enum class FoodType { Drink = 0, SideDish = 1, None = 2 };

template <>
struct EnumNames<FoodType> {
    static constexpr std::pair<FoodType, std::string_view> members[] = {
        {FoodType::Drink, "Drink"}, {FoodType::SideDish, "SideDish"}, {FoodType::None, "None"}};
};

}  // namespace Tollbrook
