/*
 * Takes free invitations in a loop driven by the popup on top: Next opens the invitation popup,
 * Choose taps an offer, Reveal taps through the result and closes it, and Choose gets its turn
 * again. The phase stays Choose for the whole loop, and m_kind carries the invitation's kind from
 * Choose to the line Reveal logs. The tries are counted in members that Begin resets, and when
 * none is left Choose closes the popup.
 */
#include "player/VipInviteErrand.h"

#include <functional>
#include <memory>
#include <string>

#include "meta/LobbyUI.h"
#include "meta/VipGainCell.h"
#include "meta/VipGainPopup.h"
#include "meta/VipRandomInvitePopup.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "player/ScreenQueries.h"
#include "progression/AdvertisementManager.h"
#include "progression/BadgeManager.h"
#include "progression/Vip.h"
#include "services/PopupUI.h"
#include "widgets/vyUIButton.h"

namespace Tollbrook::Player {

namespace {

// A video invitation has ended: its result shows, or the video was not earned and the popup takes taps
// again. The request must have been seen, so a tap the screen let pass does not count as answered.
std::function<bool()> VideoAnswered(const platform::Ref<VipRandomInvitePopup>& popup) {
    // Copies of the returned function share this flag, so a request seen through one copy counts
    // for the others.
    auto requested = std::make_shared<bool>(false);
    return [popup, requested] {
        // A result on top ends the wait even when the request itself was never seen waiting.
        if (TopPopupAs<VipGainPopup>()) return true;
        const AdvertisementManager* ads = AdvertisementManager::Instance();
        if (ads && ads->isWaiting()) *requested = true;
        return !popup || (*requested && popup->validTouch() && !(ads && ads->isWaiting()));
    };
}

}  // namespace

// A guest without data keeps its place as "?", so the names still match the number of guests; a
// result without guests gives "nobody".
std::string VipInviteErrand::GuestNames(const VipGainPopup& result) {
    std::string names;
    for (const std::shared_ptr<Vip>& vip : result.vips()) {
        if (!names.empty()) names += ", ";
        const GuestData* guest = vip ? vip->GuestData() : nullptr;
        names += guest ? guest->name() : std::string("?");
    }
    return names.empty() ? std::string("nobody") : names;
}

// Both limits hold for one visit, so without this reset a later visit would find its tries used
// up.
void VipInviteErrand::Begin() {
    m_phase = Phase::Open;
    m_normals = 0;
    m_rareTried = false;
    m_kind.clear();
}

LobbyErrand::Step VipInviteErrand::Reveal(VipGainPopup& result, ErrandContext& ctx) {
    const platform::Ref<VipGainPopup> watched(&result);
    platform::Transform& root = *result.sceneObject()->transform();
    // OK is looked for before Next, so the result is logged and closed as soon as OK shows, even
    // if Next shows too.
    if (Shows(result.m_okButtonObject.get())) {
        ctx.Log("lobby: " + m_kind + " invitation: " + GuestNames(result));
        ctx.Tap(root, "OK", "lobby: close the invitation result",
                [watched] { return !watched || watched->isClosing(); });
        return Step::Acted;
    }
    if (Shows(result.m_nextButtonObject.get())) {
        // Both values are noted before the tap, and a change in either one proves it worked: the
        // pivot moves on, or the grid appears or disappears.
        const int pivot = result.pivot();
        const bool grid = Shows(result.m_multiObject.get());
        ctx.Tap(root, "Next", "lobby: reveal the next guest", [watched, pivot, grid] {
            return !watched || watched->pivot() != pivot || Shows(watched->m_multiObject.get()) != grid;
        });
        return Step::Acted;
    }
    // With neither button on screen there is nothing to tap yet, and the next call looks again.
    return Step::Wait;
}

LobbyErrand::Step VipInviteErrand::Choose(VipRandomInvitePopup& popup, ErrandContext& ctx) {
    if (!popup.validTouch()) return Step::Wait;
    const platform::Ref<VipRandomInvitePopup> watched(&popup);
    platform::Transform& root = *popup.sceneObject()->transform();
    // One try each a visit: a video that is not earned leaves the offer shown.
    if (!m_rareTried && Shows(popup.m_rareSingleButtonAdObject.get())) {
        m_rareTried = true;
        m_kind = "free rare";
        ctx.Tap(root, "RareSingle", "lobby: free rare invitation", VideoAnswered(watched));
        return Step::Acted;
    }
    // With a limit of 3, m_normals allows tries at 0, 1 and 2, and the pass that finds 3 goes on
    // to Close. A video that was not earned uses up a try as well.
    if (m_normals < kNormalPerVisit && popup.m_normalButton_1 && popup.m_normalButton_1->Enabled()) {
        ++m_normals;
        m_kind = "free normal";
        ctx.Tap(root, "NormalSingle", "lobby: free normal invitation", VideoAnswered(watched));
        return Step::Acted;
    }
    m_phase = Phase::Done;
    ctx.Tap(root, "Close", "lobby: close the invitations",
            [watched] { return !watched || watched->isClosing(); });
    return Step::Acted;
}

LobbyErrand::Step VipInviteErrand::Next(LobbyUI& lobby, ErrandContext& ctx) {
    switch (m_phase) {
        case Phase::Open: {
            // Without the badge nothing is free today: a person does not open the popup at all.
            const BadgeManager* badges = lobby.m_badgeManager.get();
            // Only a badge that exists and is hidden stops the errand; with no badge manager or
            // badge object the popup is opened to find out.
            if (badges && badges->m_vipGachaObject && !Shows(badges->m_vipGachaObject.get()))
                return Step::Done;
            m_phase = Phase::Choose;
            ctx.Tap(*lobby.sceneObject()->transform(), "GachaButton", "lobby: open the invitations",
                    [] { return TopPopupAs<VipRandomInvitePopup>() != nullptr; });
            return Step::Acted;
        }
        case Phase::Choose: {
            PopupUI* top = ctx.SettledPopup();
            if (!top) return Step::Wait;
            // Closing the result leaves the phase alone, so the invitation popup, once on top
            // again, leads back to Choose.
            if (auto* result = dynamic_cast<VipGainPopup*>(top)) return Reveal(*result, ctx);
            if (auto* popup = dynamic_cast<VipRandomInvitePopup*>(top)) return Choose(*popup, ctx);
            // Something else came up (the shop prompt); the lobby player closes it.
            return Step::Done;
        }
        case Phase::Done:
            return Step::Done;
    }
    return Step::Done;
}

}  // namespace Tollbrook::Player
