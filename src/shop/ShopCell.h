#pragma once

#include <string>
#include <string_view>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "progression/tables/ShopData.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook {

// One row of a shop tab: its icon, name, bonus tag and buy (or watch) button.
class ShopCell : public TBBehaviour {
public:
    ShopCell();

    // Set in the layout; each may be missing.
    platform::Ref<platform::UISprite> m_iconSprite;
    platform::Ref<platform::UILabel> m_nameLabel;
    platform::Ref<vyUIButton> m_button;
    platform::Ref<platform::SceneObject> m_bonusObject;
    platform::Ref<platform::UILabel> m_bonusValueLabel;

    const Tollbrook::ShopData* ShopData() const { return m_shopData; }

    virtual void Show(const Tollbrook::ShopData* data);
    // The cell's buy or watch button.
    virtual void onClick() {}

    // "{0}" of the row's localised key pattern, then "({1}/{0})" with the count in the limit colour once the
    // row may not be bought: {0} the limit, {1} the counted purchases (0 without a counter).
    static std::string LimitLine(const Tollbrook::ShopData& row, std::string_view keyPattern, bool allowed);

protected:
    // Pays the row's Price in diamonds; a short payment opens the shop prompt for diamonds and grants
    // nothing. Then grants the row's pool and shows it. `count` books the purchase in the same call.
    void BuyForDiamonds(bool count);
    // Grants the row's pool at rate 1 and shows it with "PurchaseCompletedDesc".
    static void GrantPurchased(const Tollbrook::ShopData& row);

    const Tollbrook::ShopData* m_shopData = nullptr;
};

}  // namespace Tollbrook
