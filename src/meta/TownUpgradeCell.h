#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/TBBehaviour.h"
#include "meta/WealthListUI.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"
#include "progression/Wealth.h"
#include "progression/WealthType.h"
#include "widgets/StarListUI.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook {

class EnchantEntity;
class TownData;

// One interior item of a town (garland, chair, table, sign): its level as stars, the price of the next
// level and the upgrade button.
class TownUpgradeCell : public TBBehaviour {
public:
    static constexpr std::string_view kEffect = "upgrade";
    static constexpr std::string_view kEffectAnimation = "animation";

    TownUpgradeCell();

    // Run after a successful upgrade; set by the popup.
    std::function<void()> OnRefresh;

    // Set in the layout; each may be missing.
    platform::Ref<StarListUI> m_stars;
    platform::Ref<platform::UILabel> m_valueLabel;
    platform::Ref<vyUIButton> m_button;
    platform::Ref<WealthListUI> m_rewardWealthListUI;
    platform::Ref<platform::SkeletonAnimation> m_effectSkeleton;

    const std::shared_ptr<const TownData>& townData() const { return m_townData; }
    const std::shared_ptr<EnchantEntity>& enchantEntity() const { return m_ee; }

    void Show(std::shared_ptr<const TownData> townData, std::shared_ptr<EnchantEntity> ee);
    // A row without an item to upgrade: no price, no stars, a disabled button.
    void ShowEmpty();
    void Refresh();
    // Pays the next level in full and raises it, or opens the shop prompt for the first currency that
    // falls short and changes nothing.
    void onClickUpgrade();

    // The next level's price lines (none for a free level), or nothing when the level cannot be bought: the
    // last level, no record or row, or currencies without amounts.
    [[nodiscard]] std::optional<std::vector<Wealth::PriceLine>> NextPrice() const;
    // The first currency of the price the wallet does not cover, counting repeated lines together.
    [[nodiscard]] static std::optional<WealthType> FirstShort(const std::vector<Wealth::PriceLine>& price);

private:
    std::shared_ptr<const TownData> m_townData;
    std::shared_ptr<EnchantEntity> m_ee;
};

}  // namespace Tollbrook
