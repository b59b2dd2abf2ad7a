/*
 * Checks the town upgrade popup: the stars and prices it draws, and the payment behind a cell's
 * onClickUpgrade. Most tests build a TownPopupTestScene, set item levels and the wallet through
 * the shared singletons, open the popup and call the cell's handler directly, so the handler's own
 * guards are tested even where the button is disabled. A paid upgrade must change the wallet, the
 * level, the town's upgrade count and the quest together, and a refused one must change none of
 * them. The fixture at the end loads a small upgrade table of its own for rows with irregular
 * prices.
 */
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "TownPopupTestScene.h"
#include "platform/testing/TempFolder.h"
#include "progression/EnchantEntity.h"
#include "progression/tables/EnchantEntityTable.h"
#include "progression/tables/TownData.h"
#include "progression/tables/TownTable.h"

using namespace Tollbrook;
using Tollbrook::testing::TownPopupTestScene;

namespace {

// The order matters: the item at index i is expected in the popup's cell i, so the sign, 8104, is
// cell 3.
constexpr std::array<int, 4> kItems = {8101, 8102, 8103, 8104};

// Sets the levels directly, with no payment and no counted upgrade. Callers do this before opening
// the popup, which then draws from these levels.
void SetLevels(const std::array<int, 4>& levels) {
    for (size_t i = 0; i < kItems.size(); ++i) TownPopupTestScene::Item(kItems[i])->Enchant(levels[i]);
}

TEST(TownUpgradePopup, TownStarsAreTheItemLevelsSummedFourToAStar) {
    struct Case {
        std::array<int, 4> levels;
        int stars;
    };
    // The sum is divided by four and rounded down: 3+2+2+1 = 8 gives 2 stars, 3+2+2+0 = 7 gives 1,
    // and 1+1+1+0 = 3 gives none. Four items at level 4 sum to 16 and give 4.
    for (const Case& c : {Case{{3, 2, 2, 1}, 2}, Case{{3, 2, 2, 0}, 1}, Case{{0, 0, 0, 0}, 0},
                          Case{{4, 4, 4, 4}, 4}, Case{{1, 1, 1, 0}, 0}}) {
        SCOPED_TRACE(::testing::PrintToString(c.levels));
        TownPopupTestScene s;
        SetLevels(c.levels);
        TownUpgradePopup* popup = s.OpenUpgrade(TownPopupTestScene::TownOf(1));
        ASSERT_NE(popup, nullptr);
        // The popup's stars come from the sum, while each cell's stars are simply its own item's
        // level.
        EXPECT_EQ(TownPopupTestScene::StarsShown(*popup->m_stars), c.stars);
        for (size_t i = 0; i < kItems.size(); ++i)
            EXPECT_EQ(TownPopupTestScene::StarsShown(*popup->m_cells[i]->m_stars), c.levels[i]);
    }
}

TEST(TownUpgradePopup, CellsFollowTheTownRowsItemsWithTheirNextPrice) {
    TownPopupTestScene s;
    // Only the second item is raised, so a price taken from the wrong item or level would show up
    // as 500 instead of 7800.
    TownPopupTestScene::Item(8102)->Enchant(3);
    TownUpgradePopup* popup = s.OpenUpgrade(TownPopupTestScene::TownOf(1));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_titleLabel->text(), "Maple Green");
    for (size_t i = 0; i < kItems.size(); ++i) {
        ASSERT_TRUE(popup->m_cells[i]->enchantEntity());
        EXPECT_EQ(popup->m_cells[i]->enchantEntity()->ID(), kItems[i]);
        // The button depends on there being a next price to pay. A wallet that is too small is
        // dealt with at the tap, by a prompt.
        EXPECT_TRUE(popup->m_cells[i]->m_button->Enabled());
    }
    // Level 0 costs 500 gold; level 3 of the chair costs 7800 gold and 5 star gems.
    const WealthListUI& first = *popup->m_cells[0]->m_rewardWealthListUI;
    EXPECT_TRUE(first.sceneObject()->activeSelf());
    EXPECT_EQ(first.m_goldValueLabel->text(), "500");
    const WealthListUI& second = *popup->m_cells[1]->m_rewardWealthListUI;
    EXPECT_EQ(second.m_goldValueLabel->text(), "7800");
    EXPECT_EQ(second.m_gemValueLabel->text(), "5");
}

