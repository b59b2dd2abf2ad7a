/*
 * Gets a town one booster by video, one step per call to Next. Look opens the popup from the town
 * panel, Choose picks a cell, Watching waits for the video and logs how it ended, and Closing ends
 * the errand. Once the popup has been recognised, Choose leaves through Close unless it starts a
 * video. The popup and cell are kept between calls as references that are checked again before
 * use.
 */
#include "player/BoosterErrand.h"

#include <cctype>
#include <string>

#include "foundation/EnumNames.h"
#include "meta/BoosterPurchaseCell.h"
#include "meta/BoosterPurchasePopup.h"
#include "meta/LobbyUI.h"
#include "meta/SelectTownInfoUI.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UILabel.h"
#include "player/ScreenQueries.h"
#include "progression/SkillType.h"
#include "progression/Town.h"
#include "services/PopupUI.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook::Player {

namespace {

// What the cell shows: its days tag while the booster runs.
bool ShowsRunning(const BoosterPurchaseCell& cell) {
    return Shows(cell.m_tagObject.get());
}

// The video button can take a tap: shown and in its ready look.
bool OffersVideo(const BoosterPurchaseCell& cell) {
    const vyUIButton* button = cell.m_adButton.get();
    return button && Shows(button->sceneObject()) && button->Enabled();
}

}  // namespace

void BoosterErrand::Begin() {
    m_phase = Phase::Look;
    m_popup = nullptr;
    m_cell = nullptr;
}

// The shared way out when a booster already runs, when no cell offers a video and when a video is
// over. It sets Closing itself, so the next call to Next returns Done.
LobbyErrand::Step BoosterErrand::Close(BoosterPurchasePopup& popup, ErrandContext& ctx) {
    m_phase = Phase::Closing;
    const platform::Ref<BoosterPurchasePopup> watched(&popup);
    ctx.Tap(*popup.sceneObject()->transform(), "Close", "lobby: close the boosters",
            [watched] { return !watched || watched->isClosing(); });
    return Step::Acted;
}

LobbyErrand::Step BoosterErrand::Next(LobbyUI& lobby, ErrandContext& ctx) {
    switch (m_phase) {
        case Phase::Look: {
            SelectTownInfoUI* panel = lobby.m_selectTownInfoUI.get();
            // Boosters belong to a town the player owns; without a panel, a town or the purchase
            // there is nothing to open.
            if (!panel || !panel->town() || !panel->town()->isPurchase()) return Step::Done;
            m_phase = Phase::Choose;
            ctx.Tap(*panel->sceneObject()->transform(), "BoosterButton", "lobby: open the boosters",
                    [] { return TopPopupAs<BoosterPurchasePopup>() != nullptr; });
            return Step::Acted;
        }
        case Phase::Choose: {
            PopupUI* top = ctx.SettledPopup();
            auto* popup = dynamic_cast<BoosterPurchasePopup*>(top);
            // No settled popup yet means the tap on the button may still be taking effect, so the
            // errand waits. A settled popup of another type ends it.
            if (!popup) return top ? Step::Done : Step::Wait;
            m_popup = platform::Ref<BoosterPurchasePopup>(popup);
            // One booster at a time: while any runs, the town needs none.
            for (const platform::Ref<BoosterPurchaseCell>& cell : popup->m_cells)
                if (cell && ShowsRunning(*cell)) return Close(*popup, ctx);
            // The first cell with a ready button wins, in the popup's own order. This loop is
            // separate from the one above because a running booster in a later cell must rule out
            // a video in an earlier one.
            for (const platform::Ref<BoosterPurchaseCell>& cell : popup->m_cells) {
                if (!cell || !OffersVideo(*cell)) continue;
                m_phase = Phase::Watching;
                m_cell = cell;
                const platform::Ref<BoosterPurchaseCell> watched(cell);
                // The condition also accepts a cell that already shows its tag, in case the video
                // ends before it is next checked.
                ctx.Tap(*cell->sceneObject()->transform(), "AdButton", "lobby: watch a booster video",
                        [watched] { return !watched || watched->isWatching() || ShowsRunning(*watched); });
                return Step::Acted;
            }
            return Close(*popup, ctx);
        }
        case Phase::Watching: {
            BoosterPurchaseCell* cell = m_cell.get();
            BoosterPurchasePopup* popup = m_popup.get();
            if (!cell || !popup) return Step::Done;
            // The tag is judged only when the video is over; before that, its absence would be
            // logged as not earned.
            if (cell->isWatching()) return Step::Wait;
            if (ShowsRunning(*cell)) {
                // The tag reads "3 DAYS".
                std::string days = cell->m_dayLabel ? cell->m_dayLabel->text() : std::string("?");
                // Turns the tag into 3 days. The cast to unsigned char is needed because tolower
                // is undefined for negative values, which a plain char can hold.
                for (char& c : days) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                ctx.Log("lobby: booster " + std::string(EnumName(cell->SkillType)) + " for " + days +
                        " by video");
            } else
                ctx.Log("lobby: booster " + std::string(EnumName(cell->SkillType)) + " video not earned");
            return Close(*popup, ctx);
        }
        case Phase::Closing:
            return Step::Done;
    }
    return Step::Done;
}

}  // namespace Tollbrook::Player
