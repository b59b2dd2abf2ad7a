#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/TBBehaviour.h"
#include "meta/WealthListUI.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILabel.h"
#include "progression/EnchantEntity.h"
#include "progression/Wealth.h"
#include "progression/tables/UpgradeData.h"
#include "widgets/StarListUI.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook {

// One upgradeable quantity of the shown item: its label, current and next value, level stars, the price of
// the next level and the upgrade button.
class UpgradeCell : public TBBehaviour {
public:
    static constexpr std::string_view kValueWithNext = "[e7d9bf]{0}[-][7ee915] > {1}[-]";
    static constexpr std::string_view kValueOnly = "[e7d9bf]{0}[-]";
    static constexpr std::string_view kEffectAnimation = "animation";

    UpgradeCell();

    // Raised with the cell after a level was bought.
    std::function<void(UpgradeCell*)> OnRefresh;
    // Set in the layout; each may be missing.
    platform::Ref<platform::UILabel> m_nameLabel;
    platform::Ref<platform::UILabel> m_valueLabel;
    platform::Ref<StarListUI> m_starListUI;
    platform::Ref<WealthListUI> m_wealthListUI;
    platform::Ref<vyUIButton> m_button;
    platform::Ref<platform::SceneObject> m_lineObject;
    platform::Ref<platform::SkeletonAnimation> m_effectSkeleton;

    const std::shared_ptr<EnchantEntity>& enchantEntity() const { return m_enchantEntity; }
    const UpgradeData* upgradeData() const { return m_upgradeData; }
    int index() const { return m_index; }

    void Show(std::shared_ptr<EnchantEntity> ee, const UpgradeData* upgradeData, int index);
    void Hide();
    void SetDepth(int depth);
    void Refresh();
    // The upgrade button.
    void onClick();

    // The price of the record's next level as whole lines, or nothing when it has none (at its last level,
    // or when its amounts do not pair with its currencies).
    static std::optional<std::vector<Wealth::PriceLine>> Price(const EnchantEntity& ee);
    // The first currency of the price the wallet cannot cover, lines of one currency counted together.
    static std::optional<WealthType> FirstShort(const std::vector<Wealth::PriceLine>& price);

private:
    std::shared_ptr<EnchantEntity> m_enchantEntity;
    const UpgradeData* m_upgradeData = nullptr;
    int m_index = 0;
};

}  // namespace Tollbrook