TEST(TownUpgradePopup, AnItemAtItsLastLevelHidesItsPriceAndChargesNothing) {
    TownPopupTestScene s;
    TownPopupTestScene::Item(8101)->Enchant(TownPopupTestScene::kLastLevel);
    // The wallet is filled well beyond any price used here, so a refusal cannot be put down to a
    // lack of money.
    Wealth::Instance()->Gold(100000);
    Wealth::Instance()->StarGem(100);
    TownUpgradePopup* popup = s.OpenUpgrade(TownPopupTestScene::TownOf(1));
    ASSERT_NE(popup, nullptr);
    TownUpgradeCell& cell = *popup->m_cells[0];
    EXPECT_FALSE(cell.m_rewardWealthListUI->sceneObject()->activeSelf());
    EXPECT_FALSE(cell.m_button->Enabled());

    // The handler is called past the disabled button and has to notice the last level itself.
    cell.onClickUpgrade();
    EXPECT_EQ(Wealth::Instance()->Gold(), 100000);
    EXPECT_EQ(Wealth::Instance()->StarGem(), 100);
    EXPECT_EQ(TownPopupTestScene::Item(8101)->Enchant(), TownPopupTestScene::kLastLevel);
    EXPECT_EQ(TownPopupTestScene::Upgrades(1), 0);
    // Being at the last level is not a shortage, so no shop prompt may appear.
    EXPECT_TRUE(s.prompts.empty());
}

TEST(TownUpgradePopup, AShortPaymentPromptsForTheFirstShortCurrencyAndChangesNothing) {
    // Level 3 of the garland costs 7800 gold and 5 star gems.
    struct Case {
        int64_t gold;
        int64_t gems;
        WealthType prompted;
    };
    // 8000 gold covers 7800 but 4 gems miss 5, so gems are prompted. 7799 gold is one short while
    // 5 gems are exactly enough. With both short, gold is prompted because it comes first in the
    // price.
    for (const Case& c : {Case{8000, 4, WealthType::StarGem}, Case{7799, 5, WealthType::Gold},
                          Case{100, 0, WealthType::Gold}}) {
        SCOPED_TRACE(c.gold);
        TownPopupTestScene s;
        TownPopupTestScene::Item(8101)->Enchant(3);
        Wealth::Instance()->Gold(c.gold);
        Wealth::Instance()->StarGem(c.gems);
        TownUpgradePopup* popup = s.OpenUpgrade(TownPopupTestScene::TownOf(1));
        ASSERT_NE(popup, nullptr);
        popup->m_cells[0]->onClickUpgrade();
        // Comparing the whole list also proves that there is one prompt only, even when two
        // currencies are short.
        EXPECT_EQ(s.prompts, std::vector<WealthType>{c.prompted});
        EXPECT_EQ(Wealth::Instance()->Gold(), c.gold);
        EXPECT_EQ(Wealth::Instance()->StarGem(), c.gems);
        EXPECT_EQ(TownPopupTestScene::Item(8101)->Enchant(), 3);
        EXPECT_EQ(TownPopupTestScene::Upgrades(1), 0);
        // Setting level 3 in the setup does not write this key by itself, so finding it here would
        // mean that the refused payment had saved something.
        EXPECT_FALSE(TownPopupTestScene::Has(s.CommitKeys(), Config::SAVE_ENCHANT_MANAGER_KEY));
    }
}

TEST(TownUpgradePopup, RepeatedLinesOfOneCurrencyMustBeCoveredTogether) {
    TownPopupTestScene s;
    Wealth::Instance()->Gold(150);
    // Each line alone fits into 150 gold, but together they need 200. Testing line by line would
    // let the payment through and then run short.
    const std::vector<Wealth::PriceLine> price = {{WealthType::Gold, 100}, {WealthType::Gold, 100}};
    EXPECT_EQ(TownUpgradeCell::FirstShort(price), WealthType::Gold);
    Wealth::Instance()->Gold(200);
    // Exactly the full amount is enough, and an empty result means that no currency is short.
    EXPECT_EQ(TownUpgradeCell::FirstShort(price), std::nullopt);
}

