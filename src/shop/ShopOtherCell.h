#pragma once

#include <string_view>

#include "meta/FreeShopRow.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILabel.h"
#include "shop/ShopCell.h"

namespace Tollbrook {

// A row of the Other tab: a free row watched for a video, or a row paid in diamonds; both under a
// purchase limit when the row has one.
class ShopOtherCell : public ShopCell {
public:
    static constexpr std::string_view kLimitKey = "ShopOther_PurchaseLimit_{0}";
    // Shown when a row is reached at its limit (or a video ends after it was reached): nothing is granted.
    static constexpr std::string_view kLimitReachedKey = kShopLimitReachedKey;

    // Set in the layout; each may be missing.
    platform::Ref<platform::SceneObject> m_limitObject;
    platform::Ref<platform::UILabel> m_lockLabel;

    void Show(const Tollbrook::ShopData* data) override;
    void Refresh();
    void onClick() override;

    // From the video's start to its answer; the button stays disabled meanwhile.
    bool isWatching() const { return m_isWatching; }

private:
    // Grants what the row's video earns, counts it and shows it; at the limit, says so instead.
    static void GrantVideoReward(const Tollbrook::ShopData* row);

    bool m_isWatching = false;
};

}  // namespace Tollbrook
