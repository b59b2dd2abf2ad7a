/*
 * Shows a shop row whose reward is earned by a video or paid for in diamonds, and handles its
 * button. Show binds the row and ends in Refresh, which derives the button and limit line from
 * ShopStorageManager. onClick checks the limit again, then branches on the price type.
 * m_isWatching spans the wait for the video and blocks further clicks until the callback clears
 * it.
 */
#include "shop/ShopOtherCell.h"

#include <memory>
#include <string>
#include <utility>

#include "foundation/Config.h"
#include "foundation/Util.h"
#include "meta/FreeShopRow.h"
#include "meta/RewardPopupData.h"
#include "platform/base/Formatter.h"
#include "progression/AdvertisementManager.h"
#include "progression/QBUser.h"
#include "progression/QBUtil.h"
#include "progression/ShopStorageManager.h"
#include "progression/tables/ShopTable.h"
#include "services/AlertManager.h"
#include "services/LangPack.h"
#include "services/PopupUI.h"

namespace Tollbrook {

void ShopOtherCell::Show(const Tollbrook::ShopData* data) {
    m_shopData = data;
    // The gold row's name is an amount worked out by QBUser, so this branch fills the icon and
    // name itself and skips ShopCell::Show.
    if (data && data->id() == Config::AD_SHOP_GOLD_ID) {
        Util::SetUISpriteFileName(m_iconSprite, data->IconFileName(), true);
        Util::SetUILabel(m_nameLabel,
                         platform::Formatter::Format("{0} GOLD", QBUser::Instance()->GetShopFreeGold(data)));
        if (m_bonusObject) m_bonusObject->SetActive(false);
    } else {
        ShopCell::Show(data);
    }
    Refresh();
}

void ShopOtherCell::Refresh() {
    const Tollbrook::ShopData* row = m_shopData;
    if (!row) return;
    // The gem amount is written here and not in Show, so each Refresh recomputes it, over the name
    // the base cell set.
    if (row->id() == Config::AD_SHOP_GEM_ID) {
        Util::SetUISpriteFileName(m_iconSprite, row->IconFileName(), true);
        Util::SetUILabel(m_nameLabel,
                         platform::Formatter::Format("{0} GEM", QBUser::Instance()->GetShopFreeGem(row)));
    }
    const bool allowed = ShopStorageManager::Instance()->Valid(row);
    const bool diamond = row->priceType() == PriceType::Diamond;
    if (vyUIButton* button = m_button.get()) {
        button->Enabled(allowed && !m_isWatching);
        // A diamond row keeps its icon even at the limit; only the video icon has an off version.
        button->SetIconSpriteName(diamond ? "icon_dia" : allowed ? "icon_ad" : "icon_ad_off");
        button->SetValue(diamond ? platform::Formatter::Format("{0}", row->Price()) : std::string("FREE"));
    }
    const bool limited = row->PurchaseLimitType() != PurchaseLimitType::None;
    if (limited) Util::SetUILabel(m_lockLabel, LimitLine(*row, kLimitKey, allowed));
    if (m_limitObject) m_limitObject->SetActive(limited);
}

void ShopOtherCell::onClick() {
    const Tollbrook::ShopData* row = m_shopData;
    if (!row || m_isWatching) return;
    // A row at its limit is refused whichever way its button was reached.
    if (!ShopStorageManager::Instance()->Valid(row)) {
        if (AlertManager* alert = AlertManager::Instance()) alert->Show(LangPack::Get(kLimitReachedKey));
        Refresh();
        return;
    }
    switch (row->priceType()) {
        case PriceType::AD: {
            AdvertisementManager* ads = AdvertisementManager::Instance();
            // Leaving before m_isWatching is set keeps the cell clickable when there is no
            // manager.
            if (!ads) return;
            // Set before the video call, so that a callback arriving at once would still be the
            // last to write the flag.
            m_isWatching = true;
            Refresh();
            // The callback may outlive the cell, so it holds a Ref it can test and the row's id,
            // which it looks up again in ShopTable.
            const platform::Ref<ShopOtherCell> self(this);
            const int id = row->id();
            ads->ShowRewardBasedVideo(
                [self, id](bool success) {
                    // An earned reward is granted even when the shop closed meanwhile.
                    if (success) GrantVideoReward(ShopTable::GetData(id));
                    if (ShopOtherCell* cell = self.get()) {
                        cell->m_isWatching = false;
                        cell->Refresh();
                    }
                },
                row->AnalyticsText());
            break;
        }
        case PriceType::Diamond:
            // Counted like every other limited row, so a daily limit holds for diamonds too.
            BuyForDiamonds(true);
            Refresh();
            break;
        default:
            break;
    }
}

void ShopOtherCell::GrantVideoReward(const Tollbrook::ShopData* row) {
    GrantFreeShopRow(row);
}

}  // namespace Tollbrook
