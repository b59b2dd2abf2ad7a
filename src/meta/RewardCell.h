#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "progression/RewardResult.h"
#include "progression/RewardType.h"

namespace Tollbrook {

// One granted reward: its picture and amount. Also the reward icon of the attendance days and of the
// package contents.
class RewardCell : public TBBehaviour {
public:
    static constexpr std::string_view kValueFormat = "{0:#,##0}";

    RewardCell() = default;

    // Set in the layout; each may be missing.
    // Every reward kind but VIP guests.
    platform::Ref<platform::UISprite> m_centerIconSprite;
    // VIP guests stand on the cell's floor.
    platform::Ref<platform::UISprite> m_bottomIconSprite;
    platform::Ref<platform::UILabel> m_valueLabel;

    void Show(const RewardResult* result);
    void Show(RewardType type, int id, int value);
    void Show(RewardType type, int id);
    void SetValue(std::string_view s);
};

}  // namespace Tollbrook
