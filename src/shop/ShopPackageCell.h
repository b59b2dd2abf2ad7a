#pragma once

#include <string_view>

#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "shop/ShopCell.h"

namespace Tollbrook {

// A package row: its background, bonus tag and purchase limit; buying happens in its detail popup.
class ShopPackageCell : public ShopCell {
public:
    static constexpr std::string_view kLimitKey = "PurchaseLimit_{0}";

    ShopPackageCell();

    // Set in the layout; each may be missing.
    platform::Ref<platform::UISprite> m_bgSprite;
    platform::Ref<platform::UILabel> m_lockLabel;

    void Show(const Tollbrook::ShopData* data) override;
    void Refresh();
    // The detail popup in buy mode; once it closes the cell and the lobby's starter-pack button refresh.
    void onClick() override;
    // The detail popup in information mode.
    void onClickInfo();
};

}  // namespace Tollbrook
