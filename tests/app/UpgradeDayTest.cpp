// The upgrade screen between two days, through the headless host from the first scene: the scripted player
// buys an upgrade by taps and the next shift uses it; a short payment opens the shop prompt and pays nothing.

#include <gtest/gtest.h>

#include "LobbyGame.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Config.h"
#include "meta/LobbyUI.h"
#include "meta/UpgradeCell.h"
#include "meta/UpgradePopup.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"
#include "player/HeadlessHost.h"
#include "player/ScreenQueries.h"
#include "player/UpgradeErrand.h"
#include "progression/EnchantManager.h"
#include "progression/ShopStorageManager.h"
#include "progression/TownManager.h"
#include "progression/Wealth.h"
#include "progression/tables/ShopData.h"
#include "progression/tables/ShopTable.h"
#include "progression/tables/TownData.h"
#include "services/PopupUI.h"
#include "shift/GameLayer.h"
#include "shift/stations/BlenderObject.h"

namespace Tollbrook::Player {
namespace {

struct UpgradeDayScene : LobbyGame {
    UpgradeDayScene() : LobbyGame(3) {}
    void SetUp() {
        Start();
        ASSERT_TRUE(host->RunUntil(
            [] {
                const LobbyUI* lobby = Lobby();
                return lobby && lobby->selectTown();
            },
            300));
        // The lobby's video offers pay gold; used up, the wallet moves by the upgrades alone.
        for (const int row : {13, 14, 15})
            if (const ShopData* data = ShopTable::GetData(row))
                while (ShopStorageManager::Instance()->Valid(data))
                    ShopStorageManager::Instance()->Purchase(data);
    }