TEST(TownUpgradePopup, AnUpgradeChargesRaisesCountsAndSavesInOneCommit) {
    TownPopupTestScene s;
    // The sum is 3, one level below the first town star, so a single upgrade of the sign makes 4
    // and must light it.
    SetLevels({1, 1, 1, 0});
    Wealth::Instance()->Gold(2000);
    TownUpgradePopup* popup = s.OpenUpgrade(TownPopupTestScene::TownOf(1));
    ASSERT_NE(popup, nullptr);
    s.Settle();
    EXPECT_EQ(TownPopupTestScene::StarsShown(*popup->m_stars), 0);

    // The sign's level 0 costs 500 gold.
    TownUpgradeCell& sign = *popup->m_cells[3];
    sign.onClickUpgrade();
    EXPECT_EQ(Wealth::Instance()->Gold(), 1500);
    EXPECT_EQ(TownPopupTestScene::Item(8104)->Enchant(), 1);
    EXPECT_EQ(TownPopupTestScene::Upgrades(1), 1);
    EXPECT_TRUE(s.prompts.empty());
    EXPECT_EQ(TownPopupTestScene::StarsShown(*sign.m_stars), 1);
    // The price moves on to that of level 1 as soon as the upgrade is paid; the popup is not
    // opened again.
    EXPECT_EQ(sign.m_rewardWealthListUI->m_goldValueLabel->text(), "1250");
    EXPECT_EQ(TownPopupTestScene::StarsShown(*popup->m_stars), 1);
    EXPECT_TRUE(sign.m_effectSkeleton->sceneObject()->activeSelf());
    EXPECT_EQ(popup->m_characterSkeleton->state().GetCurrent(0)->animationName(), "action");

    const std::vector<std::string> keys = s.CommitKeys();
    // The four entries cover the payment, the level, the counted upgrade and the quest that counts
    // it. If they were split over two commits, a stop in between could keep the charge and lose
    // the level.
    for (std::string_view key : {Config::SAVE_GOLD_KEY, Config::SAVE_ENCHANT_MANAGER_KEY,
                                 Config::SAVE_TOWN_RECORD_MANAGER_KEY, Config::SAVE_QUEST_MANAGER_KEY}) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(TownPopupTestScene::Has(keys, key));
    }
}

TEST(TownUpgradePopup, TheThirdUpgradeReadiesTheUpgradeQuestAndLightsThePanelsBadge) {
    TownPopupTestScene s;
    Wealth::Instance()->Gold(5000);
    TownUpgradePopup* popup = s.OpenUpgrade(TownPopupTestScene::TownOf(1));
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(s.panel->m_badgeObject->activeSelf());
    // Three different items rise by one level each, so the quest counts upgrades across the town
    // and not the level of one item. The panel is not refreshed by the test, so the upgrades have
    // to light its badge.
    for (int i = 0; i < 3; ++i) popup->m_cells[static_cast<size_t>(i)]->onClickUpgrade();
    EXPECT_EQ(TownPopupTestScene::Upgrades(1), 3);
    // Quest index 3 of Maple Green asks for three upgrades.
    EXPECT_EQ(TownQuestManager::Instance()->Get(1, 3)->TownQuestStatus(), TownQuestStatus::Reward);
    EXPECT_TRUE(s.panel->m_badgeObject->activeSelf());
}

TEST(TownUpgradePopup, ItemsWithoutARecordOrRowShowDisabledAndNeverCharge) {
    TownPopupTestScene s;
    Wealth::Instance()->Gold(100000);
    // A town whose row is gone: every cell is left without an item.
    TownUpgradePopup* popup = s.OpenUpgrade(std::make_shared<Town>(nullptr, true));
    ASSERT_NE(popup, nullptr);
    for (const auto& cell : popup->m_cells) {
        EXPECT_FALSE(cell->m_button->Enabled());
        EXPECT_FALSE(cell->m_rewardWealthListUI->sceneObject()->activeSelf());
        // These cells hold no item, so the handler must return before it looks up a price.
        cell->onClickUpgrade();
    }
    EXPECT_EQ(TownPopupTestScene::StarsShown(*popup->m_stars), 0);

    // An item record whose upgrade row is gone.
    TownUpgradeCell& cell = *popup->m_cells[0];
    // Here the town row exists and the item record does too, but no upgrade row has the id 99999.
    // The cell must treat this like having no item.
    cell.Show(TownTable::GetShared(1), std::make_shared<EnchantEntity>(99999, 0));
    EXPECT_FALSE(cell.m_button->Enabled());
    cell.onClickUpgrade();
    EXPECT_EQ(Wealth::Instance()->Gold(), 100000);
    EXPECT_EQ(TownPopupTestScene::Upgrades(1), 0);
    EXPECT_TRUE(s.prompts.empty());
}

