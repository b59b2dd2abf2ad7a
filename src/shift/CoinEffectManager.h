#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "foundation/UI_Singleton.h"
#include "platform/base/Vector.h"
#include "platform/core/Ref.h"
#include "shift/IngameCoinEffect.h"

namespace Tollbrook {

// The coins that fly from a tapped coin pile to the HUD's gold counter; the gold is credited when a
// coin lands.
class CoinEffectManager : public UI_Singleton<CoinEffectManager> {
public:
    static constexpr std::string_view kTypeName = "CoinEffectManager";

    // The fixed set of cells from the layout; none is ever added.
    std::vector<platform::Ref<IngameCoinEffect>> m_effectCells;

    // Flies one coin from `worldPt` on the first free cell; `finishedCallback` runs once when it lands.
    // With every cell flying no coin flies and the callback runs at once, so the gold is credited anyway.
    void Play(platform::Vector3 worldPt, std::function<void()> finishedCallback);
    // Lands every coin still flying at once, each running its landing callback, so the end of the day
    // counts all collected gold before the tally is committed.
    void CompleteAll();
};

}  // namespace Tollbrook