    // A player who has raised every upgrade to its top but the blenders, which stand at `blenders`.
    static void OnlyBlendersLeft(int blenders) {
        for (const auto& [id, ee] : EnchantManager::Instance()->Dict())
            if (ee && ee->EnchantEntityData()) ee->Enchant(ee->EnchantEntityData()->MaxLevel());
        EnchantManager::Instance()->Get(Config::ENCHANT_ID_BLENDER_QUANTITY)->Enchant(blenders);
    }
    static void Wallet(int64_t gold, int32_t diamond) {
        Wealth::Instance()->Gold(gold);
        Wealth::Instance()->Diamond(diamond);
    }
    // Town `id` one business day from opening (not for sale yet), so the player saves for it.
    static void OpensSoon(int id) {
        const TownData* row = TownManager::Instance()->Get(id)->TownData();
        TownManager::Instance()->Get(row->LockTownID())->BusinessDays(row->LockTownProgressDay() - 1);
    }
    // The gold part of a town's price, read off its row.
    static int64_t TownGold(int id) {
        const TownData* row = TownManager::Instance()->Get(id)->TownData();
        int64_t gold = 0;
        for (size_t i = 0; i < row->PriceTypes().size() && i < row->Prices().size(); ++i)
            if (row->PriceTypes()[i] == WealthType::Gold) gold += row->Prices()[i];
        return gold;
    }
    static int BlendersShown() {
        GameLayer* layer = GameLayer::Instance();
        if (!layer) return -1;
        int shown = 0;
        for (const auto& blender : layer->m_blenderObjects)
            if (blender && blender->m_rootObject && blender->m_rootObject->activeSelf()) ++shown;
        return shown;
    }
};

struct UpgradeDay : ::testing::Test, UpgradeDayScene {
    void SetUp() override { UpgradeDayScene::SetUp(); }
};

TEST_F(UpgradeDay, AnUpgradeInTwoCurrenciesTakenByTapsAddsABlenderToTheNextShift) {
    OnlyBlendersLeft(1);
    const std::shared_ptr<EnchantEntity> blenders =
        EnchantManager::Instance()->Get(Config::ENCHANT_ID_BLENDER_QUANTITY);
    // Level 1 to 2 costs 5000 gold and 30 diamonds; the second town's gold stays in the wallet.
    OpensSoon(2);
    const int64_t reserve = TownGold(2);
    ASSERT_GT(reserve, 0);
    EXPECT_EQ(UpgradeErrand::Reserve(), reserve);
    Wallet(5000 + reserve, 31);

    ASSERT_TRUE(host->RunUntil([&] { return blenders->Enchant() == 2; }, 120));
    EXPECT_EQ(Wealth::Instance()->Gold(), reserve);
    EXPECT_EQ(Wealth::Instance()->Diamond(), 1);
    EXPECT_TRUE(Logged("lobby: upgraded Blenders Blenders to level 2 for 5000 gold + 30 diamonds"));

    ASSERT_TRUE(host->RunUntil(
        [] { return platform::SceneManager::activeSceneName() == "Game" && GameLayer::Instance(); }, 120));
    t.RunFor(1.0);
    EXPECT_EQ(BlendersShown(), 3);
    EXPECT_EQ(blenders->Enchant(), 2);
}

// Everything at its top level but the listed upgrades; the errand buys the cheapest one the player can
// see, the first in list order on a tie, and only one a visit.
TEST(UpgradeErrandChoice, TakesTheCheapestShownUpgradeFirstInListOrderOncePerVisit) {
    struct Case {
        const char* name;
        std::vector<int> left;
        int raised;
        std::string line;
        // A further town owned.
        int owned = 0;
    };
    const std::vector<Case> cases = {
        // Strawberry and banana baskets both cost 300 gold, the blenders 1000.
        {"tie",
         {1101, 1102, Config::ENCHANT_ID_BLENDER_QUANTITY},
         1101,
         "lobby: upgraded Strawberry Basket size to level 1 for 300 gold"},
        // The cookie oven's baking time (600) is cheaper but its town is not owned: its tab is hidden.
        {"town tabs",
         {3101, 4102},
         3101,
         "lobby: upgraded Banana ice cream Waiting slots to level 1 for 800 gold"},
        // Once the town is owned its tab is read and its cheaper upgrade taken.
        {"owned town's tab",
         {3101, 4102},
         4102,
         "lobby: upgraded Cookie oven Baking time (s) to level 1 for 600 gold",
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpgradeDayScene day;
        day.SetUp();
        for (const auto& [id, ee] : EnchantManager::Instance()->Dict())
            if (ee && ee->EnchantEntityData()) ee->Enchant(ee->EnchantEntityData()->MaxLevel());
        for (int id : c.left) EnchantManager::Instance()->Get(id)->Enchant(0);
        if (c.owned) TownManager::Instance()->Get(c.owned)->isPurchase(true);
        UpgradeDayScene::Wallet(100000, 100);
        const std::shared_ptr<EnchantEntity> raised = EnchantManager::Instance()->Get(c.raised);
        ASSERT_TRUE(day.host->RunUntil([&] { return raised->Enchant() == 1; }, 120));
        EXPECT_TRUE(day.Logged(c.line));
        ASSERT_TRUE(
            day.host->RunUntil([] { return platform::SceneManager::activeSceneName() == "Game"; }, 120));
        for (int id : c.left)
            if (id != c.raised) {
                EXPECT_EQ(EnchantManager::Instance()->Get(id)->Enchant(), 0) << id;
            }
    }
}

TEST(UpgradeErrandReserve, KeepsTheNextTownsGoldOnlyWhileItOpensSoon) {
    struct Case {
        const char* name;
        // Towns 2 to this one owned.
        int ownedUpTo;
        // The gold kept beyond the upgrade's 5000, as a number of gold less than the reserve.
        int64_t shortBy;
        // Whether the next town opens within the saving days; else nothing is kept for it.
        bool opensSoon;
        bool upgraded;
    };
    const std::vector<Case> cases = {
        {"one gold into the second town's price", 1, 1, true, false},
        {"the second town bought, one gold into the third's", 2, 1, true, false},
        {"the second town still far off", 1, 0, false, true},
        {"every town bought", 7, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UpgradeDayScene day;
        day.SetUp();
        UpgradeDayScene::OnlyBlendersLeft(1);
        for (int town = 2; town <= c.ownedUpTo; ++town) TownManager::Instance()->Get(town)->isPurchase(true);
        if (c.ownedUpTo < 7 && c.opensSoon) UpgradeDayScene::OpensSoon(c.ownedUpTo + 1);
        const int64_t reserve =
            c.ownedUpTo >= 7 || !c.opensSoon ? 0 : UpgradeDayScene::TownGold(c.ownedUpTo + 1);
        EXPECT_EQ(UpgradeErrand::Reserve(), reserve);
        const int64_t gold = 5000 + reserve - c.shortBy;
        UpgradeDayScene::Wallet(gold, 30);

        ASSERT_TRUE(
            day.host->RunUntil([] { return platform::SceneManager::activeSceneName() == "Game"; }, 120));
        day.t.RunFor(1.0);
        const int level = EnchantManager::Instance()->Get(Config::ENCHANT_ID_BLENDER_QUANTITY)->Enchant();
        EXPECT_EQ(level, c.upgraded ? 2 : 1);
        EXPECT_EQ(Wealth::Instance()->Gold(), c.upgraded ? gold - 5000 : gold);
        EXPECT_EQ(day.Logged("lobby: upgraded"), c.upgraded);
        EXPECT_EQ(UpgradeDayScene::BlendersShown(), c.upgraded ? 3 : 2);
    }
}

TEST_F(UpgradeDay, AShortPaymentTappedOnTheScreenOpensTheShopPromptAndPaysNothing) {
    // A person at the lobby, without the scripted player.
    t.RunFor(2.0);
    PopupUI::HideAllPopup();
    t.RunFor(1.0);
    OnlyBlendersLeft(1);
    Wallet(100000, 29);
    LobbyUI* lobby = platform::World::current().FindFirstActive<LobbyUI>();
    ASSERT_NE(lobby, nullptr);
    t.TapNamed(*lobby->sceneObject()->transform(), "UpgradeButton");
    t.RunFor(1.0);
    const auto& stack = PopupUI::popupStack();
    ASSERT_FALSE(stack.empty());
    auto* popup = dynamic_cast<UpgradePopup*>(stack.back().get());
    ASSERT_NE(popup, nullptr);
    // Every item and every row's button lies on the screen, where a person can tap it.
    const platform::Camera* camera = platform::Camera::ui();
    ASSERT_NE(camera, nullptr);
    const auto onScreen = [&](platform::Transform& root, std::string_view name) {
        platform::Transform* at = FindNamed(root, name);
        if (!at) return false;
        const platform::Vector3 p = camera->WorldToScreenPoint(at->position());
        return p.x >= 0 && p.y >= 0 && p.x <= platform::Screen::width() && p.y <= platform::Screen::height();
    };
    EXPECT_GT(popup->m_listCells.size(), 10u);
    for (const auto& cell : popup->m_listCells)
        EXPECT_TRUE(cell && onScreen(*cell->sceneObject()->transform(), "Button"))
            << cell->UpgradeData()->id();
    for (const auto& cell : popup->m_upgradeCells)
        EXPECT_TRUE(cell && onScreen(*cell->sceneObject()->transform(), "UpgradeButton"));
    EXPECT_TRUE(onScreen(*popup->sceneObject()->transform(), "Close"));

    // The blenders are the table's first row, shown on opening.
    UpgradeCell* row = popup->m_upgradeCells[0].get();
    ASSERT_TRUE(row && row->enchantEntity());
    ASSERT_EQ(row->enchantEntity()->ID(), Config::ENCHANT_ID_BLENDER_QUANTITY);

    t.TapNamed(*row->sceneObject()->transform(), "UpgradeButton");
    t.RunFor(1.0);
    EXPECT_NE(PopupUI::popupStack().back().get(), popup);
    const PopupType prompt = PopupUI::popupStack().back()->popupType();
    EXPECT_TRUE(prompt == PopupType::ShopInducePopup || prompt == PopupType::ShopDetailPopupJewel)
        << EnumName(prompt);
    EXPECT_EQ(Wealth::Instance()->Gold(), 100000);
    EXPECT_EQ(Wealth::Instance()->Diamond(), 29);
    EXPECT_EQ(EnchantManager::Instance()->Get(Config::ENCHANT_ID_BLENDER_QUANTITY)->Enchant(), 1);
}

}  // namespace
}  // namespace Tollbrook::Player
