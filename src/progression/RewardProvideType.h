#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// How a reward pool makes its amounts: drawn between minimum and maximum, fixed, or not at all.
enum class RewardProvideType { Random = 0, Normal = 1, None = 2 };

template <>
struct EnumNames<RewardProvideType> {
    static constexpr std::pair<RewardProvideType, std::string_view> members[] = {
        {RewardProvideType::Random, "Random"},
        {RewardProvideType::Normal, "Normal"},
        {RewardProvideType::None, "None"}};
};

}  // namespace Tollbrook
