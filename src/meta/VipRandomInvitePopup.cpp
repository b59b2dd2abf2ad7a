/*
 * Runs the four invitation buttons: a tap takes the m_validTouch lock, draws guests through
 * VipManager, and plays a chest animation before the result popup opens. Free singles go through a
 * rewarded video first, and the draw happens in its answer. OpenChest parks the drawn guests in
 * m_pendingResult, and whichever comes first, the animation event or the timeout, hands them to
 * ShowResult. A path that ends without a chest has to release the lock itself, or the invitation
 * buttons stay dead.
 */
#include "meta/VipRandomInvitePopup.h"

#include <string>
#include <utility>

#include "meta/VipGainPopup.h"
#include "meta/VipGainPopupData.h"
#include "platform/base/Formatter.h"
#include "progression/AdvertisementManager.h"
#include "progression/BadgeManager.h"
#include "services/LangPack.h"
#include "services/SoundManager.h"

namespace Tollbrook {

namespace {

void RefreshGachaBadge() {
    if (BadgeManager* badges = BadgeManager::Instance()) badges->RefreshVipGacha();
}

}  // namespace

VipRandomInvitePopup::VipRandomInvitePopup() {
    Method("onClickNormalSingle", &VipRandomInvitePopup::onClickNormalSingle);
    Method("onClickNormalMulti", &VipRandomInvitePopup::onClickNormalMulti);
    Method("onClickRareSingle", &VipRandomInvitePopup::onClickRareSingle);
    Method("onClickRareMulti", &VipRandomInvitePopup::onClickRareMulti);
    Method("onClickInfo", &VipRandomInvitePopup::onClickInfo);
    Method("OnChestTimeout", &VipRandomInvitePopup::OnChestTimeout);
}

void VipRandomInvitePopup::Start() {
    const VipManager* vips = VipManager::Instance();
    // The rare prices are written here once; refreshRareButton swaps objects and leaves these
    // values alone.
    if (m_rareButton_1)
        m_rareButton_1->SetValue(
            platform::Formatter::Format("{0}", vips->GetGachaPrice(VipGachaType::Rare, 1)));
    if (m_rareButton_10)
        m_rareButton_10->SetValue(
            platform::Formatter::Format("{0}", vips->GetGachaPrice(VipGachaType::Rare, 10)));
    refreshNormalButton();
    refreshRareButton();
    PlayEffect("refill");
}

// Called at start and after normal draws, because the price of ten and the remaining free count
// both change with use. The single button is enabled by the free allowance alone, as it has no
// paid path.
void VipRandomInvitePopup::refreshNormalButton() {
    VipManager* vips = VipManager::Instance();
    if (m_normalButton_10)
        m_normalButton_10->SetValue(
            platform::Formatter::Format("{0}", vips->GetGachaPrice(VipGachaType::Normal, 10)));
    // Asked first: on a new day it restarts the count the label shows.
    const bool free = vips->ValidFreeNormalGacha();
    if (m_normalButton_1) m_normalButton_1->Enabled(free);
    if (m_normalSingleCountLabel)
        m_normalSingleCountLabel->text(
            platform::Formatter::Format(LangPack::Get("VipGachaPopup_NormalCountDesc"),
                                        vips->FreeNormalCount(), VipManager::MAX_FREE_NORMAL_GACHA_COUNT));
}

// Shows either the video mark or the diamond price on the rare single button, never both: with a
// free draw left the first is active and the second hidden.
void VipRandomInvitePopup::refreshRareButton() {
    const bool free = VipManager::Instance()->ValidFreeRareGacha();
    if (m_rareSingleButtonAdObject) m_rareSingleButtonAdObject->SetActive(free);
    if (m_rareSingleButtonDiaObject) m_rareSingleButtonDiaObject->SetActive(!free);
}

void VipRandomInvitePopup::onClickNormalSingle() {
    PlayEffect("btn_main");
    if (!m_validTouch) return;
    m_validTouch = false;
    AdvertisementManager* ads = AdvertisementManager::Instance();
    // Nothing has been spent yet, so a used-up allowance or a missing ad manager just gives the
    // tap back.
    if (!VipManager::Instance()->ValidFreeNormalGacha() || !ads) {
        m_validTouch = true;
        return;
    }
    // The answer can come after the popup is gone, so the callback holds a Ref it can test instead
    // of a bare this.
    const platform::Ref<VipRandomInvitePopup> self(this);
    ads->ShowRewardBasedVideo(
        [self](bool earned) {
            // Earned is granted even when the popup has gone meanwhile; the count and the draw are written
            // in this one answer, so they land together.
            if (earned && VipManager::Instance()->UseFreeNormalGacha()) {
                if (self)
                    self->_gachaNormalSingle();
                else
                    (void)VipManager::Instance()->GachaNormal(1);
            } else if (self) {
                // Reached when the video was not earned or the free use was refused. After a
                // granted draw the lock stays taken until the chest ends.
                self->m_validTouch = true;
            }
            RefreshGachaBadge();
        },
        std::string(kNormalPlacement));
}

// Expects the free use to be booked already by UseFreeNormalGacha. An empty draw opens no chest,
// so the lock is released here.
void VipRandomInvitePopup::_gachaNormalSingle() {
    std::optional<VipManager::VipList> drawn = VipManager::Instance()->GachaNormal(1);
    if (drawn)
        OpenChest(m_normalSkeleton, std::move(*drawn), VipGachaType::Normal, 1);
    else
        m_validTouch = true;
    refreshNormalButton();
}

void VipRandomInvitePopup::onClickNormalMulti() {
    PlayEffect("btn_main");
    if (!m_validTouch) return;
    m_validTouch = false;
    // An empty optional means that no invitation was granted. The button is refreshed either way,
    // since a purchase raises the next price.
    std::optional<VipManager::VipList> drawn = VipManager::Instance()->GachaNormal(VipGainPopup::kMultiCount);
    if (drawn)
        OpenChest(m_normalSkeleton, std::move(*drawn), VipGachaType::Normal, VipGainPopup::kMultiCount);
    else
        m_validTouch = true;
    refreshNormalButton();
}

// Chooses between two ways to the same draw: with no free use left it goes straight to the diamond
// draw, otherwise the video must be earned first.
void VipRandomInvitePopup::onClickRareSingle() {
    PlayEffect("btn_main");
    if (!m_validTouch) return;
    m_validTouch = false;
    if (!VipManager::Instance()->ValidFreeRareGacha()) {
        _rareSingle(false);
        return;
    }
    AdvertisementManager* ads = AdvertisementManager::Instance();
    // A free draw is still due here, so the tap ends without falling back to a diamond payment.
    if (!ads) {
        m_validTouch = true;
        return;
    }
    const platform::Ref<VipRandomInvitePopup> self(this);
    ads->ShowRewardBasedVideo(
        [self](bool earned) {
            if (earned && VipManager::Instance()->UseFreeRareGacha()) {
                if (self)
                    self->_rareSingle(true);
                else
                    (void)VipManager::Instance()->GachaRare(1, true);
            } else if (self) {
                self->m_validTouch = true;
            }
            RefreshGachaBadge();
        },
        std::string(kRarePlacement));
}

// The ad flag tells GachaRare whether a video has covered this draw; false means the diamond draw.
// The refresh then swaps the button's look if the free use has just gone.
void VipRandomInvitePopup::_rareSingle(bool ad) {
    std::optional<VipManager::VipList> drawn = VipManager::Instance()->GachaRare(1, ad);
    if (drawn)
        OpenChest(m_rareSkeleton, std::move(*drawn), VipGachaType::Rare, 1);
    else
        m_validTouch = true;
    refreshRareButton();
}

void VipRandomInvitePopup::onClickRareMulti() {
    PlayEffect("btn_main");
    if (!m_validTouch) return;
    m_validTouch = false;
    std::optional<VipManager::VipList> drawn =
        VipManager::Instance()->GachaRare(VipGainPopup::kMultiCount, false);
    if (drawn)
        OpenChest(m_rareSkeleton, std::move(*drawn), VipGachaType::Rare, VipGainPopup::kMultiCount);
    else
        m_validTouch = true;
}

void VipRandomInvitePopup::onClickInfo() {
    PlayEffect("btn_main");
    PopupUI::ShowPopup(PopupType::VipGachaRatePopup);
}

// Stores the result before anything else, because a missing skeleton shows it at once. The
// connection and timer of an earlier chest are dropped first, so they cannot deliver this new
// result too soon.
void VipRandomInvitePopup::OpenChest(const platform::Ref<platform::SkeletonAnimation>& chest,
                                     VipManager::VipList vips, VipGachaType type, int count) {
    m_pendingResult = std::make_shared<VipGainPopupData>(std::move(vips), type, count);
    m_chestEvent.Disconnect();
    CancelInvoke("OnChestTimeout");
    platform::SkeletonAnimation* skeleton = chest.get();
    if (!skeleton) {
        ShowResult();
        return;
    }
    // Initialising drops the handlers of an earlier opening.
    skeleton->Initialize(true);
    // The opening plays once and the idle loop is queued behind it on the same track.
    skeleton->state().SetAnimation(0, kOpenAnimation, false);
    skeleton->state().AddAnimation(0, kIdleAnimation, true, 0);
    // Has to come after Initialize, which would drop a handler added earlier.
    m_chestEvent = skeleton->state().Event.Add(
        this, [this](platform::TrackEntry&, const platform::AnimationEvent&) { OnChestEvent(); });
    // Without its event the chest would leave every invitation button dead and the result unseen.
    Invoke("OnChestTimeout", kChestEventTimeout);
    PlayEffect("invitation_throw");
}

// The animation may raise more than one event; the first takes the pending result and later ones
// find it empty. Cancelling the timer keeps it from firing for a chest that has already answered.
void VipRandomInvitePopup::OnChestEvent() {
    m_validTouch = true;
    CancelInvoke("OnChestTimeout");
    if (m_pendingResult) ShowResult();
}

void VipRandomInvitePopup::OnChestTimeout() {
    m_validTouch = true;
    if (m_pendingResult) ShowResult();
}

// Needs a pending result, which its callers check or have just set. The result is moved out before
// the popup opens, so a late event or timeout cannot show it twice.
void VipRandomInvitePopup::ShowResult() {
    m_validTouch = true;
    std::shared_ptr<VipGainPopupData> data = std::move(m_pendingResult);
    m_pendingResult.reset();
    // Read before data is moved into ShowPopup. A normal draw of 10 gives true, while a normal
    // single or a rare ten gives false.
    const bool normalMulti = data->VipGachaType == VipGachaType::Normal && data->Count != 1;
    auto* result = dynamic_cast<VipGainPopup*>(PopupUI::ShowPopup(PopupType::VipGainPopup, std::move(data)));
    // Lets the result popup have the normal price and count redrawn here after a multiple normal
    // draw.
    if (result && normalMulti) result->OnRefresh = PopupAction(this, [this] { refreshNormalButton(); });
    OnRefreshCallback();
}

}  // namespace Tollbrook
