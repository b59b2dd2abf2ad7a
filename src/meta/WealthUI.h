#pragma once

#include <cstdint>

#include "foundation/TBBehaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "widgets/vyColorRollingLabel.h"

namespace Tollbrook {

// The wallet bar: the three balances as rolling counters that follow every change of the wallet, each
// with a plus button that opens the shop at its tab.
class WealthUI : public TBBehaviour {
public:
    WealthUI();

    // Set in the layout; each may be missing.
    platform::Ref<vyColorRollingLabel> m_goldRollingLabel;
    platform::Ref<vyColorRollingLabel> m_diaRollingLabel;
    // Star gems are the VIP guests' currency.
    platform::Ref<vyColorRollingLabel> m_vipRollingLabel;
    // The balances last shown.
    int64_t m_preGold = 0;
    int64_t m_preDiamond = 0;
    int64_t m_preStarGem = 0;

    void onClickGoldPlus();
    void onClickDiaPlus();
    void onClickVipPlus();

    // The wallet's change events.
    void Instance_ChangeGold();
    void Instance_ChangeDiamond();
    void Instance_ChangeStarGem();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Follows the wallet from its current balances, shown at once without rolling.
    void Attach();
    static void ShowAtOnce(const platform::Ref<vyColorRollingLabel>& label, int64_t value);
    static void Roll(const platform::Ref<vyColorRollingLabel>& label, int64_t& shown, int64_t value);

    bool m_started = false;
    platform::ScopedConnection m_goldConnection;
    platform::ScopedConnection m_diamondConnection;
    platform::ScopedConnection m_starGemConnection;
};

}  // namespace Tollbrook
