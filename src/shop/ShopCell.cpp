/*
 * Holds what the shop's cells share: filling a cell from its table row, building the purchase
 * limit line, and paying and granting. BuyForDiamonds takes the payment first, then books the
 * purchase if asked, then calls GrantPurchased, which derived cells can also call after a payment
 * of their own.
 */
#include "shop/ShopCell.h"

#include <memory>
#include <utility>

#include "foundation/Util.h"
#include "meta/RewardPopupData.h"
#include "platform/base/Formatter.h"
#include "progression/QBUser.h"
#include "progression/QBUtil.h"
#include "progression/ShopStorageManager.h"
#include "progression/Wealth.h"
#include "services/LangPack.h"
#include "services/PopupUI.h"

namespace Tollbrook {

ShopCell::ShopCell() {
    Method("onClick", &ShopCell::onClick);
}

void ShopCell::Show(const Tollbrook::ShopData* data) {
    m_shopData = data;
    if (!data) return;
    Util::SetUISpriteFileName(m_iconSprite, data->IconFileName(), true);
    Util::SetUILabel(m_nameLabel, data->name());
    // An empty tag hides the bonus object and leaves its label's text alone.
    const bool bonus = !data->TagText().empty();
    if (m_bonusObject) m_bonusObject->SetActive(bonus);
    if (bonus) Util::SetUILabel(m_bonusValueLabel, data->TagText());
}

std::string ShopCell::LimitLine(const Tollbrook::ShopData& row, std::string_view keyPattern, bool allowed) {
    const std::shared_ptr<ShopStorageData> counter = ShopStorageManager::Instance()->Get(&row);
    const int count = counter ? counter->count() : 0;
    // Formatted twice: the limit type's name first completes the text key, then the numbers fill
    // the looked-up text. With a limit of 3 and one purchase counted, the line ends in "(1/3)".
    std::string pattern =
        LangPack::Get(platform::Formatter::Format(keyPattern, EnumName(row.PurchaseLimitType())));
    pattern += allowed ? "({1}/{0})" : "([e25b40]{1}[-]/{0})";
    return platform::Formatter::Format(pattern, row.PurchaseLimitValue(), count);
}

void ShopCell::GrantPurchased(const Tollbrook::ShopData& row) {
    QBUtil::RewardList rewards = QBUtil::OnRewardPool(row.RewardPoolID(), 1.0f);
    const std::string desc = platform::Formatter::Format(LangPack::Get("PurchaseCompletedDesc"), row.name());
    PopupUI::ShowPopup(PopupType::RewardPopup, std::make_shared<RewardPopupData>(std::move(rewards), desc));
}

void ShopCell::BuyForDiamonds(bool count) {
    const Tollbrook::ShopData* row = m_shopData;
    if (!row) return;
    // A refused payment returns before the counter and the grant are touched.
    if (!Wealth::Instance()->UseDiamond(row->Price())) {
        QBUser::ShowShopInducePopup(WealthType::Diamond);
        return;
    }
    // The payment, the counter and the grant are written in this one handler, so they are stored together.
    if (count) ShopStorageManager::Instance()->Purchase(row);
    GrantPurchased(*row);
}

}  // namespace Tollbrook
