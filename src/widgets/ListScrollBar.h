#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Tollbrook {

// Moves a scroll-bar thumb (its own object) along one axis from a 0..1 value.
class ListScrollBar : public platform::Behaviour {
public:
    enum class ScrollDir { Horizontal = 0, Vertical = 1 };

    ScrollDir scrollDir = ScrollDir::Horizontal;
    float scrollLength = 0;

    // 0 puts the thumb half a length towards positive coordinates, 0.5 in the middle, 1 half a length
    // towards negative ones; values outside 0..1 are not clamped.
    void SetValue(float value);

private:
    platform::Ref<platform::Transform> m_cachedTransform;
};

template <>
struct EnumNames<ListScrollBar::ScrollDir> {
    static constexpr std::pair<ListScrollBar::ScrollDir, std::string_view> members[] = {
        {ListScrollBar::ScrollDir::Horizontal, "Horizontal"},
        {ListScrollBar::ScrollDir::Vertical, "Vertical"},
    };
};

}  // namespace Tollbrook