// Upgrade rows of a small content folder: one whose last level still lists a price, one whose price names
// currencies without amounts, one without price lines.
class TownUpgradeCellRows : public ::testing::Test {
protected:
    void SetUp() override {
        // The order of the setup matters: the state left by earlier tests goes first, then the
        // application starts on the temporary folder, and the table file is written before the
        // table is loaded.
        platform::ProcessState::ResetAll();
        m_app = std::make_unique<platform::TestApplication>(
            platform::TestOptions{.contentRoot = m_content.path()});
        // In the price columns "|" separates levels and "/" separates the currencies of one level.
        // Row 1 asks 100 gold at level 0 and lists 200 gold at level 1; row 2 names gold and
        // diamonds at level 0 but gives the single amount 10.
        m_content.Write(std::string(EnchantEntityTable::tableName) + ".txt",
                        "ID\tValues\tEnchantWealthTypes\tEnchantPrices\n"
                        "1\t0/1\tGold|Gold\t100|200\n"
                        "2\t0/1/2\tGold/Diamond\t10\n");
        // The rows are shared by the whole process, as the loader is only a temporary, so rows
        // loaded earlier are cleared before these are read.
        EnchantEntityTable::Clear();
        EnchantEntityTable().loadDatas();
        platform::SceneObject* obj =
            platform::SceneObject::Create("Item", nullptr, platform::SceneObject::kUILayer);
        cell = obj->AddComponent<TownUpgradeCell>();
        platform::SceneObject* button = platform::SceneObject::Create("UpgradeButton", obj->transform());
        // Only the button is attached. The cell's labels, stars and price list are left unset, and
        // Show and the tap have to work without them.
        cell->m_button = button->AddComponent<vyUIButton>();
        // Takes the place of the shop popup and records which currency was asked for. The hook
        // points at this fixture, so it must not be called after the fixture is gone.
        QBUser::hooks().showShopInducePopup = [this](WealthType type) { prompts.push_back(type); };
        Wealth::Instance()->Gold(1000);
        Wealth::Instance()->Diamond(1000);
    }
    void TearDown() override {
        // The application is destroyed before the process state it runs on is reset.
        m_app.reset();
        platform::ProcessState::ResetAll();
    }

    platform::TempFolder m_content;
    // Declared after the folder, so that it is destroyed before the folder its content root points
    // to.
    std::unique_ptr<platform::TestApplication> m_app;
    // Not owned: the component belongs to the scene object created in SetUp.
    TownUpgradeCell* cell = nullptr;
    std::vector<WealthType> prompts;
};

TEST_F(TownUpgradeCellRows, ALevelThatCannotRiseOrHasNoKnownPriceIsNeverCharged) {
    struct Case {
        int id;
        int level;
    };
    // The last level of 1 still lists 200 gold; 2 names a diamond price without its amount.
    for (const Case& c : {Case{1, 1}, Case{2, 0}}) {
        SCOPED_TRACE(c.id);
        auto ee = std::make_shared<EnchantEntity>(c.id, c.level);
        cell->Show(nullptr, ee);
        // The wallet holds 1000 of each currency, enough for any amount in the table, so only the
        // row itself can be the reason for the disabled button.
        EXPECT_FALSE(cell->m_button->Enabled());
        cell->onClickUpgrade();
        EXPECT_EQ(ee->Enchant(), c.level);
        EXPECT_EQ(Wealth::Instance()->Gold(), 1000);
        EXPECT_EQ(Wealth::Instance()->Diamond(), 1000);
        EXPECT_TRUE(prompts.empty());
    }
    // Below its last level the first row is bought as usual.
    auto ee = std::make_shared<EnchantEntity>(1, 0);
    cell->Show(nullptr, ee);
    EXPECT_TRUE(cell->m_button->Enabled());
    cell->onClickUpgrade();
    EXPECT_EQ(ee->Enchant(), 1);
    // Level 0 costs 100 of the 1000 gold. This shows that the refusals above come from the level
    // and the missing amount and not from the bare setup.
    EXPECT_EQ(Wealth::Instance()->Gold(), 900);
}

}  // namespace
