#pragma once

#include <string_view>

#include "foundation/UI_Singleton.h"

namespace Tollbrook {

// The coins that fly from a tapped coin pile to the HUD's gold counter; the gold is credited when a
// coin lands.
class CoinEffectManager : public UI_Singleton<CoinEffectManager> {
public:
    static constexpr std::string_view kTypeName = "CoinEffectManager";

    // Lands every coin still flying at once, each running its landing callback, so the end of the day
    // counts all collected gold before the tally is committed.
    void CompleteAll();
};

}  // namespace Tollbrook
