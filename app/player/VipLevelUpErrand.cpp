/*
 * Levels up at most one guest through two stacked popups, one step per call of Next: open the
 * collection, pick a card, upgrade in the level-up popup, then close that popup and the collection
 * in this order. The guest and the collection found while picking are held in members, because
 * later phases need them when another popup is on top. When a phase finds nothing to tap and can
 * move on, Next sets the following phase and calls itself, so no call is wasted. Begin must run
 * before each visit, as the phase otherwise stays at Done.
 */
#include "player/VipLevelUpErrand.h"

#include <string>

#include "meta/LobbyUI.h"
#include "meta/VipCell.h"
#include "meta/VipInfoUI.h"
#include "meta/VipLevelUI.h"
#include "meta/VipPopup.h"
#include "meta/VipUpgradePopup.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UILabel.h"
#include "player/ScreenQueries.h"
#include "player/UpgradeErrand.h"
#include "progression/BadgeManager.h"
#include "progression/Vip.h"
#include "progression/Wealth.h"
#include "progression/tables/EnchantStandardData.h"
#include "services/PopupUI.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook::Player {

namespace {

// A currency without a word here becomes "?", so the log line is still complete.
std::string Currency(WealthType type) {
    switch (type) {
        case WealthType::Gold:
            return "gold";
        case WealthType::Diamond:
            return "diamonds";
        case WealthType::StarGem:
            return "star gems";
        default:
            return "?";
    }
}

// Whether the wallet pays the price and still keeps the gold the next town costs.
bool Affords(WealthType type, int price) {
    const Wealth* wallet = Wealth::Instance();
    // The wallet must cover the price in its own currency first. The reserve then limits gold
    // only: with 1200 gold and a reserve of 1000, a price of 200 passes and 201 does not, while a
    // star gem price passes whatever the gold.
    if (!wallet->Valid(type, price)) return false;
    return type != WealthType::Gold || wallet->Gold() - price >= UpgradeErrand::Reserve();
}

}  // namespace

// Returns the first card that fits in the collection's order, not the cheapest one. It only looks
// and taps nothing.
VipCell* VipLevelUpErrand::Pick(const VipPopup& collection) {
    for (const platform::Ref<VipCell>& ref : collection.m_cells) {
        VipCell* cell = ref.get();
        if (!cell || !cell->m_vip || !cell->m_upgradeButton || !cell->m_upgradeButton->Enabled()) continue;
        const VipInfoUI* info = cell->m_vipInfoUI.get();
        const VipLevelUI* level = info ? info->m_vipLevelUI.get() : nullptr;
        // The card's ready mark, as a person sees it.
        if (!level || !Shows(level->m_effectObject.get())) continue;
        // Without data for a next level there is no price to check, and the card is passed over.
        const EnchantStandardData* next = cell->m_vip->NextEnchantStandardData();
        if (next && Affords(next->VipEnchantWealthType(), next->VipEnchantPrice())) return cell;
    }
    return nullptr;
}

void VipLevelUpErrand::Begin() {
    m_phase = Phase::Open;
    m_vip = nullptr;
    m_collection = nullptr;
}

