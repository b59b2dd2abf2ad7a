#pragma once

#include <memory>
#include <utility>

#include "progression/tables/CropData.h"
#include "services/PopupData.h"

namespace Tollbrook {

// The growing crop a shorten-by-video offer is about.
class FarmAdPopupData : public PopupData {
public:
    explicit FarmAdPopupData(std::shared_ptr<const Tollbrook::CropData> crop) : CropData(std::move(crop)) {}

    std::shared_ptr<const Tollbrook::CropData> CropData;
};

}  // namespace Tollbrook
