#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// What a reward pool entry gives; table cells name it by member name. Gem is the star gem.
enum class RewardType { Gold = 0, Diamond = 1, Material = 2, Gem = 3, Vip = 4, Decoration = 5, None = 6 };

template <>
struct EnumNames<RewardType> {
    static constexpr std::pair<RewardType, std::string_view> members[] = {
        {RewardType::Gold, "Gold"}, {RewardType::Diamond, "Diamond"}, {RewardType::Material, "Material"},
        {RewardType::Gem, "Gem"},   {RewardType::Vip, "Vip"},         {RewardType::Decoration, "Decoration"},
        {RewardType::None, "None"}};
};

}  // namespace Tollbrook
