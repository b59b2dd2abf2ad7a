/*
 * Shows one crop as an entry of the seed list and opens the detail popup when it is tapped.
 * Payment happens in that popup; its OK action comes back here and passes the crop to
 * OnFinishCallback.
 */
#include "farm/SelectSeedObject.h"

#include <utility>

#include "farm/SelectSeedDetailPopupData.h"
#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "progression/QBUtil.h"
#include "services/LangPack.h"
#include "services/PopupUI.h"
#include "services/SoundManager.h"

namespace Tollbrook {

SelectSeedObject::SelectSeedObject() {
    Method("onClickPurchase", &SelectSeedObject::onClickPurchase);
}

void SelectSeedObject::Show(std::shared_ptr<const Tollbrook::CropData> data) {
    m_data = std::move(data);
    // A null crop leaves the old picture, name and price in place, but a tap then opens nothing
    // because onClickPurchase checks for it.
    if (m_data) {
        Util::SetUISpriteFileName(m_iconSprite, m_data->CompleteFileName(), true);
        Util::SetUILabel(m_textLabel, LangPack::View(m_data->SeedName()));
        if (vyUIButton* button = m_button.get()) {
            button->Enabled(true);
            if (button->m_iconSprite)
                button->m_iconSprite->spriteName(QBUtil::GetWealthIcon(m_data->SeedPriceType()));
            button->SetValue(platform::Formatter::Format("{0}", m_data->SeedPrice()));
        }
    }
    if (m_lockObject) m_lockObject->SetActive(false);
}

void SelectSeedObject::onClickPurchase() {
    PlayEffect("btn_main");
    if (!m_data) return;
    PopupUI::ShowPopup(PopupType::SelectSeedDetailPopup, std::make_shared<SelectSeedDetailPopupData>(m_data),
                       PopupAction(this, [this] {
                           // Reached after the seed is paid for, so the callback must not charge
                           // again.
                           if (OnFinishCallback) OnFinishCallback(m_data);
                       }));
}

}  // namespace Tollbrook
