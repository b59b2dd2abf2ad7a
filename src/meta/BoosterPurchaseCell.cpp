/*
 * Sells one kind of town booster for a video or for diamonds. Show looks up the town's booster of
 * the cell's kind, and Refresh draws it as running or for sale. Both purchase paths check Buyable,
 * add the same number of days and then redraw the cell before telling the opener through
 * OnRefresh. The video path finishes in a callback that can outlive the cell, so it carries its
 * own booster and opener callback.
 */
#include "meta/BoosterPurchaseCell.h"

#include <cstddef>
#include <string>
#include <utility>

#include "foundation/Config.h"
#include "foundation/Util.h"
#include "platform/base/Formatter.h"
#include "progression/AdvertisementManager.h"
#include "progression/QBUser.h"
#include "progression/Town.h"
#include "progression/TownBuff.h"
#include "progression/Wealth.h"
#include "services/AlertManager.h"
#include "services/LangPack.h"
#include "services/SoundManager.h"

namespace Tollbrook {

BoosterPurchaseCell::BoosterPurchaseCell() {
    Method("onClickAD", &BoosterPurchaseCell::onClickAD);
    Method("onClickDia", &BoosterPurchaseCell::onClickDia);
}

void BoosterPurchaseCell::Show(std::shared_ptr<Town> town, std::function<void()> onRefresh) {
    m_town = std::move(town);
    m_townBuff = m_town ? m_town->GetTownBuff(SkillType) : nullptr;
    OnRefresh = std::move(onRefresh);
    Refresh();
}

bool BoosterPurchaseCell::Running() const {
    return m_townBuff && m_townBuff->IsActive();
}

// Not the opposite of Running: with no booster, or one without a row, both are false and the cell
// is neither lit nor for sale.
bool BoosterPurchaseCell::Buyable() const {
    return m_townBuff && m_townBuff->TownBuffData() && !m_townBuff->IsActive();
}

// The kind is used as an index into AD_TEXTS, so the array must follow the enum's order. A
// negative value turns into a huge size_t and also falls outside the list.
std::string_view BoosterPurchaseCell::PlacementName() const {
    const auto at = static_cast<size_t>(SkillType);
    return at < AD_TEXTS.size() ? AD_TEXTS[at] : std::string_view{};
}

void BoosterPurchaseCell::Refresh() {
    const bool running = Running();
    // Without a booster of its kind the cell sells nothing, so both buttons stay off.
    const bool buyable = Buyable() && !m_isWatching;
    Util::SetUISpriteFileName(m_bgSprite, running ? kFrameOnSprite : kFrameOffSprite, true);
    if (m_effectObject) m_effectObject->SetActive(running);
    if (running)
        if (SoundManager* sound = SoundManager::instance())
            sound->PlaySound(SoundType::effect, kRunningEffect, false);
    if (m_adButton) m_adButton->Enabled(buyable);
    if (vyUIButton* dia = m_diaButton.get()) {
        const Tollbrook::TownBuffData* row = m_townBuff ? m_townBuff->TownBuffData() : nullptr;
        // Without a row the price reads 0, but the button is disabled then, as Buyable needs the
        // row too.
        dia->SetValue(platform::Formatter::Format("{0}", row ? row->Price() : int32_t{0}));
        dia->Enabled(buyable);
    }
    if (m_tagObject) m_tagObject->SetActive(running);
    // Running has already proved the booster is there, so Day can be read without another null
    // check.
    if (running) Util::SetUILabel(m_dayLabel, platform::Formatter::Format("{0} DAYS", m_townBuff->Day()));
}

void BoosterPurchaseCell::onClickAD() {
    if (m_isWatching || !Buyable()) return;
    AdvertisementManager* ads = AdvertisementManager::Instance();
    if (!ads) return;
    m_isWatching = true;
    // Redraws with the watching flag set, which disables both buttons until the answer arrives.
    Refresh();
    const platform::Ref<BoosterPurchaseCell> self(this);
    ads->ShowRewardBasedVideo(
        [self, buff = m_townBuff, onRefresh = OnRefresh](bool success) {
            BoosterPurchaseCell* cell = self.get();
            if (cell) cell->m_isWatching = false;
            // Checked again: the booster may have started meanwhile. An earned video that buys nothing says
            // so instead of passing in silence; one earned after the popup closed still buys.
            const bool buyable = buff && buff->TownBuffData() && !buff->IsActive();
            if (success && buyable) {
                buff->AddDay(Config::BOOSTER_PURCHASE_COUNT);
            } else if (success) {
                if (AlertManager* alert = AlertManager::Instance())
                    alert->Show(LangPack::Get(kUnavailableKey));
            }
            // The flag was cleared above, so this redraw can enable the buttons again, even after
            // a failed video.
            if (cell) cell->Refresh();
            if (success && buyable && onRefresh) onRefresh();
        },
        std::string(PlacementName()));
}

void BoosterPurchaseCell::onClickDia() {
    if (m_isWatching || !Buyable()) return;
    // The payment is the last condition: when it fails, the shop prompt opens and no days are
    // added.
    if (!Wealth::Instance()->UseDiamond(m_townBuff->TownBuffData()->Price())) {
        QBUser::ShowShopInducePopup(WealthType::Diamond);
        return;
    }
    // The diamonds and the days are written in this one handler, so they are stored together.
    m_townBuff->AddDay(Config::BOOSTER_PURCHASE_COUNT);
    Refresh();
    if (OnRefresh) OnRefresh();
}

}  // namespace Tollbrook
