#pragma once

#include "foundation/TBBehaviour.h"

namespace Tollbrook {

// An object of a vyVerticalAlignTools column, with the height it takes.
class vyVerticalAlignItem : public TBBehaviour {
public:
    vyVerticalAlignItem() = default;

    float Height = 0;
};

}  // namespace Tollbrook
