#pragma once

#include <span>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UILabel.h"
#include "progression/WealthType.h"
#include "progression/tables/RewardPoolData.h"
#include "widgets/AlignTools.h"

namespace Tollbrook {

// Up to three currency amounts side by side: the price tags of towns and upgrades, an achievement's
// rewards.
class WealthListUI : public TBBehaviour {
public:
    WealthListUI() = default;

    // Set in the layout; each may be missing and is then skipped. One group per currency holds its icon
    // and amount in a row.
    platform::Ref<AlignTools> m_goldAlignTools;
    platform::Ref<AlignTools> m_diaAlignTools;
    platform::Ref<AlignTools> m_gemAlignTools;
    platform::Ref<platform::UILabel> m_goldValueLabel;
    platform::Ref<platform::UILabel> m_diaValueLabel;
    platform::Ref<platform::UILabel> m_gemValueLabel;
    // Places the visible groups side by side.
    platform::Ref<platform::UIGrid> m_grid;

    // The listed currencies with their amounts (parallel lists); a currency listed twice shows the later
    // amount, and one without an amount is left out.
    void Show(std::span<const WealthType> wealthTypes, std::span<const int> values);
    // A pool's currency amounts (the maxima of a random pool). A missing pool, or one that grants anything
    // but currency, leaves the widget as it was.
    void Show(const RewardPoolData* rpData);
    void Hide();
};

}  // namespace Tollbrook
