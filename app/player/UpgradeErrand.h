#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Ref.h"
#include "player/LobbyErrand.h"

namespace Tollbrook {
class UpgradePopup;
}

namespace Tollbrook::Player {

// Buys the cheapest affordable upgrade once per lobby visit: opens the upgrade popup, taps through every
// item (and each shown town tab of a per-town item) reading its rows, then taps the chosen item, tab and
// upgrade button and closes the popup. It keeps the gold the next unbought town costs once that town opens
// soon.
class UpgradeErrand final : public LobbyErrand {
public:
    std::string_view name() const override { return "upgrade"; }
    void Begin() override;
    Step Next(LobbyUI& lobby, ErrandContext& ctx) override;

    // An upgrade on offer, where it shows and what it costs.
    struct Offer {
        int item = 0;
        int tab = 0;
        int row = 0;
        int64_t gold = 0;
        // Diamonds and star gems, dearer to a thrifty player than any gold.
        int64_t rare = 0;
    };
    // The gold the wallet keeps: the gold price of the first town not bought yet once it opens within
    // kSavingDays business days; 0 before, and when every town is bought.
    static int64_t Reserve();
    static constexpr int kSavingDays = 2;
    // Whether `a` is cheaper than `b`: fewer rare currencies first, then less gold; ties keep list order.
    static bool Cheaper(const Offer& a, const Offer& b);

private:
    enum class Phase { Open, Read, Choose, Close, Done };

    Step Read(UpgradePopup& popup, ErrandContext& ctx);
    Step Choose(UpgradePopup& popup, ErrandContext& ctx);
    Step Close(ErrandContext& ctx);
    // Reads the shown rows into the offers.
    void Collect(const UpgradePopup& popup);

    Phase m_phase = Phase::Open;
    platform::Ref<UpgradePopup> m_popup;
    int m_item = 0;
    int m_tab = 0;
    bool m_itemShown = false;
    std::vector<Offer> m_offers;
    bool m_haveBest = false;
    Offer m_best;
};

}  // namespace Tollbrook::Player
