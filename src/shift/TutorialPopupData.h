#pragma once

#include "services/PopupData.h"

namespace Tollbrook {

// What the recipe help popup opens on. Kept in the shift layer because the tutorial opens it, while the
// popup itself lives above the shift.
class TutorialPopupData : public PopupData {
public:
    explicit TutorialPopupData(int index) : Index(index) {}

    // The help page to show.
    int Index = 0;
};

}  // namespace Tollbrook
