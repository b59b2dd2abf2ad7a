#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/net/PurchaseService.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "progression/tables/ShopData.h"
#include "services/PopupUI.h"
#include "widgets/ScrollViewGrid.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook {

class RewardCell;

// A package's detail: its picture, contents, bonus tag and purchase limit, with a buy button or, in
// information mode, a confirm button. A real-money package grants only once the store approves it.
class ShopDetailPopup : public PopupUI {
public:
    static constexpr std::string_view kEffect = "reward_effect";
    static constexpr std::string_view kLimitColor = "[e25b40]";

    ShopDetailPopup();

    // Set in the layout; each may be missing.
    platform::Ref<ScrollViewGrid> m_gird;
    platform::Ref<platform::UISprite> m_bgSprtie;
    platform::Ref<platform::UILabel> m_descLabel;
    std::vector<platform::Ref<platform::SceneObject>> m_textures;
    platform::Ref<RewardCell> m_vipRewardCell;
    platform::Ref<vyUIButton> m_button;
    platform::Ref<platform::SceneObject> m_confirmButtonObject;
    platform::Ref<platform::SceneObject> m_bonusObject;
    platform::Ref<platform::UILabel> m_bonusValueLabel;
    const ShopData* m_shopData = nullptr;
    bool isOkButtonVisible = false;

    void SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData, PopupAction okAction,
                      PopupAction cancelAction, std::shared_ptr<Nullable> param) override;
    void Refresh() override;

    // The buy button.
    void onClick();

    // The limit line for `row`: its limit kind's text, then "(count/limit)", in the limit colour.
    static std::string LimitText(const ShopData& row);
    // The store's product id of a row.
    static std::string ProductId(const ShopData& row);
    // True from a purchase request until the store answers.
    bool isPurchasing() const { return m_isPurchasing; }

private:
    // Counts and grants the row, closes this popup and shows what was granted.
    static void Complete(const ShopData* row, platform::Ref<ShopDetailPopup> popup);

    bool m_isPurchasing = false;
};

}  // namespace Tollbrook
