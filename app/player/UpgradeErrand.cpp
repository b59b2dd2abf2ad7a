/*
 * Works through the upgrade popup a tap at a time: Next opens it, Read gathers affordable rows as
 * offers, Choose goes back to the cheapest and buys it, and Close ends the visit. A tap's effect
 * shows only later, so Read and Choose return after each one and find their place again from
 * members that last between calls. Begin has to run before a new visit, or the old offers and scan
 * position would be used again. Each tap carries a condition that tells when it has worked, and
 * those watching the popup also hold once it is gone.
 */
#include "player/UpgradeErrand.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "meta/LobbyUI.h"
#include "meta/UpgradeCell.h"
#include "meta/UpgradeListCell.h"
#include "meta/UpgradePopup.h"
#include "meta/UpgradeSelectTownUI.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UILabel.h"
#include "player/ScreenQueries.h"
#include "progression/EnchantEntity.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "progression/Wealth.h"
#include "progression/tables/TownData.h"
#include "progression/tables/UpgradeData.h"
#include "progression/tables/UpgradeTable.h"
#include "services/PopupUI.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook::Player {

namespace {

// Joins the price lines in their own order, so 500 gold and 3 diamonds read "500 gold + 3
// diamonds"; an empty price gives an empty text.
std::string PriceText(const std::vector<Wealth::PriceLine>& price) {
    std::string text;
    for (const Wealth::PriceLine& line : price) {
        if (!text.empty()) text += " + ";
        text += std::to_string(line.value);
        switch (line.type) {
            case WealthType::Gold:
                text += " gold";
                break;
            case WealthType::Diamond:
                text += " diamonds";
                break;
            case WealthType::StarGem:
                text += " star gems";
                break;
            default:
                text += " ?";
                break;
        }
    }
    return text;
}

// The tabs a person can see for the shown per-town item, in order.
std::vector<int> ShownTabs(const UpgradePopup& popup) {
    std::vector<int> tabs;
    const UpgradeSelectTownUI* ui = popup.m_upgradeSelectTownUI.get();
    // With the tab strip hidden the list stays empty, and Read then passes over a per-town item
    // without an offer.
    if (!ui || !Shows(ui->sceneObject())) return tabs;
    for (size_t t = 0; t < ui->m_townButtons.size(); ++t)
        if (ui->m_townButtons[t] && Shows(ui->m_townButtons[t]->sceneObject()))
            tabs.push_back(static_cast<int>(t));
    return tabs;
}

// The sub-item a tab stands for, or nullptr.
const UpgradeData* TabItem(const UpgradePopup& popup, int tab) {
    const UpgradeData* item = popup.selectUpgradeData();
    // Tabs come from the buttons and sub-items from the entity list, so the index is checked
    // against the list before it is used.
    if (!item || !item->EnchantEntitys() || tab < 0 ||
        static_cast<size_t>(tab) >= item->EnchantEntitys()->size())
        return nullptr;
    return UpgradeTable::GetData((*item->EnchantEntitys())[static_cast<size_t>(tab)]);
}

std::string LabelText(const platform::Ref<platform::UILabel>& label) {
    return label ? label->text() : std::string("?");
}

}  // namespace

int64_t UpgradeErrand::Reserve() {
    // The first town in the dictionary's order that is unbought and has a data row decides the
    // result; the loop returns on it either way and looks at no later town.
    for (const auto& [id, town] : TownManager::Instance()->Dict()) {
        if (!town || town->isPurchase()) continue;
        const TownData* row = town->TownData();
        if (!row) continue;
        // Saving starts only when the town opens soon; before, the gold goes into upgrades.
        const std::shared_ptr<Town> lockTown = TownManager::Instance()->Get(row->LockTownID());
        // For a town that opens on day 10 of its lock town, 7 business days give 7 + 2 = 9, still
        // below 10, so nothing is kept; from day 8 its price is. Without a lock town saving starts
        // at once.
        if (lockTown && lockTown->BusinessDays() + kSavingDays < row->LockTownProgressDay()) return 0;
        int64_t gold = 0;
        // Types and prices are matched by index, so the loop stops at the shorter list. Prices in
        // other currencies add nothing to the reserve.
        for (size_t i = 0; i < row->PriceTypes().size() && i < row->Prices().size(); ++i)
            if (row->PriceTypes()[i] == WealthType::Gold) gold += row->Prices()[i];
        return gold;
    }
    return 0;
}

bool UpgradeErrand::Cheaper(const Offer& a, const Offer& b) {
    // One diamond ranks behind 9000 gold, because gold is compared only when the rare amounts are
    // equal.
    if (a.rare != b.rare) return a.rare < b.rare;
    return a.gold < b.gold;
}

