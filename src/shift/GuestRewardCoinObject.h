#pragma once

#include <vector>

#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/tween/UITweener.h"

namespace Tollbrook {

// The coin pile a settled guest leaves on the counter: up to one picture per gold and per silver coin
// and the star gem, each popping in with its own tween.
class GuestRewardCoinObject : public TBBehaviour {
public:
    // Set in the template; each tween sits on its coin picture.
    std::vector<platform::Ref<platform::UITweener>> m_goldCoinTweeners;
    std::vector<platform::Ref<platform::UITweener>> m_silverCoinTweeners;
    platform::Ref<platform::UITweener> m_starGemTweener;

    // Shows the pile with the first `gold` gold and the first `silver` silver coin pictures, and the star
    // gem when `starGem` is above 0.
    void Show(int gold, int silver, int starGem);
    void Hide();
};

}  // namespace Tollbrook
