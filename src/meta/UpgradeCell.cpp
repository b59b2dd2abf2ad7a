/*
 * Displays one enchant record and sells its next level. Show binds the record and the item it
 * belongs to, and Refresh rebuilds labels, price, stars and button from the record's current
 * state. Price decides whether a level is on sale, for the button as well as for the click, and a
 * successful purchase redraws the cell before reporting it outward.
 */
#include "meta/UpgradeCell.h"

#include <utility>

#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "progression/AnalyticsManager.h"
#include "progression/QBUser.h"
#include "services/SoundManager.h"

namespace Tollbrook {

UpgradeCell::UpgradeCell() {
    Method("onClick", &UpgradeCell::onClick);
}

void UpgradeCell::Show(std::shared_ptr<EnchantEntity> ee, const UpgradeData* upgradeData, int index) {
    sceneObject()->SetActive(true);
    m_enchantEntity = std::move(ee);
    m_upgradeData = upgradeData;
    m_index = index;
    const size_t count =
        upgradeData && upgradeData->EnchantEntitys() ? upgradeData->EnchantEntitys()->size() : 0;
    // The line is hidden on the item's last row: with three records, index 2 gives 2 + 1 = 3,
    // equal to the count.
    if (m_lineObject) m_lineObject->SetActive(static_cast<size_t>(index) + 1 != count);
    if (m_enchantEntity && m_starListUI)
        if (const EnchantEntityData* row = m_enchantEntity->EnchantEntityData())
            m_starListUI->SetMax(row->MaxLevel());
    Refresh();
}

void UpgradeCell::Hide() {
    sceneObject()->SetActive(false);
}

void UpgradeCell::SetDepth(int depth) {
    Util::SetSkeletonDepth(m_effectSkeleton, depth);
}

// An empty list of lines counts as no price here, so a level without lines cannot be bought
// through this cell.
std::optional<std::vector<Wealth::PriceLine>> UpgradeCell::Price(const EnchantEntity& ee) {
    if (ee.Max() || !ee.CurrentEnchantWealthTypes()) return std::nullopt;
    std::vector<Wealth::PriceLine> lines;
    if (!ee.CurrentEnchantPrice(lines) || lines.empty()) return std::nullopt;
    return lines;
}

// For each line, gathers the lines of its currency and tests them in one call: amounts of 30 and
// 40 in the same currency go to the wallet together. The result follows the order of the price, so
// the earliest short currency is the one returned.
std::optional<WealthType> UpgradeCell::FirstShort(const std::vector<Wealth::PriceLine>& price) {
    const Wealth* wallet = Wealth::Instance();
    for (const Wealth::PriceLine& line : price) {
        // A currency listed twice is paid twice, so it is tested on its whole amount.
        std::vector<Wealth::PriceLine> same;
        for (const Wealth::PriceLine& other : price)
            if (other.type == line.type) same.push_back(other);
        if (!wallet->Valid(same)) return line.type;
    }
    return std::nullopt;
}

void UpgradeCell::Refresh() {
    const EnchantEntity* ee = m_enchantEntity.get();
    if (!ee) return;
    const EnchantEntityData* row = ee->EnchantEntityData();
    // Without a row the label is set to empty text, so a reused cell does not keep the previous
    // name.
    Util::SetUILabel(m_nameLabel, row ? std::string_view(row->descript()) : std::string_view());
    const std::optional<std::vector<Wealth::PriceLine>> price = Price(*ee);
    if (WealthListUI* list = m_wealthListUI.get()) {
        if (price) {
            list->Show(*ee->CurrentEnchantWealthTypes(), *ee->CurrentEnchantPrices());
        } else {
            list->Hide();
        }
    }
    if (m_starListUI) m_starListUI->Show(static_cast<float>(ee->Enchant()));
    // With a price, a value of 5 and a next value of 7 read "5 > 7" in two colours; without one
    // only the 5 is shown.
    Util::SetUILabel(m_valueLabel,
                     price ? platform::Formatter::Format(kValueWithNext, ee->Value(), ee->NextValue())
                           : platform::Formatter::Format(kValueOnly, ee->Value()));
    if (m_button) m_button->Enabled(price.has_value());
}

void UpgradeCell::onClick() {
    EnchantEntity* ee = m_enchantEntity.get();
    // A cell without a record answers with the plain click sound only.
    if (!ee) {
        PlayEffect("btn_main");
        return;
    }
    // No price, no level to buy: nothing is paid for a level that cannot rise.
    const std::optional<std::vector<Wealth::PriceLine>> price = Price(*ee);
    if (!price) return;
    if (const std::optional<WealthType> lacking = FirstShort(*price)) {
        QBUser::ShowShopInducePopup(*lacking);
        return;
    }
    // Paid, raised and reported in this handler, so the wallet and the level reach one commit of the
    // settings store.
    if (!Wealth::Instance()->Use(*price)) return;
    // The sound, animation, report and callback below run only once the level has risen.
    if (!ee->OnEnchant()) return;

    PlayEffect("upgrade");
    if (platform::SkeletonAnimation* effect = m_effectSkeleton.get()) {
        effect->sceneObject()->SetActive(true);
        effect->Initialize(true);
        effect->state().SetAnimation(0, kEffectAnimation, false);
    }
    Refresh();
    // The index is reported counting from one, and the level is the one just reached.
    if (const UpgradeData* item = m_upgradeData)
        AnalyticsManager::Instance()->SendUpgrade(item->AnalyticsEventText(), m_index + 1, ee->Enchant());
    if (OnRefresh) OnRefresh(this);
}

}  // namespace Tollbrook