// m_best may keep its old value, since it is read only after m_haveBest has been set again.
void UpgradeErrand::Begin() {
    m_phase = Phase::Open;
    m_popup = nullptr;
    m_item = 0;
    m_tab = 0;
    m_itemShown = false;
    m_offers.clear();
    m_haveBest = false;
}

// Reads whatever the popup shows at this moment and marks the offers with m_item and m_tab, so the
// caller must have both set to what is on screen.
void UpgradeErrand::Collect(const UpgradePopup& popup) {
    const Wealth* wallet = Wealth::Instance();
    // With 1000 gold and a reserve of 800, a row for 200 gold is kept and one for 201 is dropped.
    // When the wallet is already below the reserve, rows that cost no gold are dropped as well.
    const int64_t reserve = Reserve();
    for (size_t r = 0; r < popup.m_upgradeCells.size(); ++r) {
        const UpgradeCell* cell = popup.m_upgradeCells[r].get();
        if (!cell || !Shows(cell->sceneObject()) || !cell->enchantEntity()) continue;
        if (!cell->m_button || !cell->m_button->Enabled()) continue;
        const std::optional<std::vector<Wealth::PriceLine>> price =
            UpgradeCell::Price(*cell->enchantEntity());
        if (!price || !wallet->Valid(*price)) continue;
        // The row number counts skipped cells too, because Choose uses it as a direct index into
        // m_upgradeCells.
        Offer offer{m_item, m_tab, static_cast<int>(r), 0, 0};
        // Whatever is not gold is added up one for one: 500 gold, 2 diamonds and 1 star gem become
        // gold 500 and rare 3.
        for (const Wealth::PriceLine& line : *price)
            (line.type == WealthType::Gold ? offer.gold : offer.rare) += line.value;
        // Town purchases come first: the gold for the next town stays in the wallet.
        if (wallet->Gold() - offer.gold < reserve) continue;
        m_offers.push_back(offer);
    }
}

// Goes on from m_item and m_tab on each call. It returns after a tap, since the rows still on
// screen may belong to the previous item or tab, and moves on to Choose in the same call when the
// list ends.
LobbyErrand::Step UpgradeErrand::Read(UpgradePopup& popup, ErrandContext& ctx) {
    while (m_item < static_cast<int>(popup.m_listCells.size())) {
        UpgradeListCell* cell = popup.m_listCells[static_cast<size_t>(m_item)].get();
        if (!cell || !cell->UpgradeData()) {
            ++m_item;
            continue;
        }
        // The flag is set before the tap, so the next call goes on to the rows instead of
        // selecting the item again.
        if (!m_itemShown) {
            m_itemShown = true;
            m_tab = 0;
            if (popup.selectCell() != cell) {
                const platform::Ref<UpgradePopup> watched(&popup);
                const platform::Ref<UpgradeListCell> want(cell);
                ctx.Tap(*cell->sceneObject()->transform(), "Button", "lobby: look at an upgrade item",
                        [watched, want] { return !watched || watched->selectCell() == want.get(); });
                return Step::Acted;
            }
        }
        const bool link = cell->UpgradeData()->UpgradeViewType() == UpgradeViewType::Link;
        // A plain item has a single set of rows, stored under tab 0.
        if (!link) {
            Collect(popup);
            ++m_item;
            m_itemShown = false;
            continue;
        }
        // A per-town item: each tab a person sees, read in order.
        const std::vector<int> tabs = ShownTabs(popup);
        bool tapped = false;
        for (int t : tabs) {
            // Tabs below m_tab were read already. After a tap on tab 1, m_tab is 1: the next call
            // skips tab 0, finds tab 1 on view, collects it and moves m_tab to 2.
            if (t < m_tab) continue;
            const UpgradeData* sub = TabItem(popup, t);
            if (popup.currentViewUpgradeData() != sub) {
                m_tab = t;
                const platform::Ref<UpgradePopup> watched(&popup);
                ctx.Tap(*popup.m_upgradeSelectTownUI->sceneObject()->transform(), "Town" + std::to_string(t),
                        "lobby: look at a town's upgrades",
                        [watched, sub] { return !watched || watched->currentViewUpgradeData() == sub; });
                tapped = true;
                break;
            }
            // The offers take their tab from m_tab, so it names this tab during Collect and moves
            // past it only afterwards.
            m_tab = t;
            Collect(popup);
            m_tab = t + 1;
        }
        // m_item and m_itemShown stay as they are here, so the next call resumes among the same
        // item's tabs.
        if (tapped) return Step::Acted;
        ++m_item;
        m_itemShown = false;
    }
    m_phase = Phase::Choose;
    return Choose(popup, ctx);
}

