/*
 * Plays the lobby's guest invitations and guest level-ups in a headless game. Most tests bring the
 * host to a quiet lobby, open a popup through its button and tap on from there, comparing wallet,
 * guests and popup state before and after. Two others let the scripted player run whole days and
 * read what it did from the logged lines. Wallet, guests and towns are process-wide singletons
 * shared with the running game, so a test can prepare them directly before the tap or the errand
 * that reads them.
 */
#include <gtest/gtest.h>

#include "LobbyGame.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Config.h"
#include "meta/LobbyUI.h"
#include "meta/VipCell.h"
#include "meta/VipGainPopup.h"
#include "meta/VipPopup.h"
#include "meta/VipRandomInvitePopup.h"
#include "meta/VipUpgradePopup.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/anim/SkeletonData.h"
#include "platform/core/World.h"
#include "platform/net/LocalRewardedVideoService.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIEventSystem.h"
#include "player/HeadlessHost.h"
#include "player/UpgradeErrand.h"
#include "player/VipInviteErrand.h"
#include "player/VipLevelUpErrand.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "progression/Vip.h"
#include "progression/VipManager.h"
#include "progression/Wealth.h"
#include "services/ConfigTable.h"
#include "services/PopupUI.h"

namespace Tollbrook::Player {
namespace {

// Once the lobby stands still the test taps itself.
struct VipGame : ::testing::Test, LobbyGame {
    VipGame() : LobbyGame(5) {}
    void SetUp() override { Start(); }

