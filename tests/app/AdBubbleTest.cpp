/*
 * Plays the lobby and checks its video offer bubble, its collection book and the lobby player that
 * takes offers by itself. The first two tests share a fixture that starts from a settled lobby and
 * then taps; the last runs its own game and judges it by log lines and purchase counters. Shop
 * rows, counters and popups are reached through static accessors, so the helpers depend on a game
 * that has been started. The bubble's current row must be read before each tap, because taking an
 * offer moves the bubble on.
 */
#include <gtest/gtest.h>

#include "LobbyGame.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/Config.h"
#include "meta/CollectCells.h"
#include "meta/CollectLayers.h"
#include "meta/CollectPopup.h"
#include "meta/LobbyRandomAdUI.h"
#include "meta/RewardPopup.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"
#include "player/AdBubbleErrand.h"
#include "progression/ShopStorageManager.h"
#include "progression/VipManager.h"
#include "progression/tables/GuestTable.h"
#include "progression/tables/ShopTable.h"
#include "progression/tables/VipTable.h"
#include "services/ConfigTable.h"
#include "services/PopupUI.h"

namespace Tollbrook::Player {
namespace {

// Shop ids in the order the bubble is expected to offer them; the order matters to the first test,
// not just the set.
constexpr int kRows[] = {13, 14, 15};

// Purchases counted so far for a shop row; a row without a counter reads as 0, so the value can be
// compared before and after a first purchase.
int Bought(int id) {
    const auto counter = ShopStorageManager::Instance()->Get(ShopTable::GetData(id));
    return counter ? counter->count() : 0;
}

// A returning player's game up to a quiet lobby, where the test taps as a player would.
struct AdBubble : ::testing::Test, LobbyGame {
    AdBubble() : LobbyGame(7) {}
    void SetUp() override {
        // Written before Start so that the game already finds the flag when it comes up.
        t.settings().SetInt(Config::SAVE_INTRO_VIEW_KEY, 1);
        Start();
        // A fatal failure here makes the test framework skip the test body, so the tests can rely
        // on a lobby being present.
        ASSERT_TRUE(RunToQuietLobby());
        t.RunFor(1.0);
    }
    // Dereferences the lobby, so call it only while the lobby is up.
    static LobbyRandomAdUI* Bubble() { return AdBubbleErrand::BubbleOf(*Lobby()); }
};

TEST_F(AdBubble, TheBubbleGoesRoundItsThreeRowsThroughTapsUntilEveryLimitIsUsedUp) {
    LobbyRandomAdUI* bubble = Bubble();
    ASSERT_NE(bubble, nullptr);
    int limit = 0;
    for (int id : kRows) {
        ASSERT_NE(ShopTable::GetData(id), nullptr) << id;
        limit = ShopTable::GetData(id)->PurchaseLimitValue();
        // The rows share one limit in the sample, so each round offers all three.
        ASSERT_EQ(ShopTable::GetData(id)->PurchaseLimitValue(),
                  ShopTable::GetData(kRows[0])->PurchaseLimitValue());
    }
    // With a limit of 0 the loop below would not run at all and the offers would go untested.
    ASSERT_GT(limit, 0);

    std::vector<int> offered;
    for (int taken = 0; taken < 3 * limit; ++taken) {
        SCOPED_TRACE(taken);
        ASSERT_TRUE(Shows(bubble->m_contentObject.get()));
        ASSERT_NE(bubble->m_selectShopData, nullptr);
        // Kept as a plain id because the selection has moved to another row, or become null, once
        // this offer is taken.
        const int id = bubble->m_selectShopData->id();
        offered.push_back(id);
        const int before = Bought(id);
        t.TapNamed(*bubble->sceneObject()->transform(), "Bubble");
        // The reward popup marks the end of the offer; only then is the purchase expected to be
        // counted.
        ASSERT_TRUE(t.RunUntil([] { return dynamic_cast<RewardPopup*>(TopPopup()) != nullptr; }, 1200));
        EXPECT_EQ(Bought(id), before + 1);
        t.RunFor(1.0);
        t.TapNamed(*TopPopup()->sceneObject()->transform(), "OK");
        // The next round's tap needs the popup gone, so the closing is waited for rather than
        // assumed.
        ASSERT_TRUE(t.RunUntil([] { return TopPopup() == nullptr; }, 300));
    }
    // Round by round, not row by row: a limit of 2 gives 13, 14, 15, 13, 14, 15.
    std::vector<int> expected;
    for (int round = 0; round < limit; ++round)
        expected.insert(expected.end(), std::begin(kRows), std::end(kRows));
    EXPECT_EQ(offered, expected);
    for (int id : kRows) EXPECT_EQ(Bought(id), limit) << id;

    // Every limit used up: the bubble hides.
    EXPECT_FALSE(Shows(bubble->m_contentObject.get()));
    EXPECT_EQ(bubble->m_selectShopData, nullptr);
}

TEST_F(AdBubble, TheBookFromTheLobbyShowsAServedGuestAndAnOwnedVipGuestOnItsGuestPage) {
    // A VIP the player owns is a town's special guest in the book.
    const VipData* vip = VipTable::Datas().front().get();
    // Owned before the book is opened, so the guest page can already show the guest as special.
    VipManager::Instance()->AddVip({vip->id()});
    const GuestData* special = GuestTable::GetData(vip->GuestID());
    ASSERT_NE(special, nullptr);
    // Every shift serves the basic guests.
    ASSERT_TRUE(ConfigTable::BasicGuestIDs() && !ConfigTable::BasicGuestIDs()->empty());
    const GuestData* served = GuestTable::GetData(ConfigTable::BasicGuestIDs()->front());
    ASSERT_NE(served, nullptr);

    t.TapNamed(LobbyRoot(), "CollectButton");
    // The cast gives null both for an empty popup stack and for another kind of popup, so the next
    // check covers both.
    auto* book = dynamic_cast<CollectPopup*>(TopPopup());
    ASSERT_NE(book, nullptr);
    t.RunFor(1.0);
    ASSERT_NE(book->m_customerButtonObject, nullptr);
    EXPECT_TRUE(Shows(book->m_customerButtonObject.get()));
    t.TapNamed(*book->m_customerButtonObject->transform(), book->m_customerButtonObject->name());
    t.RunFor(0.5);

    std::vector<const CollectGuestCell*> shown;
    // A generic lambda cannot name itself, so it receives itself as an argument to recurse. It
    // visits the whole tree below the root depth first and keeps only guest cells that are on
    // show.
    const auto collect = [&shown](platform::Transform& root, const auto& self) -> void {
        for (platform::Transform* child : root.children()) {
            const auto* cell = child->sceneObject()->GetComponent<CollectGuestCell>();
            if (cell && Shows(cell->sceneObject())) shown.push_back(cell);
            self(*child, self);
        }
    };
    collect(*book->sceneObject()->transform(), collect);

    // Matches by the address of the table row, not by id or name; null means that no visible cell
    // carries this guest.
    const auto cellOf = [&shown](const GuestData* guest) -> const CollectGuestCell* {
        for (const CollectGuestCell* cell : shown)
            if (cell->m_data == guest) return cell;
        return nullptr;
    };
    for (const auto& [guest, isSpecial] : {std::pair{served, false}, std::pair{special, true}}) {
        SCOPED_TRACE(guest->name());
        const CollectGuestCell* cell = cellOf(guest);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->isSpecial, isSpecial);
        EXPECT_EQ(cell->m_nameLabel->text(), guest->name());
        EXPECT_EQ(cell->m_sprite->spriteName(), guest->CollectIconFileName());
    }

