#pragma once

#include <vector>

#include "foundation/TBBehaviour.h"
#include "platform/base/Vector.h"
#include "platform/core/Ref.h"
#include "platform/tween/TweenPosition.h"
#include "platform/tween/UITweener.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "widgets/AlignTools.h"
#include "widgets/CommonStatus.h"

namespace Tollbrook {

// One pooled floating amount: the gold earned or spent, rising from where it happened. The template
// binds Hide to the end of its tweens.
class GameWealthEffectObject : public TBBehaviour {
public:
    // UI units the amount rises.
    static constexpr float kRise = 20.0f;

    GameWealthEffectObject();

    // Cache free, Play showing.
    CommonStatus Status = CommonStatus::Cache;
    // Set in the template.
    platform::Ref<AlignTools> m_alignTools;
    std::vector<platform::Ref<platform::UITweener>> m_tweener;
    // The rising tween, one of m_tweener.
    platform::Ref<platform::TweenPosition> m_tweenPosition;
    platform::Ref<platform::UILabel> m_label;
    // The coin icon, left as the template has it.
    platform::Ref<platform::UISprite> m_sprite;

    // Shows `price` at `worldPosition`: "+{0}" when earned, the plain amount otherwise.
    void Show(platform::Vector3 worldPosition, int price);
    void Hide();
};

}  // namespace Tollbrook
