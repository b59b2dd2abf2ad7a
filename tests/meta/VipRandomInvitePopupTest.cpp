/*
 * Taps the invitation popup's buttons in a running scene and checks what follows in the wallet,
 * the guest collection, the saved keys, the labels and the result popup. Each test builds its own
 * VipTestScene before it touches the wallet or the VIP manager, because those are process-wide and
 * the scene resets them. A paid tap grants and charges at once, while the result popup appears
 * some frames later, so the tests assert on the popup right after the tap, then run frames until
 * the result is on top. In between, validTouch() tells whether the popup takes taps.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "VipTestScene.h"
#include "foundation/Config.h"
#include "platform/base/TimeSpan.h"
#include "services/ConfigTable.h"

using namespace Tollbrook;
using platform::VideoOutcome;
using Tollbrook::testing::VipTestScene;

namespace {

// The invitation popup, open and past its first frame.
VipRandomInvitePopup* OpenInvite(VipTestScene& s) {
    // The cast gives null when another kind of popup was opened, which the callers that matter
    // catch with ASSERT_NE. The step lets the popup's first-frame work finish before a test reads
    // labels or taps.
    auto* popup = VipTestScene::OpenAs<VipRandomInvitePopup>(PopupType::VipRandomInvitePopup);
    s.Step();
    return popup;
}

// Runs until the result popup shows or `seconds` have passed.
VipGainPopup* AwaitResult(VipTestScene& s, double seconds = 5) {
    // RunUntil takes a frame limit, so seconds become frames at 60 per second: the default 5 gives
    // 300. The result counts only while it is the top popup, and one left over from an earlier tap
    // would satisfy the wait at once.
    s.app().RunUntil([] { return VipTestScene::TopAs<VipGainPopup>() != nullptr; },
                     static_cast<int>(seconds * 60));
    // Looked up again after the wait, so a time-out comes back as null.
    return VipTestScene::TopAs<VipGainPopup>();
}

// Looks at the latest commit alone, so ask before anything else is committed. Two keys that are
// both found were written together.
bool Committed(VipTestScene& s, std::string_view key) {
    const auto& keys = s.app().settings().lastCommitKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

// The price of a ten invitation rises by a fixed step with each one bought: NormalTen(0) is the
// base price, NormalTen(2) the base plus two increments.
int NormalTen(int bought) {
    return ConfigTable::VipInviteNormalPrice_10() + bought * ConfigTable::VipInviteNormalIncrementPrice_10();
}

// Sums Exp instead of counting entries, so a guest drawn several times counts once per copy. Ten
// identical draws still give 10.
int OwnedCopies() {
    int exp = 0;
    for (const auto& entry : VipTestScene::vips().Dict()) exp += entry.second->Exp();
    return exp;
}

}  // namespace

// The free rare invitation is still unused in a fresh state, so the ad mark shows and the diamond
// mark does not.
TEST(VipRandomInvitePopup, StartShowsThePricesTheFreeCountAndTheRareMarking) {
    VipTestScene s;
    VipRandomInvitePopup* popup = OpenInvite(s);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(VipTestScene::Text(popup->m_rareButton_1->m_valueLabel),
              std::to_string(ConfigTable::VipInviteRarePrice_1()));
    EXPECT_EQ(VipTestScene::Text(popup->m_rareButton_10->m_valueLabel),
              std::to_string(ConfigTable::VipInviteRarePrice_10()));
    EXPECT_EQ(VipTestScene::Text(popup->m_normalButton_10->m_valueLabel), std::to_string(NormalTen(0)));
    EXPECT_EQ(VipTestScene::Text(popup->m_normalSingleCountLabel), "Free invitations today: 0/20");
    EXPECT_TRUE(popup->m_normalButton_1->Enabled());
    EXPECT_TRUE(VipTestScene::Shows(popup->m_rareSingleButtonAdObject.get()));
    EXPECT_FALSE(VipTestScene::Shows(popup->m_rareSingleButtonDiaObject.get()));
    EXPECT_EQ(s.Plays("refill"), 1);
}

// Follows one purchase through its stages: charge and grant inside the tap, commit within the next
// frame, result at the chest's event.
TEST(VipRandomInvitePopup, ATenInvitationIsChargedOnceWithTheGuestsInOneCommitAndShownAtTheChestsEvent) {
    VipTestScene s;
    VipTestScene::wallet().AddGold(20000);
    s.Step();
    // Read after the top-up, so the later checks compare against the amount really held and not
    // against 20000.
    const int64_t gold = VipTestScene::wallet().Gold();
    VipRandomInvitePopup* popup = OpenInvite(s);
    popup->onClickNormalMulti();
    // Checked before any frame runs, which pins the charge and the grant to the tap itself and not
    // to the animation.
    EXPECT_EQ(VipTestScene::wallet().Gold(), gold - NormalTen(0));
    EXPECT_EQ(OwnedCopies(), 10);
    EXPECT_FALSE(popup->validTouch());
    EXPECT_EQ(VipTestScene::Text(popup->m_normalButton_10->m_valueLabel), std::to_string(NormalTen(1)));
    EXPECT_EQ(s.Plays("invitation_throw"), 1);
    // Taps before the chest's event are ignored.
    popup->onClickNormalMulti();
    EXPECT_EQ(VipTestScene::wallet().Gold(), gold - NormalTen(0));

    s.Step();
    // Gold and guests must share a commit, so that a stop between two writes cannot leave a
    // payment without its guests.
    EXPECT_TRUE(Committed(s, Config::SAVE_GOLD_KEY));
    EXPECT_TRUE(Committed(s, Config::SAVE_VIP_MANAGER_KEY));
    EXPECT_EQ(VipTestScene::TopAs<VipGainPopup>(), nullptr) << "only at the chest's event";

    VipGainPopup* result = AwaitResult(s, 2);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(popup->validTouch());
    EXPECT_EQ(result->vips().size(), 10u);
    EXPECT_EQ(result->vipGachaType(), VipGachaType::Normal);
    EXPECT_EQ(VipTestScene::wallet().Gold(), gold - NormalTen(0));
    // The result's repeat redraws this popup's price through its refresh.
    VipTestScene::wallet().AddGold(NormalTen(1));
    // The gold just added covers exactly the second price. The repeat is then the second purchase,
    // so the label moves on to NormalTen(2).
    result->onClickRegacha();
    EXPECT_EQ(VipTestScene::Text(popup->m_normalButton_10->m_valueLabel), std::to_string(NormalTen(2)));
}

TEST(VipRandomInvitePopup, AShortPaymentOpensTheShopPromptGrantsNothingAndTakesTapsAgain) {
    struct Case {
        const char* name;
        void (VipRandomInvitePopup::*tap)();
        WealthType prompt;
    };
    // Both cases go through the same checks by way of a member function pointer. The scene is
    // built inside the loop, so nothing from the first case reaches the second.
    for (const Case& c : {Case{"normal ten", &VipRandomInvitePopup::onClickNormalMulti, WealthType::Gold},
                          Case{"rare ten", &VipRandomInvitePopup::onClickRareMulti, WealthType::Diamond}}) {
        SCOPED_TRACE(c.name);
        VipTestScene s;
        VipTestScene::wallet().Gold(0);
        VipTestScene::wallet().Diamond(0);
        VipRandomInvitePopup* popup = OpenInvite(s);
        (popup->*c.tap)();
        EXPECT_EQ(s.prompts, (std::vector<WealthType>{c.prompt}));
        EXPECT_EQ(OwnedCopies(), 0);
        EXPECT_TRUE(popup->validTouch());
        EXPECT_EQ(VipTestScene::vips().NormalMultiGachaCount(), 0);
        // The label must still show the first price, since a refused purchase may not count
        // towards the increment.
        EXPECT_EQ(VipTestScene::Text(popup->m_normalButton_10->m_valueLabel), std::to_string(NormalTen(0)));
        EXPECT_EQ(s.Plays("invitation_throw"), 0);
        // Gives a result that was wrongly scheduled time to appear before its absence is checked.
        s.RunFor(2);
        EXPECT_EQ(VipTestScene::TopAs<VipGainPopup>(), nullptr);
    }
}

TEST(VipRandomInvitePopup, AChestWithoutItsEventStillShowsTheResultAndFreesTheButtons) {
    VipTestScene s(VipTestScene::kChestWithoutEvent, VipTestScene::kChestWithoutEvent);
    VipTestScene::wallet().AddDiamond(1000);
    VipRandomInvitePopup* popup = OpenInvite(s);
    popup->onClickRareMulti();
    EXPECT_FALSE(popup->validTouch());
    // Stops half a second short of the time-out, where the buttons must still be locked. The
    // one-second wait that follows then crosses the limit.
    s.RunFor(VipRandomInvitePopup::kChestEventTimeout - 0.5);
    EXPECT_FALSE(popup->validTouch());
    VipGainPopup* result = AwaitResult(s, 1);
    ASSERT_NE(result, nullptr);
    EXPECT_TRUE(popup->validTouch());
    EXPECT_EQ(result->vips().size(), 10u);
    EXPECT_EQ(VipTestScene::Open(PopupType::VipGainPopup), 1);
    // A later time-out opens nothing more.
    s.RunFor(VipRandomInvitePopup::kChestEventTimeout);
    // Still one result on the whole stack, so the time-out neither fires twice nor repeats after
    // the result was shown.
    EXPECT_EQ(VipTestScene::Open(PopupType::VipGainPopup), 1);
}

// A draw of 0 picks the first id of a row, and the last draw repeats, so the bonus guest is 8 and
// an ordinary one is 2. The order shows that the bonus comes first.
TEST(VipRandomInvitePopup, ARareTenListsTheBonusRowGuestFirst) {
    VipTestScene s;
    VipTestScene::wallet().AddDiamond(1000);
    VipRandomInvitePopup* popup = OpenInvite(s);
    // Row 3's first id is 8; row 2's is 2.
    s.Draws({0.0f});
    popup->onClickRareMulti();
    VipGainPopup* result = AwaitResult(s);
    ASSERT_NE(result, nullptr);
    ASSERT_EQ(result->vips().size(), 10u);
    EXPECT_EQ(result->vips()[0]->ID(), 8);
    EXPECT_EQ(result->vips()[1]->ID(), 2);
    EXPECT_EQ(result->count(), 10);
    EXPECT_EQ(result->vipGachaType(), VipGachaType::Rare);
}

TEST(VipRandomInvitePopup, AFreeNormalInvitationByVideoUsesOneOfTheDaysAndShowsItsGuest) {
    VipTestScene s;
    VipRandomInvitePopup* popup = OpenInvite(s);
    popup->onClickNormalSingle();
    // The lock starts with the video, before any guest has been granted.
    EXPECT_FALSE(popup->validTouch());
    VipGainPopup* result = AwaitResult(s);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->vips().size(), 1u);
    EXPECT_EQ(result->count(), 1);
    EXPECT_EQ(VipTestScene::vips().FreeNormalCount(), 1);
    EXPECT_EQ(VipTestScene::Text(popup->m_normalSingleCountLabel), "Free invitations today: 1/20");
    EXPECT_TRUE(popup->validTouch());
}

// A video closed early must hand the buttons back and change nothing else. The empty prompt list
// also shows that the rare button does not fall back to a paid invitation.
TEST(VipRandomInvitePopup, AVideoNotEarnedGrantsNothingAndLeavesTheFreeInvitations) {
    struct Case {
        const char* name;
        void (VipRandomInvitePopup::*tap)();
    };
    for (const Case& c : {Case{"normal", &VipRandomInvitePopup::onClickNormalSingle},
                          Case{"rare", &VipRandomInvitePopup::onClickRareSingle}}) {
        SCOPED_TRACE(c.name);
        VipTestScene s;
        VipTestScene::wallet().AddDiamond(100);
        const int64_t diamonds = VipTestScene::wallet().Diamond();
        s.app().video().Script(VideoOutcome::ClosedWithoutReward);
        VipRandomInvitePopup* popup = OpenInvite(s);
        (popup->*c.tap)();
        EXPECT_FALSE(popup->validTouch());
        // Longer than the half-second video set by the scene, so its outcome has arrived by now.
        s.RunFor(3);
        EXPECT_TRUE(popup->validTouch());
        EXPECT_EQ(VipTestScene::TopAs<VipGainPopup>(), nullptr);
        EXPECT_EQ(OwnedCopies(), 0);
        EXPECT_EQ(VipTestScene::wallet().Diamond(), diamonds);
        EXPECT_EQ(VipTestScene::vips().FreeNormalCount(), 0);
        EXPECT_TRUE(VipTestScene::vips().ValidFreeRareGacha());
        EXPECT_TRUE(s.prompts.empty());
    }
}

TEST(VipRandomInvitePopup, TheFreeRareIsTakenOnceADayThenTheRareSingleCostsDiamonds) {
    VipTestScene s;
    // Adds the price of one rare single. The last tap expects the shop prompt, so what is left
    // after one purchase must be below that price.
    VipTestScene::wallet().AddDiamond(ConfigTable::VipInviteRarePrice_1());
    const int64_t diamonds = VipTestScene::wallet().Diamond();
    VipRandomInvitePopup* popup = OpenInvite(s);
    popup->onClickRareSingle();
    VipGainPopup* result = AwaitResult(s);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(VipTestScene::wallet().Diamond(), diamonds);
    EXPECT_FALSE(VipTestScene::Shows(popup->m_rareSingleButtonAdObject.get()));
    EXPECT_TRUE(VipTestScene::Shows(popup->m_rareSingleButtonDiaObject.get()));
    result->HideUI();
    // The first result has to leave the stack, or the next AwaitResult would return it instead of
    // the new one.
    s.RunFor(1);

    popup->onClickRareSingle();
    ASSERT_NE(AwaitResult(s), nullptr);
    EXPECT_EQ(VipTestScene::wallet().Diamond(), diamonds - ConfigTable::VipInviteRarePrice_1());
    VipTestScene::TopAs<VipGainPopup>()->HideUI();
    s.RunFor(1);

    popup->onClickRareSingle();
    EXPECT_EQ(s.prompts, (std::vector<WealthType>{WealthType::Diamond}));
    EXPECT_TRUE(popup->validTouch());
}

TEST(VipRandomInvitePopup, AfterTwentyFreeNormalsTheButtonIsOffUntilTheNextDay) {
    VipTestScene s;
    // Uses up the day's free invitations before the popup opens, so its very first drawing already
    // has to show the button off.
    for (int i = 0; i < VipManager::MAX_FREE_NORMAL_GACHA_COUNT; ++i)
        ASSERT_TRUE(VipTestScene::vips().UseFreeNormalGacha());
    VipRandomInvitePopup* popup = OpenInvite(s);
    EXPECT_FALSE(popup->m_normalButton_1->Enabled());
    EXPECT_EQ(VipTestScene::Text(popup->m_normalSingleCountLabel), "Free invitations today: 20/20");
    // Calls the handler directly, past the disabled button, so the handler itself must refuse once
    // the count is used up.
    popup->onClickNormalSingle();
    EXPECT_TRUE(popup->validTouch());
    s.RunFor(2);
    EXPECT_EQ(OwnedCopies(), 0);

    // From noon this lands at noon of the next day. The explicit refresh then redraws the button
    // and the count.
    s.app().clock().Advance(platform::TimeSpan::FromHours(24));
    popup->refreshNormalButton();
    EXPECT_TRUE(popup->m_normalButton_1->Enabled());
    EXPECT_EQ(VipTestScene::Text(popup->m_normalSingleCountLabel), "Free invitations today: 0/20");
}

TEST(VipRandomInvitePopup, AResultRedrawsTheCollectionThatOpenedTheInvitation) {
    VipTestScene s;
    auto* collection = VipTestScene::OpenAs<VipPopup>(PopupType::VipPopup);
    s.Step();
    // The invitation is opened through the collection's own button and not by OpenInvite, since
    // the link back to the collection is what is tested.
    collection->onClickRandomInvite();
    auto* popup = VipTestScene::TopAs<VipRandomInvitePopup>();
    ASSERT_NE(popup, nullptr);
    s.Step();
    popup->onClickNormalSingle();
    VipGainPopup* result = AwaitResult(s);
    ASSERT_NE(result, nullptr);
    const int won = result->vips()[0]->ID();
    for (const auto& cell : collection->m_cells) {
        // Cells may hold no guest, hence the null check before the id is compared. The
        // expectations apply to the cell of the guest just won.
        if (!cell->m_vip || cell->m_vip->ID() != won) continue;
        EXPECT_FALSE(VipTestScene::Shows(cell->m_emptyObject.get()));
        EXPECT_TRUE(cell->m_upgradeButton->Enabled());
    }
}
