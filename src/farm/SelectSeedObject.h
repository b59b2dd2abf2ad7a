/*
 * Declares a seed list entry that is given its crop through Show and reports a completed purchase
 * through OnFinishCallback.
 */
#pragma once

#include <functional>
#include <memory>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "progression/tables/CropData.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook {

// One seed of the seed list: its picture, name and price button.
class SelectSeedObject : public TBBehaviour {
public:
    SelectSeedObject();

    platform::Ref<platform::UISprite> m_iconSprite;
    platform::Ref<platform::UILabel> m_textLabel;
    platform::Ref<vyUIButton> m_button;
    platform::Ref<platform::SceneObject> m_lockObject;
    // Set by the list that owns the entry; it receives the crop that was bought, and may be empty.
    std::function<void(const std::shared_ptr<const Tollbrook::CropData>&)> OnFinishCallback;

    // Can be called again to show another crop, which also becomes the one a tap offers.
    void Show(std::shared_ptr<const Tollbrook::CropData> data);
    void onClickPurchase();

    const std::shared_ptr<const Tollbrook::CropData>& data() const { return m_data; }

private:
    std::shared_ptr<const Tollbrook::CropData> m_data;
};

}  // namespace Tollbrook
