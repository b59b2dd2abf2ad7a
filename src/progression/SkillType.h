#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// The kinds of town booster; a "TownBuffs" row names one, and a town holds at most one booster of each.
enum class SkillType {
    BusinessIncrease = 0,
    GuestArrivalDecrease = 1,
    PriceIncrease = 2,
    TipIncrease = 3,
    None = 4
};

template <>
struct EnumNames<SkillType> {
    static constexpr std::pair<SkillType, std::string_view> members[] = {
        {SkillType::BusinessIncrease, "BusinessIncrease"},
        {SkillType::GuestArrivalDecrease, "GuestArrivalDecrease"},
        {SkillType::PriceIncrease, "PriceIncrease"},
        {SkillType::TipIncrease, "TipIncrease"},
        {SkillType::None, "None"},
    };
};

}  // namespace Tollbrook
