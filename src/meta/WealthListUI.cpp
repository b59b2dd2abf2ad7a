/*
 * Shows currency amounts by switching on the matching groups of icon and label and laying them out
 * in a grid. The pool overload translates reward types into wealth types and then uses the list
 * overload, which does the drawing.
 */
#include "meta/WealthListUI.h"

#include <cstddef>
#include <optional>
#include <vector>

#include "foundation/Util.h"
#include "platform/base/Formatter.h"

namespace Tollbrook {

namespace {

void Deactivate(const platform::Ref<AlignTools>& group) {
    if (group) group->sceneObject()->SetActive(false);
}

// Reward types without a wallet currency give nullopt, which makes the pool overload give up
// entirely.
std::optional<WealthType> WealthOf(RewardType type) {
    switch (type) {
        case RewardType::Gold:
            return WealthType::Gold;
        case RewardType::Diamond:
            return WealthType::Diamond;
        case RewardType::Gem:
            return WealthType::StarGem;
        default:
            return std::nullopt;
    }
}

}  // namespace

void WealthListUI::Show(std::span<const WealthType> wealthTypes, std::span<const int> values) {
    sceneObject()->SetActive(true);
    // All groups go off first, so a currency from an earlier call does not linger.
    Deactivate(m_goldAlignTools);
    Deactivate(m_diaAlignTools);
    Deactivate(m_gemAlignTools);

    // Stops at the shorter list: Gold and Diamond with the single value 500 show 500 gold and no
    // diamonds.
    for (size_t i = 0; i < wealthTypes.size() && i < values.size(); ++i) {
        const platform::Ref<AlignTools>* group = nullptr;
        const platform::Ref<platform::UILabel>* label = nullptr;
        switch (wealthTypes[i]) {
            case WealthType::Gold:
                group = &m_goldAlignTools;
                label = &m_goldValueLabel;
                break;
            case WealthType::Diamond:
                group = &m_diaAlignTools;
                label = &m_diaValueLabel;
                break;
            case WealthType::StarGem:
                group = &m_gemAlignTools;
                label = &m_gemValueLabel;
                break;
            default:
                continue;
        }
        // The text is set before SetAllign, so the row is aligned with the new amount in place.
        Util::SetUILabel(*label, platform::Formatter::Format("{0}", values[i]));
        if (*group) {
            (*group)->sceneObject()->SetActive(true);
            (*group)->SetAllign();
        }
    }

    // Runs last, once it is settled which groups are visible.
    if (m_grid) m_grid->Reposition();
}

void WealthListUI::Show(const RewardPoolData* rpData) {
    if (!rpData) return;
    std::vector<WealthType> types;
    types.reserve(rpData->RewardTypes().size());
    for (const RewardType type : rpData->RewardTypes()) {
        const std::optional<WealthType> wealth = WealthOf(type);
        // Leaves before the widget is touched, so a mixed pool never shows half its rewards.
        if (!wealth) return;
        types.push_back(*wealth);
    }
    Show(types, rpData->RewardValues());
}

void WealthListUI::Hide() {
    sceneObject()->SetActive(false);
}

}  // namespace Tollbrook
