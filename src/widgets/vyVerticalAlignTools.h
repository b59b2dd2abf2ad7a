#pragma once

#include <vector>

#include "foundation/Nullable.h"
#include "platform/core/Ref.h"
#include "widgets/vyVerticalAlignItem.h"

namespace Tollbrook {

// Stacks objects downward by their stated heights.
class vyVerticalAlignTools : public Nullable {
public:
    // The first item sits at local y = 0; each next one (H_prev + H_next) / 2 + interval below the one
    // before. Missing items take no place.
    static void Set(const std::vector<platform::Ref<vyVerticalAlignItem>>& items, float interval);
};

}  // namespace Tollbrook
