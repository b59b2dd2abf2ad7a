/*
 * Steps through claiming a town's quest rewards as a small state machine that makes at most one
 * tap per call. Look checks that the lobby is free and opens the quest popup, Claim taps one ready
 * reward per call and then Close, and Closing reports the end. Begin must run before each new
 * round, because Closing keeps answering Done until the phase is reset.
 */
#include "player/TownQuestErrand.h"

#include <memory>
#include <string>

#include "meta/LobbyUI.h"
#include "meta/SelectTownInfoUI.h"
#include "meta/TownQuestCell.h"
#include "meta/TownQuestPopup.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UILabel.h"
#include "player/ScreenQueries.h"
#include "progression/Town.h"
#include "progression/TownQuest.h"
#include "progression/tables/TownQuestData.h"
#include "services/PopupUI.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook::Player {

namespace {

// The reward button can take a tap: shown, in its ready look.
bool Ready(const TownQuestCell& cell) {
    const vyUIButton* button = cell.m_button.get();
    return button && Shows(button->sceneObject()) && button->Enabled();
}

}  // namespace

void TownQuestErrand::Begin() {
    m_phase = Phase::Look;
    m_popup = nullptr;
}

LobbyErrand::Step TownQuestErrand::Next(LobbyUI& lobby, ErrandContext& ctx) {
    switch (m_phase) {
        case Phase::Look: {
            // A popup still sliding out (an errand before this one closed it) would take the tap.
            if (!PopupUI::popupStack().empty()) {
                // A top popup that is not closing ends the errand rather than holding it up.
                const PopupUI* top = PopupUI::popupStack().back().get();
                return top && top->isClosing() ? Step::Wait : Step::Done;
            }
            // Only the badge tells a person that a reward waits.
            SelectTownInfoUI* panel = lobby.m_selectTownInfoUI.get();
            if (!panel || !panel->town() || !panel->town()->isPurchase() ||
                !Shows(panel->m_badgeObject.get()))
                return Step::Done;
            // The phase moves on with the tap, so the next call looks for the popup instead of
            // opening it again.
            m_phase = Phase::Claim;
            ctx.Tap(*panel->sceneObject()->transform(), "TownQuestButton", "lobby: open the town quests", [] {
                return dynamic_cast<TownQuestPopup*>(
                    PopupUI::popupStack().empty() ? nullptr : PopupUI::popupStack().back().get());
            });
            return Step::Acted;
        }
        case Phase::Claim: {
            PopupUI* top = ctx.SettledPopup();
            auto* popup = dynamic_cast<TownQuestPopup*>(top);
            // Another popup on top ends the errand; none at all means waiting.
            if (!popup) return top ? Step::Done : Step::Wait;
            m_popup = platform::Ref<TownQuestPopup>(popup);
            for (const platform::Ref<TownQuestCell>& cell : popup->cells()) {
                if (!cell || !Ready(*cell)) continue;
                const std::shared_ptr<TownQuest> quest = cell->townQuest();
                const TownQuestData* row = quest ? quest->TownQuestData() : nullptr;
                // Ready has already checked that m_button is set.
                const platform::UILabel* amount = cell->m_button->m_valueLabel.get();
                ctx.Log("lobby: claimed town quest " + (row ? row->name() : std::string("?")) + " for " +
                        (amount ? amount->text() : std::string("?")) + " diamonds");
                // The condition can run after this call returns, so it captures a Ref by value; a
                // vanished cell or button also ends the wait.
                const platform::Ref<TownQuestCell> watched(cell.get());
                ctx.Tap(
                    *cell->sceneObject()->transform(), "RewardButton", "lobby: claim a town quest",
                    [watched] { return !watched || !watched->m_button || !watched->m_button->Enabled(); });
                // The phase stays Claim, so the next call scans again from the first cell: with
                // two ready rewards, two calls claim and the third taps Close.
                return Step::Acted;
            }
            // Reached when no cell is ready, including an empty list.
            m_phase = Phase::Closing;
            const platform::Ref<TownQuestPopup> watched(popup);
            ctx.Tap(*popup->sceneObject()->transform(), "Close", "lobby: close the town quests",
                    [watched] { return !watched || watched->isClosing(); });
            return Step::Acted;
        }
        case Phase::Closing:
            return Step::Done;
    }
    return Step::Done;
}

}  // namespace Tollbrook::Player
