#pragma once

#include <memory>
#include <utility>

#include "progression/tables/CropData.h"
#include "services/PopupData.h"

namespace Tollbrook {

// The seed a detail popup offers for sale.
class SelectSeedDetailPopupData : public PopupData {
public:
    explicit SelectSeedDetailPopupData(std::shared_ptr<const Tollbrook::CropData> crop)
        : CropData(std::move(crop)) {}

    std::shared_ptr<const Tollbrook::CropData> CropData;
};

}  // namespace Tollbrook
