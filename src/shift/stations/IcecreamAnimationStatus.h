#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// Where an ice cream is in its making: sliding down under its lever, being parked in its slot, or done
// (waiting, dragged or flying back).
enum class IcecreamAnimationStatus { Pour = 0, Disposition = 1, None = 2 };

template <>
struct EnumNames<IcecreamAnimationStatus> {
    static constexpr std::pair<IcecreamAnimationStatus, std::string_view> members[] = {
        {IcecreamAnimationStatus::Pour, "Pour"},
        {IcecreamAnimationStatus::Disposition, "Disposition"},
        {IcecreamAnimationStatus::None, "None"},
    };
};

}  // namespace Tollbrook