LobbyErrand::Step VipLevelUpErrand::Next(LobbyUI& lobby, ErrandContext& ctx) {
    switch (m_phase) {
        case Phase::Open: {
            // The VIP badge tells a person that some guest is ready.
            const BadgeManager* badges = lobby.m_badgeManager.get();
            // A missing badge manager or badge object does not stop the errand; only a badge that
            // is there and hidden does.
            if (badges && badges->m_vipObject && !Shows(badges->m_vipObject.get())) return Step::Done;
            m_phase = Phase::Pick;
            ctx.Tap(*lobby.sceneObject()->transform(), "VipButton", "lobby: open the VIP collection",
                    [] { return TopPopupAs<VipPopup>() != nullptr; });
            return Step::Acted;
        }
        case Phase::Pick: {
            auto* collection = dynamic_cast<VipPopup*>(ctx.SettledPopup());
            // No settled popup and a settled popup of another type are treated alike here: the
            // phase stays and the next call looks again.
            if (!collection) return Step::Wait;
            // CloseCollection compares the top popup with this Ref to tell when the same
            // collection is back on top.
            m_collection = platform::Ref<VipPopup>(collection);
            VipCell* card = Pick(*collection);
            if (!card) {
                // With no guest to level up, only the collection is open, so the level-up phases
                // are skipped.
                m_phase = Phase::CloseCollection;
                return Next(lobby, ctx);
            }
            // The guest itself is held, not its card: LevelUp reads the level and the price from
            // it while the other popup is on top.
            m_vip = card->m_vip;
            m_phase = Phase::LevelUp;
            ctx.Tap(*card->sceneObject()->transform(), "UpgradeButton", "lobby: open a VIP guest's level-up",
                    [] { return TopPopupAs<VipUpgradePopup>() != nullptr; });
            return Step::Acted;
        }
        case Phase::LevelUp: {
            auto* upgrade = dynamic_cast<VipUpgradePopup*>(ctx.SettledPopup());
            if (!upgrade) return Step::Wait;
            // The phase moves on before the checks, so the popup is closed next whether the
            // upgrade is tapped or given up, and a visit never buys a second level.
            m_phase = Phase::CloseLevelUp;
            const EnchantStandardData* next = m_vip ? m_vip->NextEnchantStandardData() : nullptr;
            if (!next || !upgrade->m_upgradeButton || !upgrade->m_upgradeButton->Enabled())
                return Next(lobby, ctx);
            // Taken before the tap as a fixed goal: a guest at level 4 gets the goal 5, and the
            // wait ends once Enchant() is at least 5.
            const int level = m_vip->Enchant() + 1;
            const GuestData* guest = m_vip->GuestData();
            ctx.Log("lobby: levelled up VIP " + (guest ? guest->name() : std::string("?")) + " to level " +
                    std::to_string(level) + " for " + std::to_string(next->VipEnchantPrice()) + " " +
                    Currency(next->VipEnchantWealthType()));
            // The condition gets its own shared pointer, so it does not depend on m_vip, which
            // Begin clears.
            const std::shared_ptr<Vip> vip = m_vip;
            ctx.Tap(*upgrade->sceneObject()->transform(), "UpgradeButton", "lobby: level up a VIP guest",
                    [vip, level] { return vip->Enchant() >= level; });
            return Step::Acted;
        }
        case Phase::CloseLevelUp: {
            m_phase = Phase::CloseCollection;
            VipUpgradePopup* upgrade = TopPopupAs<VipUpgradePopup>();
            // A level-up popup that is gone or already closing needs no tap, so the collection's
            // turn comes in the same call.
            if (!upgrade || upgrade->isClosing()) return Next(lobby, ctx);
            const platform::Ref<VipUpgradePopup> watched(upgrade);
            ctx.Tap(*upgrade->sceneObject()->transform(), "Close", "lobby: close the VIP level-up",
                    [watched] { return !watched || watched->isClosing(); });
            return Step::Acted;
        }
        case Phase::CloseCollection: {
            VipPopup* collection = m_collection.get();
            // If the collection has gone or is closing by itself, the errand ends without a tap.
            if (!collection || collection->isClosing()) {
                m_phase = Phase::Done;
                return Step::Done;
            }
            // The level-up popup slides out first.
            if (TopPopupAs<VipPopup>() != collection) return Step::Wait;
            // Being on top is not enough: the collection must also have settled before its Close
            // button is tapped.
            if (!ctx.SettledPopup()) return Step::Wait;
            m_phase = Phase::Done;
            const platform::Ref<VipPopup> watched(collection);
            ctx.Tap(*collection->sceneObject()->transform(), "Close", "lobby: close the VIP collection",
                    [watched] { return !watched || watched->isClosing(); });
            return Step::Acted;
        }
        case Phase::Done:
            return Step::Done;
    }
    return Step::Done;
}

}  // namespace Tollbrook::Player
