#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// The time-text kinds of Util::GetTimeText and of the timer labels.
enum class TextType {
    HHMMSS = 0,
    HHMM = 1,
    MMSS = 2,
    SS = 3,
};

template <>
struct EnumNames<TextType> {
    static constexpr std::pair<TextType, std::string_view> members[] = {
        {TextType::HHMMSS, "HHMMSS"},
        {TextType::HHMM, "HHMM"},
        {TextType::MMSS, "MMSS"},
        {TextType::SS, "SS"},
    };
};

}  // namespace Tollbrook