    // The special guest's cell opens its profile.
    t.TapNamed(*cellOf(special)->sceneObject()->transform()->parent(),
               cellOf(special)->sceneObject()->name());
    // The null check comes first because the stack may be empty in the frames before the profile
    // opens.
    ASSERT_TRUE(
        t.RunUntil([] { return TopPopup() && TopPopup()->popupType() == PopupType::GuestProfilePopup; }, 5));
}

TEST(AdBubbleErrandDay, TheLobbyPlayerTakesEveryOfferOnceItsScreensAreDone) {
    LobbyGame game(3);
    game.Start();
    // Counts log lines that begin with the prefix; rfind with position 0 matches only at the
    // start, so a mention further along a line does not count.
    const auto offers = [&game] {
        return static_cast<int>(std::count_if(
            game.lines.begin(), game.lines.end(),
            [](const std::string& line) { return line.rfind("lobby: video offer: ", 0) == 0; }));
    };
    int limits = 0;
    ASSERT_TRUE(game.host->RunUntil(
        [&] {
            // Summed once, on the first poll that finds the shop table filled; until then the sum
            // stays 0 and the condition stays false. Three rows with a limit of 2 make the run
            // wait for 6 offers.
            if (!limits && ShopTable::GetData(kRows[0]))
                for (int id : kRows) limits += ShopTable::GetData(id)->PurchaseLimitValue();
            return limits && offers() >= limits;
        },
        3000));
    // The wait ends at the total, so the rows are checked one by one: 3, 2 and 1 purchases would
    // also add up to 6.
    for (int id : kRows) EXPECT_EQ(Bought(id), ShopTable::GetData(id)->PurchaseLimitValue()) << id;
    EXPECT_TRUE(game.Logged("lobby: video offer: " + ShopTable::GetData(13)->name() + " +"));
    EXPECT_FALSE(game.Logged("video offer not earned"));
}

}  // namespace
}  // namespace Tollbrook::Player
