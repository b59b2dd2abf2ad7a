#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"

namespace Tollbrook {

// Stacks labels downward from y = 0 by their printed heights.
class vyVerticalLabelAlign : public platform::Behaviour {
public:
    vyVerticalLabelAlign() = default;

    std::vector<platform::Ref<platform::UILabel>> m_labels;
    float Margin = 0;

    // Missing labels take no place in the stack.
    void Set();
};

}  // namespace Tollbrook
