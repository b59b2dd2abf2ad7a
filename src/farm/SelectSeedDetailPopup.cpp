/*
 * Fills a popup with one seed's details and sells that seed. SetPopupInfo takes the crop from the
 * popup data and writes its texts, harvest estimate and price before handing the arguments to the
 * base class. onClickPurchase later reads the same crop, takes the payment and runs the opener's
 * action, which does the planting.
 */
#include "farm/SelectSeedDetailPopup.h"

#include <cstdint>
#include <utility>

#include "foundation/TextType.h"
#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "platform/base/Numbers.h"
#include "progression/QBUser.h"
#include "progression/QBUtil.h"
#include "progression/TownManager.h"
#include "progression/Wealth.h"
#include "progression/tables/RewardPoolTable.h"
#include "services/LangPack.h"
#include "services/SoundManager.h"

namespace Tollbrook {

SelectSeedDetailPopup::SelectSeedDetailPopup() {
    Method("onClickPurchase", &SelectSeedDetailPopup::onClickPurchase);
}

void SelectSeedDetailPopup::SetPopupInfo(PopupType popupType, std::shared_ptr<PopupData> data,
                                         PopupAction okAction, PopupAction cancelAction,
                                         std::shared_ptr<Nullable> param) {
    // Data of another type gives null here; the widgets then keep their contents and
    // onClickPurchase does nothing but play its sound.
    m_popupData = std::dynamic_pointer_cast<SelectSeedDetailPopupData>(data);
    if (m_popupData && m_popupData->CropData) {
        const Tollbrook::CropData& crop = *m_popupData->CropData;
        Util::SetUISpriteFileName(m_materialIconSprite, crop.CompleteFileName(), true);
        Util::SetUISpriteFileName(m_materialIconSubSprite, crop.CompleteFileName(), true);
        const std::string_view seedName = LangPack::View(crop.SeedName());
        Util::SetUILabel(m_descLabel,
                         platform::Formatter::Format(LangPack::View("SelectSeedConfirmDesc"), seedName));
        Util::SetUILabel(m_timeTextLabel,
                         platform::Formatter::Format(LangPack::View("SelectSeedGrowTime"), seedName));
        Util::SetUILabel(m_timeValueLabel,
                         Util::GetTimeText(TextType::HHMMSS, static_cast<float>(crop.GrowTimeSec())));
        Util::SetUILabel(m_rewardTextLabel,
                         platform::Formatter::Format(LangPack::View("SelectSeedRewardText"), seedName));
        if (const RewardPoolData* pool = RewardPoolTable::GetData(crop.RewardPoolID())) {
            if (pool->RewardProvideType() != RewardProvideType::Random) {
                // A fixed pool pays its first value once per business day played anywhere, plus one.
                const int64_t first = pool->RewardValues().empty() ? 0 : pool->RewardValues().front();
                // With a first value of 5 and 12 business days, the label shows 5 * 13 = 65. The
                // sum is done in 64 bits, as the day count keeps growing.
                const int64_t days = TownManager::Instance()->GetTotalBusinessDays();
                Util::SetUILabel(m_rewardValueLabel, platform::Formatter::Format("{0}", first * (days + 1)));
            } else {
                // A random pool shows its range instead: the lower end comes from the minimum list
                // and the upper end from the ordinary reward values. An empty list counts as 0.
                const int minValue = pool->MinRewardValues().empty() ? 0 : pool->MinRewardValues().front();
                const int maxValue = pool->RewardValues().empty() ? 0 : pool->RewardValues().front();
                Util::SetUILabel(m_rewardValueLabel,
                                 platform::Formatter::Format("MIN.{0} - MAX.{1}", minValue, maxValue));
            }
        }
        if (vyUIButton* button = m_button.get()) {
            button->Enabled(true);
            if (button->m_iconSprite)
                button->m_iconSprite->spriteName(QBUtil::GetWealthIcon(crop.SeedPriceType()));
            button->SetValue(platform::Formatter::Format("{0}", crop.SeedPrice()));
        }
    }
    // The base call comes last because it moves the arguments away; m_popupData already shares the
    // data by then.
    PopupUI::SetPopupInfo(popupType, std::move(data), std::move(okAction), std::move(cancelAction),
                          std::move(param));
}

void SelectSeedDetailPopup::onClickPurchase() {
    PlayEffect("item_purchase");
    if (!m_popupData || !m_popupData->CropData || isClosing()) return;
    // While the opening animation is in its early part, taps are ignored, so a quick double tap on
    // the seed list does not buy at once.
    if (m_showAnim && m_showAnimTimer < kClickGate * m_showAnimTime) return;
    const Tollbrook::CropData& crop = *m_popupData->CropData;
    // When the payment fails, the player is offered the shop for that currency, and this popup
    // stays open with its action intact.
    if (!Wealth::Instance()->Use(crop.SeedPriceType(), crop.SeedPrice())) {
        QBUser::ShowShopInducePopup(crop.SeedPriceType());
        return;
    }
    // The seed is planted in this handler with its payment, not when the slide-out ends a few frames on,
    // so both land in the same commit.
    PopupAction plant = std::move(m_okAction);
    // The stored action is emptied before it runs, so the closing that OnClickOK starts has
    // nothing left to run and the seed is not planted twice.
    m_okAction = PopupAction();
    plant();
    OnClickOK();
}

}  // namespace Tollbrook
