#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "farm/SelectSeedObject.h"
#include "platform/core/Ref.h"
#include "progression/tables/CropData.h"
#include "services/PopupUI.h"

namespace Tollbrook {

// The seed list a field view opens; the opener sets OnSeedPurchase to plant the seed bought.
class SelectSeedPopup : public PopupUI {
public:
    std::vector<platform::Ref<SelectSeedObject>> m_objects;
    std::function<void(const std::shared_ptr<const Tollbrook::CropData>&)> OnSeedPurchase;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace Tollbrook