LobbyErrand::Step UpgradeErrand::Choose(UpgradePopup& popup, ErrandContext& ctx) {
    // The best offer is picked once and kept, because Choose may run three times for one purchase:
    // to select the item, to select its tab and to buy.
    if (!m_haveBest) {
        for (const Offer& offer : m_offers)
            if (!m_haveBest || Cheaper(offer, m_best)) {
                m_best = offer;
                m_haveBest = true;
            }
        if (!m_haveBest) return Close(ctx);
    }
    UpgradeListCell* cell = popup.m_listCells[static_cast<size_t>(m_best.item)].get();
    const platform::Ref<UpgradePopup> watched(&popup);
    // Reading may have left another item selected, and the stored row number fits only while the
    // offer's own item and tab are on view.
    if (popup.selectCell() != cell) {
        const platform::Ref<UpgradeListCell> want(cell);
        ctx.Tap(*cell->sceneObject()->transform(), "Button", "lobby: choose an upgrade item",
                [watched, want] { return !watched || watched->selectCell() == want.get(); });
        return Step::Acted;
    }
    if (cell->UpgradeData()->UpgradeViewType() == UpgradeViewType::Link) {
        const UpgradeData* sub = TabItem(popup, m_best.tab);
        if (popup.currentViewUpgradeData() != sub) {
            ctx.Tap(*popup.m_upgradeSelectTownUI->sceneObject()->transform(),
                    "Town" + std::to_string(m_best.tab), "lobby: choose a town's upgrades",
                    [watched, sub] { return !watched || watched->currentViewUpgradeData() == sub; });
            return Step::Acted;
        }
    }
    UpgradeCell* row = popup.m_upgradeCells[static_cast<size_t>(m_best.row)].get();
    const std::shared_ptr<EnchantEntity> ee = row ? row->enchantEntity() : nullptr;
    const std::optional<std::vector<Wealth::PriceLine>> price = ee ? UpgradeCell::Price(*ee) : std::nullopt;
    // A row that has lost its entity or its price since it was read is not bought; the popup is
    // closed instead.
    if (!ee || !price) return Close(ctx);
    // Fixed before the tap so the condition has a steady goal: from level 3 the goal is 4, and the
    // wait ends when Enchant() reaches 4.
    const int level = ee->Enchant() + 1;
    ctx.Log("lobby: upgraded " + LabelText(popup.m_selectNameLabel) + " " + LabelText(row->m_nameLabel) +
            " to level " + std::to_string(level) + " for " + PriceText(*price));
    m_phase = Phase::Close;
    ctx.Tap(*row->sceneObject()->transform(), "UpgradeButton", "lobby: upgrade",
            [ee, level] { return ee->Enchant() >= level; });
    return Step::Acted;
}

LobbyErrand::Step UpgradeErrand::Close(ErrandContext& ctx) {
    UpgradePopup* popup = m_popup.get();
    // Done is set before anything else, so the errand ends on the next call after the tap, or
    // right now if the popup is gone or closing.
    m_phase = Phase::Done;
    if (!popup || popup->isClosing()) return Step::Done;
    const platform::Ref<UpgradePopup> watched(popup);
    ctx.Tap(*popup->sceneObject()->transform(), "Close", "lobby: close the upgrades",
            [watched] { return !watched || watched->isClosing(); });
    return Step::Acted;
}

LobbyErrand::Step UpgradeErrand::Next(LobbyUI& lobby, ErrandContext& ctx) {
    switch (m_phase) {
        case Phase::Open:
            m_phase = Phase::Read;
            ctx.Tap(*lobby.sceneObject()->transform(), "UpgradeButton", "lobby: open the upgrades",
                    [] { return TopPopupAs<UpgradePopup>() != nullptr; });
            return Step::Acted;
        case Phase::Read:
        case Phase::Choose: {
            PopupUI* top = ctx.SettledPopup();
            auto* popup = dynamic_cast<UpgradePopup*>(top);
            // Another popup on top ends the errand, while no settled popup only means to ask again
            // later.
            if (!popup) return top ? Step::Done : Step::Wait;
            // Kept for Close, which works from this Ref and does not ask for the settled popup.
            m_popup = platform::Ref<UpgradePopup>(popup);
            return m_phase == Phase::Read ? Read(*popup, ctx) : Choose(*popup, ctx);
        }
        case Phase::Close:
            return Close(ctx);
        case Phase::Done:
            return Step::Done;
    }
    return Step::Done;
}

}  // namespace Tollbrook::Player
