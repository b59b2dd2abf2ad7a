/*
 * Sells the next level of one town item: Show stores the records, and Refresh derives the price
 * list, the button and the stars from them. NextPrice is the shared gate, read once to enable the
 * button and again when a click arrives, so both follow the same rule. A click runs in a fixed
 * order: price, wallet check, payment, level, town record, then redraw and notifications.
 */
#include "meta/TownUpgradeCell.h"

#include <array>
#include <cstdint>
#include <utility>

#include "platform/ui/UIRoot.h"
#include "progression/EnchantEntity.h"
#include "progression/QBUser.h"
#include "progression/TownRecordManager.h"
#include "progression/tables/TownData.h"
#include "services/SoundManager.h"

namespace Tollbrook {

TownUpgradeCell::TownUpgradeCell() {
    Method("onClickUpgrade", &TownUpgradeCell::onClickUpgrade);
}

void TownUpgradeCell::Show(std::shared_ptr<const TownData> townData, std::shared_ptr<EnchantEntity> ee) {
    m_townData = std::move(townData);
    m_ee = std::move(ee);
    Refresh();
}

// Dropping the record matters beyond the visuals: a later Refresh returns early, and a click that
// still arrives gets no price and stops before payment.
void TownUpgradeCell::ShowEmpty() {
    m_townData.reset();
    m_ee.reset();
    if (m_rewardWealthListUI) m_rewardWealthListUI->Hide();
    if (m_button) m_button->Enabled(false);
    if (m_stars) m_stars->Show(0);
}

std::optional<std::vector<Wealth::PriceLine>> TownUpgradeCell::NextPrice() const {
    if (!m_ee || m_ee->Max()) return std::nullopt;
    std::vector<Wealth::PriceLine> lines;
    // A level without price lines costs nothing, as the upgrade records have it; currencies without
    // amounts are no known price.
    if (!m_ee->CurrentEnchantPrice(lines)) return std::nullopt;
    for (const Wealth::PriceLine& line : lines)
        if (line.value < 0) return std::nullopt;
    return lines;
}

// Keeps a running total per currency and asks the wallet about that total at each line. Lines of
// 60 and 50 in one currency are tested as 60, then as 110. An empty price yields no short
// currency, so a free level passes.
std::optional<WealthType> TownUpgradeCell::FirstShort(const std::vector<Wealth::PriceLine>& price) {
    const Wealth* wallet = Wealth::Instance();
    std::array<int64_t, 3> totals{};
    for (const Wealth::PriceLine& line : price) {
        const auto slot = static_cast<size_t>(line.type);
        // The enum value is the array index, so a currency outside the three slots is reported as
        // short instead of being written past the end.
        if (slot >= totals.size()) return line.type;
        // The sum is kept in 64 bits and compared before narrowing: two lines of 2,000,000,000
        // make 4,000,000,000, above INT32_MAX, and count as not covered.
        totals[slot] += line.value;
        // Several lines of one currency must be covered together.
        const bool covered =
            totals[slot] <= INT32_MAX && wallet->Valid(line.type, static_cast<int32_t>(totals[slot]));
        if (!covered) return line.type;
    }
    return std::nullopt;
}

void TownUpgradeCell::Refresh() {
    if (!m_ee) return;
    const std::optional<std::vector<Wealth::PriceLine>> price = NextPrice();
    if (m_rewardWealthListUI) {
        // A free level has a price with no lines, so the list is hidden while the button below
        // stays enabled.
        if (price && !price->empty())
            m_rewardWealthListUI->Show(*m_ee->CurrentEnchantWealthTypes(), *m_ee->CurrentEnchantPrices());
        else
            m_rewardWealthListUI->Hide();
    }
    if (m_button) m_button->Enabled(price.has_value());
    if (m_stars) m_stars->Show(static_cast<float>(m_ee->Enchant()));
}

void TownUpgradeCell::onClickUpgrade() {
    if (SoundManager* sound = SoundManager::instance())
        sound->PlaySound(SoundType::effect, "btn_main", false);
    // Checked before paying: a level that cannot be raised must never be charged.
    const std::optional<std::vector<Wealth::PriceLine>> price = NextPrice();
    if (!price) return;
    if (const std::optional<WealthType> lacking = FirstShort(*price)) {
        QBUser::ShowShopInducePopup(*lacking);
        return;
    }
    // A refused payment ends the click before the level or the town record is touched.
    if (!Wealth::Instance()->Use(*price)) return;
    // Cannot refuse after NextPrice; the payment, the level and the record land in this frame's commit.
    if (!m_ee->OnEnchant()) return;
    if (SoundManager* sound = SoundManager::instance()) sound->PlaySound(SoundType::effect, kEffect, false);
    if (m_townData)
        if (TownRecordManager* records = TownRecordManager::Instance())
            records->Add(m_townData->id(), AchievementType::TownUpgrade, 1, 0);
    // The level is already raised here, so the badge listeners and the owner's callback that
    // follow read the new one.
    Refresh();
    platform::UIRoot::Broadcast("RefreshTownQuestBadge");
    if (OnRefresh) OnRefresh();
    if (m_effectSkeleton) {
        m_effectSkeleton->sceneObject()->SetActive(true);
        m_effectSkeleton->Initialize(true);
        m_effectSkeleton->state().SetAnimation(0, kEffectAnimation, false);
    }
}

}  // namespace Tollbrook
