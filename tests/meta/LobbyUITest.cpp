/*
 * Checks which town the lobby ring opens on and that asking for it repairs a save with no owned
 * town.
 */
#include "meta/LobbyUI.h"

#include <gtest/gtest.h>

#include "SelectTownTestScene.h"
#include "progression/Town.h"
#include "progression/TownManager.h"

using namespace Tollbrook;
using Tollbrook::testing::SelectTownTestScene;

TEST(LobbyUI, TheRingOpensOnTheHighestOwnedTown) {
    SelectTownTestScene s;
    TownManager::Instance()->Get(3)->isPurchase(true);
    // Town IDs start at 1 and the ring's index at 0, so town 3 gives 2.
    EXPECT_EQ(LobbyUI::FirstTownIndex(), 2);
}

TEST(LobbyUI, ASaveWithoutAnOwnedTownOwnsTheDefaultTownAgainAndOpensOnIt) {
    SelectTownTestScene s;
    TownManager* towns = TownManager::Instance();
    towns->Get(1)->isPurchase(false);
    towns->SaveDatas();
    towns->LoadDatas();
    ASSERT_EQ(towns->GetHighTownID(), 0);

    // This call gives town 1 back, as the assertion above still found no owned town.
    EXPECT_EQ(LobbyUI::FirstTownIndex(), 0);
    EXPECT_TRUE(towns->Get(1)->isPurchase());
    // Only the default town, and for good: the entry says so on the next load.
    EXPECT_FALSE(towns->Get(2)->isPurchase());
    towns->LoadDatas();
    EXPECT_TRUE(towns->Get(1)->isPurchase());
}
