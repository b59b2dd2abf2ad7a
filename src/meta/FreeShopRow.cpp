/*
 * Pays out a free shop row in one pass: check the limit, grant the reward, count the purchase,
 * then open the reward popup. The three reward branches differ in how the amount is found, but
 * each leaves the reward list and a short text for the popup's description.
 */
#include "meta/FreeShopRow.h"

#include <string>
#include <utility>

#include "foundation/Config.h"
#include "meta/RewardPopupData.h"
#include "platform/base/Formatter.h"
#include "progression/QBUser.h"
#include "progression/QBUtil.h"
#include "progression/ShopStorageManager.h"
#include "progression/tables/ShopData.h"
#include "services/AlertManager.h"
#include "services/LangPack.h"
#include "services/PopupUI.h"

namespace Tollbrook {

bool GrantFreeShopRow(const ShopData* row) {
    if (!row) return false;
    ShopStorageManager* storage = ShopStorageManager::Instance();
    // The limit may have run out meanwhile (the same row taken in the shop): say so, grant nothing.
    if (!storage->Valid(row)) {
        if (AlertManager* alert = AlertManager::Instance()) alert->Show(LangPack::Get(kShopLimitReachedKey));
        return false;
    }
    QBUtil::RewardList rewards;
    std::string what;
    if (row->id() == Config::AD_SHOP_GOLD_ID) {
        const int32_t gold = QBUser::Instance()->GetShopFreeGold(row);
        rewards.push_back(QBUtil::OnRewardPool(RewardType::Gold, 0, gold));
        // With 300 gold this gives "300 GOLD", which later fills the {0} of the description text.
        what = platform::Formatter::Format("{0} GOLD", gold);
    } else if (row->id() == Config::AD_SHOP_GEM_ID) {
        // Counted before this purchase raises the count.
        const int32_t gems = QBUser::Instance()->GetShopFreeGem(row);
        rewards.push_back(QBUtil::OnRewardPool(RewardType::Gem, 0, gems));
        what = platform::Formatter::Format("{0} GEM", gems);
    } else {
        rewards = QBUtil::OnRewardPool(row->RewardPoolID(), 1.0f);
        what = row->name();
    }
    // Counted after the branches above, since the free amounts must be read while the count is
    // still the old one.
    storage->Purchase(row);
    const std::string desc = platform::Formatter::Format(LangPack::Get("RewardCompletedDesc"), what);
    PopupUI::ShowPopup(PopupType::RewardPopup, std::make_shared<RewardPopupData>(std::move(rewards), desc));
    return true;
}

}  // namespace Tollbrook
