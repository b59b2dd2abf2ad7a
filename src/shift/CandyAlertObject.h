#pragma once

#include <string_view>
#include <vector>

#include "foundation/TBBehaviour.h"
#include "platform/base/Vector.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/tween/TweenPosition.h"
#include "platform/ui/UILabel.h"
#include "widgets/CommonStatus.h"

namespace Tollbrook {

// One floating line of the patience a candy gave back. The template sets each alert's starting Status
// (Cache for a usable one) and binds Hide to the end of its position tween.
class CandyAlertObject : public TBBehaviour {
public:
    static constexpr std::string_view kFormat = "+{0:#0.##}s";

    CandyAlertObject();

    // Cache free, Play showing.
    CommonStatus Status = CommonStatus::None;
    std::vector<platform::Ref<platform::TweenAlpha>> m_tweenAlphas;
    platform::Ref<platform::TweenPosition> m_tweenPosition;
    platform::Ref<platform::UILabel> m_timeValue;

    // Shows the seconds at the world position, every tween replayed from its start.
    void Show(float seconds, platform::Vector3 worldPosition);
    void Hide();
};

}  // namespace Tollbrook