    // ASSERT_TRUE works only in a function returning void, so a lobby that does not go quiet is
    // recorded as a failure and the root is returned all the same.
    platform::Transform& ReachQuietLobby() {
        EXPECT_TRUE(RunToQuietLobby());
        return LobbyRoot();
    }
    // Taps `name` in the top popup once it has shown.
    template <class P>
    P* Open(platform::Transform& root, std::string_view button) {
        // The button is searched for under `root`, which need not be a popup: the lobby itself is
        // passed too. The popup gets 0.6 s of game time before the lookup, which gives null when
        // the top popup is not a P, so callers assert on the result before using it.
        t.TapNamed(root, button);
        t.RunFor(0.6);
        return TopPopupAs<P>();
    }
};

TEST_F(VipGame, ATenInvitationRevealsTenGuestsOneByOneThenTheGridChargedOnce) {
    platform::Transform& lobby = ReachQuietLobby();
    Wealth& wallet = *Wealth::Instance();
    wallet.AddGold(100000);
    // Read after the gift, so the later sums hold whatever gold the new player started with.
    const int64_t gold = wallet.Gold();
    const int price = ConfigTable::VipInviteNormalPrice_10();

    auto* invite = Open<VipRandomInvitePopup>(lobby, "GachaButton");
    ASSERT_NE(invite, nullptr);
    t.TapNamed(*invite->sceneObject()->transform(), "NormalMulti");
    // Checked straight after the tap and again once all ten guests are revealed, so a second
    // charge during the reveal would show.
    EXPECT_EQ(wallet.Gold(), gold - price);
    ASSERT_TRUE(t.RunUntil([] { return TopPopupAs<VipGainPopup>() != nullptr; }, 300));
    t.RunFor(0.6);
    VipGainPopup* result = TopPopupAs<VipGainPopup>();
    ASSERT_EQ(result->vips().size(), 10u);
    platform::Transform& box = *result->sceneObject()->transform();
    // The pivot counts the guests shown so far and starts at 1. Nine taps on Next walk it from 1
    // to 10; the tenth, made at pivot 10, brings up the grid and the OK button.
    for (int shown = 1; shown <= 10; ++shown) {
        EXPECT_EQ(result->pivot(), shown);
        EXPECT_TRUE(Shows(result->m_singleCell->sceneObject()));
        EXPECT_FALSE(Shows(result->m_multiObject.get()));
        EXPECT_FALSE(Shows(result->m_okButtonObject.get()));
        t.TapNamed(box, "Next");
    }
    EXPECT_TRUE(Shows(result->m_multiObject.get()));
    EXPECT_TRUE(Shows(result->m_okButtonObject.get()));
    for (const std::shared_ptr<Vip>& vip : result->vips()) EXPECT_TRUE(vip->isPurchase());
    // Exp counts copies, so the sum is 10 even when one guest is drawn twice: eight guests with
    // one copy and one with two still make 10.
    int copies = 0;
    for (const auto& entry : VipManager::Instance()->Dict()) copies += entry.second->Exp();
    EXPECT_EQ(copies, 10);
    EXPECT_EQ(wallet.Gold(), gold - price);
    EXPECT_EQ(t.settings().GetString(Config::SAVE_GOLD_KEY), std::to_string(gold - price));

    // The ids are copied while the result popup is open. After OK and the reload the guests are
    // looked up afresh by id.
    std::vector<int> won;
    for (const std::shared_ptr<Vip>& vip : result->vips()) won.push_back(vip->ID());
    t.TapNamed(box, "OK");
    t.RunFor(1.0);
    EXPECT_EQ(TopPopup(), invite);
    // Both the wallet and the guests were written: a new start reads them back.
    VipManager::Instance()->LoadDatas();
    for (int id : won) EXPECT_TRUE(VipManager::Instance()->Get(id)->isPurchase()) << id;
}

TEST_F(VipGame, AShortPaymentOpensTheShopPromptAndGrantsNothing) {
    platform::Transform& lobby = ReachQuietLobby();
    Wealth& wallet = *Wealth::Instance();
    // Spending the whole balance leaves 0 gold, so the price cannot be met.
    ASSERT_TRUE(wallet.UseGold(wallet.Gold()));
    auto* invite = Open<VipRandomInvitePopup>(lobby, "GachaButton");
    ASSERT_NE(invite, nullptr);
    t.TapNamed(*invite->sceneObject()->transform(), "NormalMulti");
    PopupUI* prompt = TopPopup();
    ASSERT_NE(prompt, nullptr);
    EXPECT_NE(prompt, invite);
    // Either shop popup counts as the prompt; the test does not depend on which of them is chosen.
    const PopupType kind = prompt->popupType();
    EXPECT_TRUE(kind == PopupType::ShopInducePopup || kind == PopupType::ShopDetailPopupJewel)
        << EnumName(kind);
    for (const auto& entry : VipManager::Instance()->Dict()) EXPECT_FALSE(entry.second->isPurchase());
    EXPECT_EQ(VipManager::Instance()->NormalMultiGachaCount(), 0);
    // The refused payment must leave the invitation popup open to touch, or the player could not
    // try again after a visit to the shop.
    EXPECT_TRUE(invite->validTouch());
}

TEST_F(VipGame, ALevelUpTakenByTapsRaisesTheGuestsRates) {
    platform::Transform& lobby = ReachQuietLobby();
    // Guest 1 needs trunc(2 x 1.0) = 2 copies for level 1, paid in gold.
    const std::shared_ptr<Vip> guest = VipManager::Instance()->Get(1);
    ASSERT_NE(guest, nullptr);
    // This supplies the two copies: ValidEnchantExp holds afterwards, and Exp is back at 0 once
    // the level is taken.
    VipManager::Instance()->AddVip({1, 1});
    VipManager::Instance()->SaveDatas();
    ASSERT_TRUE(guest->ValidEnchantExp());
    const EnchantStandardData* next = guest->NextEnchantStandardData();
    ASSERT_TRUE(next && next->VipEnchantWealthType() == WealthType::Gold);
    Wealth& wallet = *Wealth::Instance();
    wallet.AddGold(next->VipEnchantPrice());
    const int64_t gold = wallet.Gold();
    const float tip = guest->CurrentTip(), appear = guest->CurrentAppear(),
                drop = guest->CurrentDropGemRate();

    auto* collection = Open<VipPopup>(lobby, "VipButton");
    ASSERT_NE(collection, nullptr);
    // Cards are matched by the guest object itself, so the card tapped belongs to the guest whose
    // rates were noted above.
    VipCell* card = nullptr;
    for (const auto& cell : collection->m_cells)
        if (cell->m_vip == guest) card = cell.get();
    ASSERT_NE(card, nullptr);
    auto* upgrade = Open<VipUpgradePopup>(*card->sceneObject()->transform(), "UpgradeButton");
    ASSERT_NE(upgrade, nullptr);
    // The card and this popup both hold a button named UpgradeButton; the root passed to the tap
    // decides which one is pressed.
    t.TapNamed(*upgrade->sceneObject()->transform(), "UpgradeButton");

    EXPECT_EQ(guest->Enchant(), 1);
    EXPECT_EQ(guest->Exp(), 0);
    EXPECT_EQ(wallet.Gold(), gold - next->VipEnchantPrice());
    EXPECT_GT(guest->CurrentTip(), tip);
    EXPECT_GT(guest->CurrentAppear(), appear);
    EXPECT_GT(guest->CurrentDropGemRate(), drop);
    // The card beneath the popup must follow the new level without being reopened.
    EXPECT_EQ(card->m_vipInfoUI->m_vipLevelUI->m_levelLabel->text(), "LV. 1");
    EXPECT_FALSE(upgrade->m_upgradeButton->Enabled());
}

TEST_F(VipGame, BetweenDaysThePlayerTakesTheFreeInvitationsAndTheGuestsJoin) {
    // SetUp has already called Start, so it is called a second time after the flag is set.
    realClock = true;
    Start();
    ReachQuietLobby();
    const int64_t diamonds = Wealth::Instance()->Diamond();
    host->PlayDay();
    host->PlayDay();
    const auto invited = [this](std::string_view kind) {
        return std::count_if(lines.begin(), lines.end(), [kind](const std::string& line) {
            // rfind with position 0 matches at the start of the line only, so this is a prefix
            // test.
            return line.rfind("lobby: " + std::string(kind) + " invitation: ", 0) == 0;
        });
    };
    // The test host keeps one calendar day: the free rare is taken on the first visit only, a few free
    // normals on every visit, and nothing is paid for.
    const auto visits = std::count(lines.begin(), lines.end(), std::string("scene: Main"));
    EXPECT_EQ(visits, 2);
    EXPECT_EQ(invited("free rare"), 1);
    EXPECT_EQ(invited("free normal"), visits * VipInviteErrand::kNormalPerVisit);
    int copies = 0;
    for (const auto& entry : VipManager::Instance()->Dict()) copies += entry.second->Exp();
    EXPECT_EQ(copies, 1 + visits * VipInviteErrand::kNormalPerVisit);
    // At least, not equal: diamonds gained in play are allowed, a net loss is not.
    EXPECT_GE(Wealth::Instance()->Diamond(), diamonds);
}

TEST_F(VipGame, TheLevelUpErrandKeepsTheGoldTheNextTownNeeds) {
    platform::Transform& lobby = ReachQuietLobby();
    const std::shared_ptr<Vip> guest = VipManager::Instance()->Get(1);
    ASSERT_NE(guest, nullptr);
    VipManager::Instance()->AddVip({1, 1});
    const EnchantStandardData* next = guest->NextEnchantStandardData();
    ASSERT_TRUE(next && next->VipEnchantWealthType() == WealthType::Gold);
    // The second town opens after the next business day: the player saves for it.
    const TownData* second = TownManager::Instance()->Get(2)->TownData();
    ASSERT_NE(second, nullptr);
    TownManager::Instance()->Get(second->LockTownID())->BusinessDays(second->LockTownProgressDay() - 1);
    const int64_t reserve = UpgradeErrand::Reserve();
    ASSERT_GT(reserve, 0);
    Wealth& wallet = *Wealth::Instance();

    auto* collection = Open<VipPopup>(lobby, "VipButton");
    ASSERT_NE(collection, nullptr);
    // One gold short of reserve plus price must give no pick, and the exact sum must give the
    // card. With a reserve of 8000 and a price of 500, say, 8499 is refused and 8500 accepted.
    wallet.Gold(reserve + next->VipEnchantPrice() - 1);
    EXPECT_EQ(VipLevelUpErrand::Pick(*collection), nullptr);
    wallet.Gold(reserve + next->VipEnchantPrice());
    VipCell* card = VipLevelUpErrand::Pick(*collection);
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->m_vip, guest);
    // A guest without the experience is never picked, whatever the wallet holds.
    wallet.Gold(100000000);
    // The copies added above were not saved in this test, so loading drops them again. The popup
    // is then closed and reopened to work from the reloaded guests.
    VipManager::Instance()->LoadDatas();
    collection->HideUI();
    t.RunFor(1.0);
    collection = Open<VipPopup>(lobby, "VipButton");
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(VipLevelUpErrand::Pick(*collection), nullptr);
}

TEST_F(VipGame, BothChestsOfTheInvitationPopupRaiseAnEventWhileOpening) {
    platform::Transform& lobby = ReachQuietLobby();
    auto* invite = Open<VipRandomInvitePopup>(lobby, "GachaButton");
    ASSERT_NE(invite, nullptr);
    for (const platform::SkeletonAnimation* chest :
         {invite->m_normalSkeleton.get(), invite->m_rareSkeleton.get()}) {
        ASSERT_TRUE(chest && chest->valid());
        const platform::AnimationInfo* open =
            chest->skeletonData()->FindAnimation(VipRandomInvitePopup::kOpenAnimation);
        ASSERT_NE(open, nullptr) << chest->skeletonDataAsset();
        // The chest's event leads to the result; an animation without one would leave every
        // opening to the time-out.
        ASSERT_FALSE(open->events.empty()) << chest->skeletonDataAsset();
        // Early enough that the result opens well before the time-out stands in for it.
        EXPECT_LT(open->events.front().time, VipRandomInvitePopup::kChestEventTimeout);
        EXPECT_NE(chest->skeletonData()->FindAnimation(VipRandomInvitePopup::kIdleAnimation), nullptr);
    }
}

TEST_F(VipGame, AFreeRareVideoNotEarnedIsNotTriedAgainInTheSameVisit) {
    // Scripted before the day starts, so the outcome is waiting when the player asks for the free
    // rare's video.
    t.video().Script(platform::VideoOutcome::ClosedWithoutReward);
    host->PlayDay();
    const auto invited = [this](std::string_view kind) {
        return std::count_if(lines.begin(), lines.end(), [kind](const std::string& line) {
            return line.rfind("lobby: " + std::string(kind) + " invitation: ", 0) == 0;
        });
    };
    EXPECT_EQ(invited("free rare"), 0);
    EXPECT_EQ(invited("free normal"), VipInviteErrand::kNormalPerVisit);
    // The free rare is still on offer, so its absence from the log comes from the player not
    // repeating it, while the free normals went ahead as usual.
    EXPECT_TRUE(VipManager::Instance()->ValidFreeRareGacha());
}

}  // namespace
}  // namespace Tollbrook::Player
