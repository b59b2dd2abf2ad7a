#include "meta/WealthUI.h"

#include "progression/QBUser.h"
#include "progression/Wealth.h"
#include "progression/tables/ShopData.h"
#include "services/SoundManager.h"

namespace Tollbrook {

namespace {

void OpenShop(ShopMenuType tab) {
    if (SoundManager* sound = SoundManager::instance())
        sound->PlaySound(SoundType::effect, "btn_main", false);
    QBUser::ShowShopPopup(tab);
}

}  // namespace

WealthUI::WealthUI() {
    Method("onClickGoldPlus", &WealthUI::onClickGoldPlus);
    Method("onClickDiaPlus", &WealthUI::onClickDiaPlus);
    Method("onClickVipPlus", &WealthUI::onClickVipPlus);
}

void WealthUI::onClickGoldPlus() {
    OpenShop(ShopMenuType::Gold);
}
void WealthUI::onClickDiaPlus() {
    OpenShop(ShopMenuType::Diamond);
}
void WealthUI::onClickVipPlus() {
    OpenShop(ShopMenuType::StarGem);
}

void WealthUI::Instance_ChangeGold() {
    Roll(m_goldRollingLabel, m_preGold, Wealth::Instance()->Gold());
}
void WealthUI::Instance_ChangeDiamond() {
    Roll(m_diaRollingLabel, m_preDiamond, Wealth::Instance()->Diamond());
}
void WealthUI::Instance_ChangeStarGem() {
    Roll(m_vipRollingLabel, m_preStarGem, Wealth::Instance()->StarGem());
}

void WealthUI::Start() {
    m_started = true;
    Attach();
}

// A bar hidden and shown again follows the wallet anew, from the balances of now rather than those it
// showed when it was hidden. Before the first start the layout may still be setting the counters.
void WealthUI::OnEnable() {
    if (m_started) Attach();
}

void WealthUI::OnDisable() {
    m_goldConnection.Disconnect();
    m_diamondConnection.Disconnect();
    m_starGemConnection.Disconnect();
}

void WealthUI::Attach() {
    Wealth* wealth = Wealth::Instance();
    m_preGold = wealth->Gold();
    m_preDiamond = wealth->Diamond();
    m_preStarGem = wealth->StarGem();
    m_goldConnection = wealth->ChangeGold.Add(this, [this] { Instance_ChangeGold(); });
    m_diamondConnection = wealth->ChangeDiamond.Add(this, [this] { Instance_ChangeDiamond(); });
    m_starGemConnection = wealth->ChangeStarGem.Add(this, [this] { Instance_ChangeStarGem(); });
    ShowAtOnce(m_goldRollingLabel, m_preGold);
    ShowAtOnce(m_diaRollingLabel, m_preDiamond);
    ShowAtOnce(m_vipRollingLabel, m_preStarGem);
}

void WealthUI::ShowAtOnce(const platform::Ref<vyColorRollingLabel>& label, int64_t value) {
    if (!label) return;
    // A roll cut short by the hiding would otherwise go on towards an old balance.
    label->isPlayEffect = false;
    label->m_incrementValue = 0;
    label->m_currentValue = value;
    label->m_preValue = value;
    if (label->m_valueLabel && label->isColorAnimation) label->m_valueLabel->color(label->m_defaultColor);
    label->UpdateLabel(value);
}

void WealthUI::Roll(const platform::Ref<vyColorRollingLabel>& label, int64_t& shown, int64_t value) {
    if (value == shown) return;
    if (label) label->Play(value);
    shown = value;
}

}  // namespace Tollbrook
