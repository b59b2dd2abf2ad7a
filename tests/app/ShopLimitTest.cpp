#include <gtest/gtest.h>

#include "LobbyGame.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Config.h"
#include "meta/LobbyUI.h"
#include "meta/RewardPopup.h"
#include "platform/core/World.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIEventSystem.h"
#include "player/HeadlessHost.h"
#include "progression/ShopStorageManager.h"
#include "progression/Wealth.h"
#include "progression/tables/ShopTable.h"
#include "services/LangPack.h"
#include "services/PopupUI.h"
#include "shop/ShopLayer.h"
#include "shop/ShopOtherCell.h"
#include "shop/ShopPopup.h"

namespace Tollbrook::Player {
namespace {

// Purchases of the row counted so far.
int Bought(int id) {
    const auto counter = ShopStorageManager::Instance()->Get(ShopTable::GetData(id));
    return counter ? counter->count() : 0;
}

// A returning player's game up to a quiet lobby: the shop is opened and used there by taps alone.
struct ShopLimit : ::testing::Test, LobbyGame {
    ShopLimit() : LobbyGame(5) {}
    void SetUp() override {
        t.settings().SetInt(Config::SAVE_INTRO_VIEW_KEY, 1);
        Start();
        ASSERT_TRUE(RunToQuietLobby());
    }

    // The Other tab's cell of the row, once the shop has shown that tab.
    static ShopOtherCell* OtherCell(const ShopPopup& shop, int id) {
        const ShopLayer* layer = shop.m_layers.at(static_cast<size_t>(ShopMenuType::Other)).get();
        for (platform::Transform* child : layer->m_gird->m_grid->transform()->children()) {
            auto* cell = child->sceneObject()->GetComponent<ShopOtherCell>();
            if (cell && cell->ShopData() && cell->ShopData()->id() == id) return cell;
        }
        return nullptr;
    }
};

TEST_F(ShopLimit, AFreeRowAtItsDailyLimitIsRefusedOnScreenAndGrantsNothing) {
    platform::Transform& root = *Lobby()->sceneObject()->transform()->root();
    t.TapNamed(root, "ShopButton");
    auto* shop = dynamic_cast<ShopPopup*>(TopPopup());
    ASSERT_NE(shop, nullptr);
    t.RunFor(1.0);
    ShopOtherCell* cell = OtherCell(*shop, Config::AD_SHOP_GOLD_ID);
    ASSERT_NE(cell, nullptr);
    const int limit = cell->ShopData()->PurchaseLimitValue();
    ASSERT_GT(limit, 0);

    // Each tap watches a video, grants the gold and counts it; the reward popup is closed by its own button.
    for (int i = 0; i < limit; ++i) {
        const int64_t gold = Wealth::Instance()->Gold();
        t.TapNamed(*cell->sceneObject()->transform(), "BuyButton");
        ASSERT_TRUE(t.RunUntil([] { return dynamic_cast<RewardPopup*>(TopPopup()) != nullptr; }, 1200)) << i;
        EXPECT_GT(Wealth::Instance()->Gold(), gold);
        EXPECT_EQ(Bought(Config::AD_SHOP_GOLD_ID), i + 1);
        t.RunFor(1.0);
        t.TapNamed(*TopPopup()->sceneObject()->transform(), "OK");
        ASSERT_TRUE(t.RunUntil([shop] { return TopPopup() == shop; }, 300));
    }
    EXPECT_EQ(t.settings().GetString(Config::SAVE_GOLD_KEY), std::to_string(Wealth::Instance()->Gold()));

    // At the limit the button is off; a tap on it starts no video and grants nothing.
    EXPECT_FALSE(cell->m_button->Enabled());
    EXPECT_EQ(cell->m_lockLabel->text(), LangPack::Get("ShopOther_PurchaseLimit_Day") + "([e25b40]3[-]/3)");
    const int64_t gold = Wealth::Instance()->Gold();
    t.TapNamed(*cell->sceneObject()->transform(), "BuyButton");
    t.RunFor(5.0);
    EXPECT_FALSE(cell->isWatching());
    EXPECT_EQ(TopPopup(), shop);
    EXPECT_EQ(Wealth::Instance()->Gold(), gold);
    EXPECT_EQ(Bought(Config::AD_SHOP_GOLD_ID), limit);
}

}  // namespace
}  // namespace Tollbrook::Player
