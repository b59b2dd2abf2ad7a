/*
 * Tells the player which currency ran short and leads to the shop tab that sells it, or to the
 * Other tab from the free button. SetPopupInfo stores the currency from the popup data, and
 * onClick later picks the tab by it. Both buttons close this popup before the shop opens.
 */
#include "shop/ShopInducePopup.h"

#include <string>
#include <utility>

#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "progression/QBUser.h"
#include "services/LangPack.h"
#include "services/SoundManager.h"
#include "shop/ShopInducePopupData.h"

namespace Tollbrook {

ShopInducePopup::ShopInducePopup() {
    Method("onClick", &ShopInducePopup::onClick);
    Method("onClickFree", &ShopInducePopup::onClickFree);
}

void ShopInducePopup::SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> popupData,
                                   PopupAction okAction, PopupAction cancelAction,
                                   std::shared_ptr<Nullable> param) {
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySound(SoundType::effect, kEffect, false);
    // Data of another type changes neither the stored currency nor the text.
    if (const auto* data = dynamic_cast<const ShopInducePopupData*>(popupData.get())) {
        WealthType = data->WealthType;
        if (m_descLabel)
            Util::SetUILabel(m_descLabel, LangPack::Get(platform::Formatter::Format("ShopInducePopup_{0}",
                                                                                    EnumName(WealthType))));
    }
    PopupUI::SetPopupInfo(popupType, std::move(popupData), std::move(okAction), std::move(cancelAction),
                          std::move(param));
}

void ShopInducePopup::onClick() {
    // A click while the popup is closing is dropped, so one prompt does not open the shop twice.
    if (isClosing()) return;
    // Read before the close: the popup may be gone once the shop opens.
    const Tollbrook::WealthType lacking = WealthType;
    HideUI();
    switch (lacking) {
        case Tollbrook::WealthType::Diamond:
            QBUser::ShowShopPopup(ShopMenuType::Diamond);
            break;
        case Tollbrook::WealthType::StarGem:
            QBUser::ShowShopPopup(ShopMenuType::StarGem);
            break;
        // Any currency other than Diamond and StarGem ends up on the Gold tab.
        default:
            QBUser::ShowShopPopup(ShopMenuType::Gold);
            break;
    }
}

void ShopInducePopup::onClickFree() {
    if (isClosing()) return;
    HideUI();
    // The lacking currency plays no part here.
    QBUser::ShowShopPopup(ShopMenuType::Other);
}

}  // namespace Tollbrook
