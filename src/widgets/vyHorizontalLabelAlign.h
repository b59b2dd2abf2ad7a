#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "foundation/EnumNames.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"

namespace Tollbrook {

// Stacks labels left to right by their widths from x = 0; Center then centres the row on 0.
class vyHorizontalLabelAlign : public platform::Behaviour {
public:
    enum class Side { Left = 0, Center = 1, Right = 2 };

    vyHorizontalLabelAlign() = default;

    Side side = Side::Left;
    std::vector<platform::Ref<platform::UILabel>> m_labels;
    float Margin = 0;

    // Missing labels take no place in the row.
    void Set();
};

template <>
struct EnumNames<vyHorizontalLabelAlign::Side> {
    static constexpr std::pair<vyHorizontalLabelAlign::Side, std::string_view> members[] = {
        {vyHorizontalLabelAlign::Side::Left, "Left"},
        {vyHorizontalLabelAlign::Side::Center, "Center"},
        {vyHorizontalLabelAlign::Side::Right, "Right"},
    };
};

}  // namespace Tollbrook
