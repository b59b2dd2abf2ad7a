/*
 * Takes the lobby bubble's video offers one step per call to Next. Look remembers the offer and
 * taps the bubble, Watching waits for the video and then closes the reward popup, and Closing
 * waits for the popup to go before it returns to Look. The errand ends in Look when nothing is on
 * offer, or in Watching when no reward came.
 */
#include "player/AdBubbleErrand.h"

#include "meta/LobbyRandomAdUI.h"
#include "meta/LobbyUI.h"
#include "meta/RewardPopup.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UILabel.h"
#include "player/ScreenQueries.h"
#include "progression/tables/ShopData.h"
#include "services/PopupUI.h"

namespace Tollbrook::Player {

namespace {

constexpr std::string_view kBubbleName = "RandomAd";
constexpr std::string_view kButtonName = "Bubble";

// The shop row is tested first because Next reads its name as soon as this returns true.
bool Offers(const LobbyRandomAdUI& bubble) {
    return bubble.m_selectShopData && Shows(bubble.m_contentObject.get()) && !bubble.isWatching();
}

}  // namespace

LobbyRandomAdUI* AdBubbleErrand::BubbleOf(LobbyUI& lobby) {
    platform::Transform* obj = FindNamed(*lobby.sceneObject()->transform(), kBubbleName);
    return obj ? obj->sceneObject()->GetComponent<LobbyRandomAdUI>() : nullptr;
}

void AdBubbleErrand::Begin() {
    m_phase = Phase::Look;
    m_bubble = nullptr;
    m_offer.clear();
}

LobbyErrand::Step AdBubbleErrand::Next(LobbyUI& lobby, ErrandContext& ctx) {
    switch (m_phase) {
        case Phase::Look: {
            // A popup already on the screen does not belong to this errand, so the visit ends
            // without a tap.
            if (TopPopup()) return Step::Done;
            LobbyRandomAdUI* bubble = BubbleOf(lobby);
            if (!bubble || !Offers(*bubble)) return Step::Done;
            m_bubble = platform::Ref<LobbyRandomAdUI>(bubble);
            // Read before the tap, since the bubble may show something else by the time the result
            // is logged.
            const std::string amount = bubble->m_rewardLabel ? bubble->m_rewardLabel->text() : std::string();
            m_offer = bubble->m_selectShopData->name() + " " + amount;
            m_phase = Phase::Watching;
            const platform::Ref<LobbyRandomAdUI> watched(bubble);
            ctx.Tap(*bubble->sceneObject()->transform(), kButtonName, "lobby: watch the video offer",
                    [watched] { return !watched || watched->isWatching(); });
            return Step::Acted;
        }
        case Phase::Watching: {
            LobbyRandomAdUI* bubble = m_bubble.get();
            if (bubble && bubble->isWatching()) return Step::Wait;
            PopupUI* top = ctx.SettledPopup();
            auto* reward = dynamic_cast<RewardPopup*>(top);
            if (!reward) {
                // A popup exists but has not settled yet, so it may still turn out to be the
                // reward. With no popup, or a settled one of another type, the video counts as not
                // earned.
                if (top == nullptr && TopPopup()) return Step::Wait;
                ctx.Log("lobby: video offer not earned: " + m_offer);
                return Step::Done;
            }
            ctx.Log("lobby: video offer: " + m_offer);
            m_phase = Phase::Closing;
            const platform::Ref<RewardPopup> shown(reward);
            ctx.Tap(*reward->sceneObject()->transform(), "Close", "lobby: close the video reward",
                    [shown] { return !shown || shown->isClosing(); });
            return Step::Acted;
        }
        case Phase::Closing:
            // Once the reward popup is gone, the bubble shows the next offer, if any.
            if (TopPopup()) return Step::Wait;
            // Look runs on the next call, after the bubble had a frame to change.
            m_phase = Phase::Look;
            return Step::Wait;
    }
    return Step::Done;
}

}  // namespace Tollbrook::Player
