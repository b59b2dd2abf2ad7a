/*
 * Plays the game headlessly from its first scene and checks the route of scenes, the saved flags
 * and a town purchase. Each test drives a host built by Start, whose tick steps the fixture's test
 * application. That application holds the settings and the recorded analytics, so both outlive a
 * host, while the game's process-wide state is reset before each host is built and again after
 * each test.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Config.h"
#include "meta/IntroUI.h"
#include "meta/LobbyUI.h"
#include "meta/SelectTownObject.h"
#include "meta/SelectTownUI.h"
#include "platform/core/SceneManager.h"
#include "platform/core/World.h"
#include "platform/net/RecordingAnalyticsService.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UISprite.h"
#include "player/HeadlessHost.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "progression/Wealth.h"
#include "progression/tables/TownData.h"
#include "services/PopupUI.h"

namespace Tollbrook::Player {
namespace {

using Scenes = std::vector<std::string>;

std::string ContentRoot() {
    const char* root = std::getenv("KW_CONTENT_ROOT");
    // getenv returns null when the variable is unset, and a std::string must not be built from a
    // null pointer.
    return root ? root : "";
}

// A host that starts where a player starts, on the test application's in-memory settings; a second host on
// the same application is the next start of the game on the same data.
struct Start {
    explicit Start(platform::TestApplication& t) {
        // Clears what an earlier host in the same test left in process-wide state, so the new host
        // can know the past only through the application's settings.
        HeadlessHost::ResetProcessState();
        HostOptions options;
        options.fromFirstScene = true;
        // The tick holds the application by reference, so the application must outlive the host;
        // the fixture's member outlives a Start local to the test body.
        options.tick = [&t] { t.Step(); };
        host = std::make_unique<HeadlessHost>(t.app(), std::move(options));
    }
    std::unique_ptr<HeadlessHost> host;
};

struct FirstScene : ::testing::Test {
    platform::TestApplication t{platform::TestOptions{ContentRoot(), 5}};
    void TearDown() override { HeadlessHost::ResetProcessState(); }
};

TEST_F(FirstScene, ANewInstallationGoesFromTheLogoThroughTheIntroToAShiftAndBackToTheLobby) {
    Start first(t);
    first.host->PlayDay();
    EXPECT_EQ(first.host->screens().scenes(), (Scenes{"Splash", "Intro", "Title", "Main", "Game"}));
    EXPECT_EQ(t.settings().GetInt(Config::SAVE_INTRO_VIEW_KEY, 0), 1);
    EXPECT_EQ(t.settings().GetInt(Config::SAVE_ANALYTICS_TITLE, 0), 1);
    EXPECT_EQ(t.analytics().Count(IntroUI::kAnalyticsEvent), 1u);

    // The first result leads back to the lobby, whose start button enters the next day.
    first.host->PlayDay();
    // The list grows over the host's whole life: the five scenes of the first day stay, and the
    // second day appends Main and Game.
    EXPECT_EQ(first.host->screens().scenes(),
              (Scenes{"Splash", "Intro", "Title", "Main", "Game", "Main", "Game"}));
    EXPECT_EQ(first.host->screens().shiftsStarted(), 2);
    EXPECT_EQ(first.host->days().size(), 2u);
    EXPECT_EQ(first.host->days()[1].businessDays, first.host->days()[0].businessDays + 1);
}

TEST_F(FirstScene, TheNextStartSkipsTheIntroAndSendsTheEventNoMore) {
    {
        // The inner block destroys this host before the second Start resets the process state.
        Start first(t);
        first.host->PlayDay();
    }
    Start second(t);
    second.host->PlayDay();
    EXPECT_EQ(second.host->screens().scenes(), (Scenes{"Splash", "Title", "Main", "Game"}));
    // The count covers both starts: one event from the first and none from the second.
    EXPECT_EQ(t.analytics().Count(IntroUI::kAnalyticsEvent), 1u);
}

TEST_F(FirstScene, ATownWhoseDaysAreMetIsBoughtFromTheLobbyInEveryCurrencyOfItsPrice) {
    Start start(t);
    HeadlessHost& host = *start.host;
    const auto lobbyUp = [] {
        const LobbyUI* lobby = platform::World::current().FindFirstActive<LobbyUI>();
        return lobby && lobby->selectTown();
    };
    ASSERT_TRUE(host.RunUntil(lobbyUp, 300));
    // The second town's lock met, and a wallet that covers its price with something to spare.
    const std::shared_ptr<Town> town = TownManager::Instance()->Get(2);
    ASSERT_TRUE(town && town->TownData());
    const TownData& row = *town->TownData();
    TownManager::Instance()->Get(row.LockTownID())->BusinessDays(row.LockTownProgressDay());
    Wealth& wallet = *Wealth::Instance();
    wallet.AddGold(100000);
    wallet.AddDiamond(1000);
    wallet.AddStarGem(1000);
    // Read after the top-up and before the host runs on, so the later differences are the price
    // alone.
    const int64_t gold = wallet.Gold(), diamond = wallet.Diamond(), starGem = wallet.StarGem();
    // Indexed by WealthType. A currency listed twice adds up: gold prices of 500 and 200 would owe
    // 700. One not listed owes 0, so its balance must stay unchanged.
    int64_t owed[3] = {0, 0, 0};
    for (size_t i = 0; i < row.PriceTypes().size() && i < row.Prices().size(); ++i)
        owed[static_cast<int>(row.PriceTypes()[i])] += row.Prices()[i];

    // Waits for the purchase and an open popup together, since the checks below need the purchase
    // to be complete.
    ASSERT_TRUE(host.RunUntil([&] { return town->isPurchase() && !PopupUI::popupStack().empty(); }, 60));
    EXPECT_EQ(host.screens().townsBought(), 1);
    EXPECT_EQ(wallet.Gold(), gold - owed[static_cast<int>(WealthType::Gold)]);
    EXPECT_EQ(wallet.Diamond(), diamond - owed[static_cast<int>(WealthType::Diamond)]);
    EXPECT_EQ(wallet.StarGem(), starGem - owed[static_cast<int>(WealthType::StarGem)]);
    // The ring shows the bought town centred and unlocked.
    LobbyUI* lobby = platform::World::current().FindFirstActive<LobbyUI>();
    ASSERT_NE(lobby, nullptr);
    ASSERT_TRUE(lobby->m_selectTownUI);
    EXPECT_EQ(lobby->m_selectTownUI->centerID(), row.id());
    SelectTownObject* item = lobby->m_selectTownUI->GetSelectTownObject(row.id());
    ASSERT_TRUE(item && item->m_townSprite);
    EXPECT_EQ(item->m_townSprite->spriteName(), row.TownFileName());
}

}  // namespace
}  // namespace Tollbrook::Player
