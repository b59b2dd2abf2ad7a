/*
 * Checks two ways of making progress in a town: claiming a quest that a played day completed, and
 * buying a town upgrade in the lobby. The quest test plays a day first, then lets the host's
 * scripted player return to the lobby and make the claim while the test watches the state change.
 * The upgrade test goes straight to a quiet lobby and taps the buttons itself. Both compare the
 * wallet with the balance written to the settings.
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
#include "meta/SelectTownInfoUI.h"
#include "meta/TownQuestPopup.h"
#include "meta/TownUpgradePopup.h"
#include "platform/core/World.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIEventSystem.h"
#include "player/HeadlessHost.h"
#include "progression/EnchantManager.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "progression/TownQuestManager.h"
#include "progression/TownRecordManager.h"
#include "progression/Wealth.h"
#include "progression/tables/TownData.h"
#include "progression/tables/TownQuestData.h"
#include "services/PopupUI.h"

namespace Tollbrook::Player {
namespace {

struct TownQuestGame : ::testing::Test, LobbyGame {
    TownQuestGame() : LobbyGame(5) {}
    void SetUp() override { Start(); }
    // Kept out of SetUp because the quest test plays its day before it looks at the lobby. A
    // failed ASSERT leaves only this method, so the upgrade test checks the lobby pointer again.
    void ReachQuietLobby() { ASSERT_TRUE(RunToQuietLobby()); }
};

TEST_F(TownQuestGame, AQuestTheShiftCompletesIsClaimedByTapsInTheLobbyOnce) {
    host->PlayDay();
    // Maple Green's first quest asks for its first business day.
    // Every lobby start reloads the quests, so each look asks the manager afresh.
    const auto status = [] {
        // A quest that cannot be found reads as None, so the waits below go on stepping instead of
        // using a null pointer.
        const std::shared_ptr<TownQuest> q = TownQuestManager::Instance()->Get(1, 0);
        return q ? q->TownQuestStatus() : TownQuestStatus::None;
    };
    const TownQuestData* row = TownQuestManager::Instance()->Get(1, 0)->TownQuestData();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(status(), TownQuestStatus::Reward);
    // The amount comes from RewardGold, but the claim pays it in diamonds, as the balance check
    // below shows.
    const int reward = row->RewardGold();

    // The result's lobby button leads back to the lobby, where the panel's badge calls for the claim.
    host->player().TapMain();
    // No tap is made for this popup here; it opens while the host steps.
    ASSERT_TRUE(host->RunUntil([] { return dynamic_cast<TownQuestPopup*>(TopPopup()) != nullptr; }, 120));
    LobbyUI* lobby = Lobby();
    ASSERT_TRUE(lobby && lobby->m_selectTownInfoUI && lobby->m_selectTownInfoUI->m_badgeObject);
    EXPECT_TRUE(lobby->m_selectTownInfoUI->m_badgeObject->activeSelf());
    // Read while the claim is still open, so the difference afterwards is the reward alone.
    const int64_t before = Wealth::Instance()->Diamond();

    // The run stops as soon as the status changes, while this lobby is still there for its badge
    // to be read.
    ASSERT_TRUE(host->RunUntil([&] { return status() == TownQuestStatus::Complete; }, 30));
    EXPECT_EQ(Wealth::Instance()->Diamond(), before + reward);
    EXPECT_FALSE(lobby->m_selectTownInfoUI->m_badgeObject->activeSelf());
    // The settings hold the claim and the new balance.
    EXPECT_EQ(t.settings().GetString(Config::SAVE_CASH_KEY), std::to_string(before + reward));
    // The diamond balance is stored under the cash key, and the quest's state as text that
    // contains the status name.
    EXPECT_NE(t.settings().GetString(Config::SAVE_QUEST_MANAGER_KEY).find("Complete"), std::string::npos);

    // The popup is closed and the next day starts; the reward is not taken again.
    ASSERT_TRUE(host->RunUntil([] { return !Lobby(); }, 60));
    // Count compares whole log lines, so exactly one claim of this quest for this amount was
    // logged, from the start of the game until the lobby was left.
    EXPECT_EQ(
        Count("lobby: claimed town quest " + row->name() + " for " + std::to_string(reward) + " diamonds"),
        1);
    EXPECT_EQ(status(), TownQuestStatus::Complete);
}

TEST_F(TownQuestGame, AnUpgradeBoughtByTapsCountsTowardsTheTownAndAShortOneOpensTheShopPrompt) {
    ReachQuietLobby();
    LobbyUI* lobby = Lobby();
    ASSERT_NE(lobby, nullptr);
    platform::Transform& root = *lobby->sceneObject()->transform()->root();
    const TownData* row = TownManager::Instance()->Get(1)->TownData();
    // The first upgrade of town 1 is the one bought, and it must still have a next level with a
    // price.
    ASSERT_TRUE(row && !row->EnchantIDs().empty());
    const std::shared_ptr<EnchantEntity> garland = EnchantManager::Instance()->Get(row->EnchantIDs()[0]);
    ASSERT_TRUE(garland && garland->CurrentEnchantPrices() && !garland->CurrentEnchantPrices()->empty());
    const int price = garland->CurrentEnchantPrices()->front();
    const int level = garland->Enchant();
    Wealth& wallet = *Wealth::Instance();
    // The price is added to whatever the wallet holds, and the balance is read after that. With
    // 500 in hand and a price of 100, gold is 600 here and must be 500 after the purchase.
    wallet.AddGold(price);
    const int64_t gold = wallet.Gold();

    t.TapNamed(root, "TownUpgradeButton");
    auto* popup = dynamic_cast<TownUpgradePopup*>(TopPopup());
    ASSERT_NE(popup, nullptr);
    t.RunFor(1.0);
    // The popup has one cell for each upgrade in the town's row, the garland's being the first.
    ASSERT_EQ(popup->m_cells.size(), row->EnchantIDs().size());
    EXPECT_EQ(popup->m_cells[0]->m_valueLabel->text(), "Garland");
    t.TapNamed(*popup->sceneObject()->transform(), "UpgradeButton");
    EXPECT_EQ(garland->Enchant(), level + 1);
    EXPECT_EQ(wallet.Gold(), gold - price);
    // The town's own record counts the purchase, starting from none in this new game.
    EXPECT_EQ(TownRecordManager::Instance()->Get(1)->Get(AchievementType::TownUpgrade), 1);
    EXPECT_EQ(t.settings().GetString(Config::SAVE_GOLD_KEY), std::to_string(gold - price));

    // The next level costs more than is left: the shop prompt opens over the popup and nothing changes.
    ASSERT_TRUE(wallet.UseGold(wallet.Gold()));
    // The wallet is emptied completely, so the next level cannot be paid for whatever it costs.
    ASSERT_EQ(wallet.Gold(), 0);
    t.TapNamed(*popup->sceneObject()->transform(), "UpgradeButton");
    // The level and the record keep their values from the first purchase, so the refused tap
    // counted for nothing.
    EXPECT_EQ(garland->Enchant(), level + 1);
    EXPECT_EQ(TownRecordManager::Instance()->Get(1)->Get(AchievementType::TownUpgrade), 1);
    PopupUI* prompt = TopPopup();
    ASSERT_NE(prompt, nullptr);
    EXPECT_NE(prompt, popup);
    const PopupType kind = prompt->popupType();
    // Any of these three shop popups will do as the prompt; on failure the name of the one that
    // opened is printed.
    EXPECT_TRUE(kind == PopupType::ShopInducePopup || kind == PopupType::ShopDetailPopup ||
                kind == PopupType::ShopDetailPopupJewel)
        << EnumName(kind);
}

}  // namespace
}  // namespace Tollbrook::Player
