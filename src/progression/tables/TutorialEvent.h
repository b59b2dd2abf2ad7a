#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"

namespace Tollbrook {

// Whether a tap on the tutorial overlay moves a step on.
enum class TutorialEvent { Touch = 0, None = 1 };

template <>
struct EnumNames<TutorialEvent> {
    static constexpr std::pair<TutorialEvent, std::string_view> members[] = {{TutorialEvent::Touch, "Touch"},
                                                                             {TutorialEvent::None, "None"}};
};

}  // namespace Tollbrook
