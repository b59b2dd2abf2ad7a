#pragma once

#include "services/PopupData.h"

namespace Tollbrook {

// What the collection book opens on. Kept in the shift layer because both the shift's pause and the
// farm open the book, while the book itself lives above the shift.
class CollectPopupData : public PopupData {
public:
    CollectPopupData(bool hideCustomer, int index) : isHideCustomer(hideCustomer), Index(index) {}

    // True shows the customer and farm tab buttons, false hides them.
    bool isHideCustomer = false;
    // The tab to open and the layer to show.
    int Index = 0;
};

}  // namespace Tollbrook
