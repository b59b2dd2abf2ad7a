#pragma once

#include "foundation/Nullable.h"

namespace Tollbrook {

// Base of the per-popup data records. The framework hands a record to SetPopupInfo untouched and keeps
// no reference to it; each popup class reads its own kind there.
class PopupData : public Nullable {
public:
    PopupData() = default;
    ~PopupData() override = default;
};

}  // namespace Tollbrook
