/*
 * Checks the upgrade popup from the list of items down to a single paid upgrade. Selecting a list
 * cell fills the item's name, its stars and one row for each upgrade id, and a row's onClick pays,
 * raises the level and redraws the popup and its icons. Items that link to sub-items also show
 * town tabs, which change the viewed sub-item while the selected item stays. The tests set levels,
 * wallet and town ownership on shared singletons before opening the popup, and use Step to let a
 * frame commit so that the saved keys can be checked. Some pass their own table text to the scene
 * instead of the default rows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "UpgradeTestScene.h"
#include "foundation/Config.h"
#include "platform/net/RecordingAnalyticsService.h"
#include "platform/storage/MemorySettingsStore.h"

using namespace Tollbrook;
using Tollbrook::testing::UpgradeTestScene;

namespace {

bool Contains(const std::vector<std::string>& keys, std::string_view key) {
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

TEST(UpgradePopup, ListsOfferedItemsInTableOrderAsTheLockTownAllows) {
    struct Case {
        bool owned;
        int days;
        std::vector<int> listed;
    };
    // Item 4 needs town 2 to be owned and to have three business days. Nine days without ownership
    // are not enough, and neither is ownership with two days.
    for (const Case& c : {Case{false, 9, {1, 2, 3}}, Case{true, 2, {1, 2, 3}}, Case{true, 3, {1, 2, 3, 4}}}) {
        SCOPED_TRACE(std::to_string(c.owned) + " " + std::to_string(c.days));
        UpgradeTestScene s;
        const std::shared_ptr<Town> town = TownManager::Instance()->Get(2);
        // The lock is set up before the popup opens, as the list is checked straight after
        // opening.
        town->isPurchase(c.owned);
        town->BusinessDays(c.days);
        UpgradePopup* popup = s.Open();
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(UpgradeTestScene::ListedIds(*popup), c.listed);
    }
}

TEST(UpgradePopup, OpensOnTheFirstTableRowWithItsRowsStarsAndBackground) {
    UpgradeTestScene s;
    UpgradeTestScene::Level(101)->Enchant(2);
    UpgradeTestScene::Level(102)->Enchant(1);
    UpgradePopup* popup = s.Open();
    ASSERT_NE(popup, nullptr);
    UpgradeListCell* first = UpgradeTestScene::CellOf(*popup, 1);
    ASSERT_NE(first, nullptr);
    // Nothing was tapped: opening the popup selects this cell by itself.
    EXPECT_EQ(popup->selectCell(), first);
    EXPECT_TRUE(first->m_selectObject->activeSelf());
    EXPECT_FALSE(UpgradeTestScene::CellOf(*popup, 2)->m_selectObject->activeSelf());
    EXPECT_EQ(popup->currentViewUpgradeData(), UpgradeTable::GetData(1));
    EXPECT_EQ(popup->m_selectNameLabel->text(), "Fruit");

    // The id without a record hides its row; the item's last row has no separator.
    const auto& rows = popup->m_upgradeCells;
    EXPECT_TRUE(UpgradeTestScene::Active(rows[0].get()));
    EXPECT_FALSE(UpgradeTestScene::Active(rows[1].get()));
    EXPECT_TRUE(UpgradeTestScene::Active(rows[2].get()));
    EXPECT_EQ(rows[0]->enchantEntity()->ID(), 101);
    EXPECT_EQ(rows[2]->enchantEntity()->ID(), 102);
    // The index is the id's position in the item, not the position among the visible rows. The
    // hidden middle row still counts, so the second visible row has index 2.
    EXPECT_EQ(rows[2]->index(), 2);
    EXPECT_TRUE(rows[0]->m_lineObject->activeSelf());
    EXPECT_FALSE(rows[2]->m_lineObject->activeSelf());
    EXPECT_EQ(rows[0]->m_nameLabel->text(), "Basket size");

    // Levels 2 + 1 over three ids, highest 5 + 2: three slots, one star.
    const StarListUI& stars = *popup->m_selectStarListUI;
    EXPECT_TRUE(UpgradeTestScene::Active(&stars));
    EXPECT_EQ(UpgradeTestScene::SlotsShown(stars), 3);
    EXPECT_EQ(UpgradeTestScene::StarsShown(stars), 1);
    // The background is sized for all three ids, although one of their rows is hidden.
    EXPECT_EQ(popup->m_upgradeBgSprite->height(), 3 * UpgradePopup::kRowHeight + UpgradePopup::kBgPadding);
    // Direct items have no town tabs.
    EXPECT_FALSE(UpgradeTestScene::Active(popup->m_upgradeSelectTownUI.get()));
}

TEST(UpgradePopup, ItemStarsArePartlyFilledAverages) {
    struct Case {
        int level101;
        int level102;
        int slots;
        int stars;
        float lastFill;
    };
    // Highest levels 5 and 2 over three ids: ceil(7 / 3) = 3 slots; the value is the level sum over 3.
    for (const Case& c : {Case{0, 0, 3, 0, 1.0f}, Case{3, 0, 3, 1, 1.0f}, Case{4, 1, 3, 2, 2.0f / 3.0f}}) {
        SCOPED_TRACE(std::to_string(c.level101) + " " + std::to_string(c.level102));
        UpgradeTestScene s;
        UpgradeTestScene::Level(101)->Enchant(c.level101);
        UpgradeTestScene::Level(102)->Enchant(c.level102);
        UpgradePopup* popup = s.Open();
        const StarListUI& stars = *popup->m_selectStarListUI;
        EXPECT_EQ(UpgradeTestScene::SlotsShown(stars), c.slots);
        // A partly filled star counts as shown. Levels 4 and 1 give 5 / 3 = 1.67, so two stars
        // show and the second is filled to two thirds; levels 3 and 0 give exactly one full star.
        EXPECT_EQ(UpgradeTestScene::StarsShown(stars), c.stars);
        // With no star shown there is no last sprite to look at, and the index would be -1.
        if (c.stars > 0) {
            EXPECT_NEAR(stars.m_sprites[c.stars - 1]->fillAmount(), c.lastFill, 1e-4);
        }
    }
}

TEST(UpgradePopup, AnItemWithoutUpgradesShowsNoStarsAndNoRows) {
    UpgradeTestScene s;
    UpgradePopup* popup = s.Open();
    // An empty cell reads as one id without a record.
    popup->Select(UpgradeTestScene::CellOf(*popup, 2));
    EXPECT_EQ(popup->currentViewUpgradeData(), UpgradeTable::GetData(2));
    EXPECT_EQ(popup->m_selectNameLabel->text(), "Empty");
    EXPECT_FALSE(UpgradeTestScene::Active(popup->m_selectStarListUI.get()));
    for (const auto& row : popup->m_upgradeCells) EXPECT_FALSE(UpgradeTestScene::Active(row.get()));
    // The one id without a record takes up the height of a row even though no row shows.
    EXPECT_EQ(popup->m_upgradeBgSprite->height(), UpgradePopup::kRowHeight + UpgradePopup::kBgPadding);

    // A row without the column has no ids at all.
    popup->Select(UpgradeTestScene::CellOf(*popup, 1));
    // This row exists only in the test and has no list cell, so it is handed to
    // _showSelectUpgradeList directly. The popup gets a plain pointer to it, and a table row takes
    // its place before the test ends.
    const UpgradeData bare(
        JSONObject(R"({"ID": "9", "Name": "Bare", "UpgradeViewType": "Direct", "ObjectType": "Elemental", )"
                   R"("BowlInnerImageType": "None"})"));
    ASSERT_FALSE(bare.EnchantEntitys().has_value());
    popup->_showSelectUpgradeList(&bare);
    EXPECT_EQ(popup->m_selectNameLabel->text(), "Bare");
    EXPECT_FALSE(UpgradeTestScene::Active(popup->m_selectStarListUI.get()));
    for (const auto& row : popup->m_upgradeCells) EXPECT_FALSE(UpgradeTestScene::Active(row.get()));
    // With no ids at all only the padding remains, unlike the empty cell above, which counts as
    // one id.
    EXPECT_EQ(popup->m_upgradeBgSprite->height(), UpgradePopup::kBgPadding);

    // The next item shows its stars again.
    popup->_showSelectUpgradeList(UpgradeTable::GetData(1));
    EXPECT_TRUE(UpgradeTestScene::Active(popup->m_selectStarListUI.get()));
    EXPECT_EQ(UpgradeTestScene::SlotsShown(*popup->m_selectStarListUI), 3);
}

TEST(UpgradePopup, AFirstTableRowNotListedLeavesNothingSelected) {
    // The mixer row is tied to town 2, which a new scene does not own, so the first table row is
    // missing from the list.
    UpgradeTestScene s(
        "1\tMixer\tDirect\t103\tmixer\t-\t-\tBlender\t0\tNone\t2\t0\tev_mixer\n"
        "2\tFruit\tDirect\t101\tfruit\t-\t-\tMaterial\t0\tNone\t0\t0\tev_fruit\n");
    UpgradePopup* popup = s.Open();
    EXPECT_EQ(UpgradeTestScene::ListedIds(*popup), std::vector<int>{2});
    // The popup does not fall back to the first cell that is listed. The selection stays null, and
    // code that uses it has to allow for that.
    EXPECT_EQ(popup->selectCell(), nullptr);
    EXPECT_EQ(popup->selectUpgradeData(), nullptr);
    EXPECT_FALSE(UpgradeTestScene::CellOf(*popup, 2)->m_selectObject->activeSelf());
    for (const auto& row : popup->m_upgradeCells) EXPECT_EQ(row->enchantEntity(), nullptr);
}

TEST(UpgradeCell, ValueLabelPriceAndButtonFollowTheLevel) {
    struct Case {
        int level;
        std::string value;
        bool priced;
        std::string gold;
        bool diamond;
    };
    // The value text shows the current value and the next one, and the next price belongs to the
    // current level. Level 0 asks 100 gold and 5 diamonds, level 1 only 200 gold. Level 2 is the
    // last: its text has no second value and there is no price.
    const std::vector<Case> cases = {
        {0, "[e7d9bf]6[-][7ee915] > 5[-]", true, "100", true},
        {1, "[e7d9bf]5[-][7ee915] > 2.5[-]", true, "200", false},
        {2, "[e7d9bf]2.5[-]", false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        UpgradeTestScene s;
        UpgradeTestScene::Level(102)->Enchant(c.level);
        UpgradePopup* popup = s.Open();
        const UpgradeCell& row = *popup->m_upgradeCells[2];
        EXPECT_EQ(row.m_valueLabel->text(), c.value);
        EXPECT_EQ(row.m_button->Enabled(), c.priced);
        EXPECT_EQ(UpgradeTestScene::Active(row.m_wealthListUI.get()), c.priced);
        if (c.priced) {
            EXPECT_EQ(row.m_wealthListUI->m_goldValueLabel->text(), c.gold);
        }
        if (c.diamond) {
            EXPECT_EQ(row.m_wealthListUI->m_diaValueLabel->text(), "5");
        }
        // A row has one slot for each level it can reach and one star for each level reached,
        // while the item's own stars are an average over its ids.
        EXPECT_EQ(UpgradeTestScene::SlotsShown(*row.m_starListUI), 2);
        EXPECT_EQ(UpgradeTestScene::StarsShown(*row.m_starListUI), c.level);
    }
}

TEST(UpgradeCell, AnUpgradeInTwoCurrenciesPaysBothRaisesTheLevelAndReportsItInOneCommit) {
    UpgradeTestScene s;
    // The price is 100 gold and 5 diamonds, so this wallet must end at 50 and 2.
    UpgradeTestScene::Wallet(150, 7);
    UpgradePopup* popup = s.Open();
    UpgradeCell& row = *popup->m_upgradeCells[2];
    // Events sent while opening are dropped, so the one found below was sent by the tap.
    s.app().analytics().Clear();

    row.onClick();
    EXPECT_TRUE(s.prompted.empty());
    EXPECT_EQ(Wealth::Instance()->Gold(), 50);
    EXPECT_EQ(Wealth::Instance()->Diamond(), 2);
    EXPECT_EQ(UpgradeTestScene::Level(102)->Enchant(), 1);
    // The event's name is the last column of the item's table row.
    const auto* sent = s.app().analytics().Last("ev_fruit");
    ASSERT_NE(sent, nullptr);
    const auto param = [&](std::string_view key) {
        for (const auto& [k, v] : sent->params)
            if (k == key) return v;
        // A missing parameter gives a word of its own, so that it cannot be mistaken for an empty
        // value.
        return std::string("missing");
    };
    // The reported index starts at one: the row with index 2 sends 3.
    EXPECT_EQ(param("Index"), "3");
    EXPECT_EQ(param("UpgradeCount"), "1");

    // The row and the item's stars show the new level at once.
    EXPECT_EQ(row.m_valueLabel->text(), "[e7d9bf]5[-][7ee915] > 2.5[-]");
    EXPECT_EQ(UpgradeTestScene::StarsShown(*row.m_starListUI), 1);
    // The item now averages (0 + 1) / 3, which shows as one star filled to a third.
    EXPECT_EQ(UpgradeTestScene::StarsShown(*popup->m_selectStarListUI), 1);

    // The wallet and the level land in the frame's one commit.
    s.Step();
    const std::vector<std::string>& keys = s.app().settings().lastCommitKeys();
    EXPECT_TRUE(Contains(keys, Config::SAVE_GOLD_KEY));
    EXPECT_TRUE(Contains(keys, Config::SAVE_CASH_KEY));
    EXPECT_TRUE(Contains(keys, Config::SAVE_ENCHANT_MANAGER_KEY));
}

TEST(UpgradeCell, AShortCurrencyPromptsTheFirstOneShortAndPaysNothing) {
    struct Case {
        int64_t gold;
        int64_t diamond;
        WealthType prompted;
    };
    // The price is 100 gold and 5 diamonds. With 150 and 4 only diamonds are short; with 99 and 4
    // both are, and gold is prompted because it is listed first; with 99 and 5 only gold is, by
    // one.
    for (const Case& c :
         {Case{150, 4, WealthType::Diamond}, Case{99, 4, WealthType::Gold}, Case{99, 5, WealthType::Gold}}) {
        SCOPED_TRACE(std::to_string(c.gold) + " " + std::to_string(c.diamond));
        UpgradeTestScene s;
        UpgradeTestScene::Wallet(c.gold, c.diamond);
        UpgradePopup* popup = s.Open();
        s.app().analytics().Clear();
        // Commits what the setup wrote, so the count of pending changes at the end shows only what
        // the tap left behind.
        s.Step();
        popup->m_upgradeCells[2]->onClick();
        // Exactly one prompt is expected, also when both currencies are short.
        EXPECT_EQ(s.prompted, std::vector<WealthType>{c.prompted});
        EXPECT_EQ(Wealth::Instance()->Gold(), c.gold);
        EXPECT_EQ(Wealth::Instance()->Diamond(), c.diamond);
        EXPECT_EQ(UpgradeTestScene::Level(102)->Enchant(), 0);
        EXPECT_EQ(s.app().analytics().Count("ev_fruit"), 0u);
        // Nothing was written for the next commit either.
        EXPECT_EQ(s.app().settings().pendingChanges(), 0u);
    }
}

TEST(UpgradeCell, ACurrencyListedTwiceIsTestedOnItsWholeAmount) {
    struct Case {
        int64_t gold;
        bool paid;
    };
    // The two gold lines add up to 120. With 100 gold the tap must prompt and leave the wallet
    // whole instead of paying one line and failing at the other; with 120 it pays both and ends at
    // zero.
    for (const Case& c : {Case{100, false}, Case{120, true}}) {
        SCOPED_TRACE(c.gold);
        UpgradeTestScene s("1\tTwice\tDirect\t104\ttwice\t-\t-\tMaterial\t0\tNone\t0\t0\tev_twice\n");
        UpgradeTestScene::Wallet(c.gold, 0);
        UpgradePopup* popup = s.Open();
        popup->m_upgradeCells[0]->onClick();
        EXPECT_EQ(s.prompted, c.paid ? std::vector<WealthType>{} : std::vector<WealthType>{WealthType::Gold});
        EXPECT_EQ(Wealth::Instance()->Gold(), c.paid ? 0 : c.gold);
        EXPECT_EQ(UpgradeTestScene::Level(104)->Enchant(), c.paid ? 1 : 0);
    }
}

TEST(UpgradeCell, ARowAtItsLastLevelPaysNothingWhenReachedAnyway) {
    UpgradeTestScene s;
    UpgradeTestScene::Wallet(1000, 100);
    UpgradeTestScene::Level(102)->Enchant(2);
    UpgradePopup* popup = s.Open();
    // The row's button is disabled at this level, but the handler is called directly and must
    // refuse by itself. The wallet is large, so money is not the reason.
    popup->m_upgradeCells[2]->onClick();
    EXPECT_EQ(Wealth::Instance()->Gold(), 1000);
    EXPECT_EQ(Wealth::Instance()->Diamond(), 100);
    EXPECT_EQ(UpgradeTestScene::Level(102)->Enchant(), 2);
    EXPECT_TRUE(s.prompted.empty());
}

TEST(UpgradeCell, AFailedCommitKeepsTheWalletAndTheLevelTogether) {
    UpgradeTestScene s;
    UpgradeTestScene::Wallet(150, 7);
    UpgradePopup* popup = s.Open();
    // Commits the setup first, so the changes still waiting after the failure are those of the
    // tap.
    s.Step();
    s.app().settings().failCommits(true);
    popup->m_upgradeCells[2]->onClick();
    s.Step();
    // Nothing of the upgrade reached the store: the three entries wait together ...
    EXPECT_TRUE(s.app().app().lastCommitFailed());
    // Gold, diamonds and the levels are one entry each. The test asks for at least three because
    // the upgrade may write other entries too.
    EXPECT_GE(s.app().settings().pendingChanges(), 3u);
    s.app().settings().failCommits(false);
    // The row is not tapped again, so this commit can only carry what the failed one kept.
    s.Step();
    // ... and the next commit carries all of it.
    const std::vector<std::string>& keys = s.app().settings().lastCommitKeys();
    EXPECT_TRUE(Contains(keys, Config::SAVE_GOLD_KEY));
    EXPECT_TRUE(Contains(keys, Config::SAVE_CASH_KEY));
    EXPECT_TRUE(Contains(keys, Config::SAVE_ENCHANT_MANAGER_KEY));
}

TEST(UpgradePopup, PerTownItemShowsTabsForOwnedTownsAndTheChosenTownsRows) {
    UpgradeTestScene s;
    UpgradePopup* popup = s.Open();
    UpgradeListCell* machines = UpgradeTestScene::CellOf(*popup, 3);
    ASSERT_NE(machines, nullptr);
    popup->Select(machines);
    UpgradeSelectTownUI& tabs = *popup->m_upgradeSelectTownUI;
    EXPECT_TRUE(UpgradeTestScene::Active(&tabs));
    // The selected item stays the linking row 3, while the row being viewed is its sub-item 11.
    // The name and the upgrade rows follow the viewed one.
    EXPECT_EQ(popup->selectUpgradeData(), UpgradeTable::GetData(3));
    EXPECT_EQ(popup->currentViewUpgradeData(), UpgradeTable::GetData(11));
    EXPECT_EQ(popup->m_selectNameLabel->text(), "Machine A");
    EXPECT_EQ(popup->m_upgradeCells[0]->enchantEntity()->ID(), 201);
    // Town 2 is not owned; the third tab has no sub-item.
    EXPECT_TRUE(UpgradeTestScene::Active(tabs.m_townButtons[0].get()));
    EXPECT_EQ(tabs.m_townButtons[0]->m_label->text(), "Maple Green");
    EXPECT_FALSE(UpgradeTestScene::Active(tabs.m_townButtons[1].get()));
    EXPECT_FALSE(UpgradeTestScene::Active(tabs.m_townButtons[2].get()));

    // Once town 2 is owned its tab shows; choosing it shows its sub-item.
    UpgradeTestScene::Own(2);
    // The tabs are set up when an item is newly selected, so the test moves to another item and
    // back for town 2 to appear. Selecting the same item again would keep what is shown.
    popup->Select(UpgradeTestScene::CellOf(*popup, 1));
    popup->Select(machines);
    EXPECT_TRUE(UpgradeTestScene::Active(tabs.m_townButtons[1].get()));
    EXPECT_EQ(tabs.m_townButtons[1]->m_label->text(), "Sandy Cove");
    // The menu takes the pressed button itself and finds the tab from it; the second button stands
    // for the second sub-item.
    tabs.m_townMenu->onClick(tabs.m_townMenu->m_buttons[1].get());
    EXPECT_EQ(popup->currentViewUpgradeData(), UpgradeTable::GetData(12));
    EXPECT_EQ(popup->m_upgradeCells[0]->enchantEntity()->ID(), 202);
    // Sub-item 12 has a single id, so the rows after the first must be hidden.
    EXPECT_FALSE(UpgradeTestScene::Active(popup->m_upgradeCells[1].get()));

    // Tapping the highlighted item again keeps the chosen town's rows.
    popup->Select(machines);
    EXPECT_EQ(popup->currentViewUpgradeData(), UpgradeTable::GetData(12));
    EXPECT_TRUE(machines->m_selectObject->activeSelf());

    // Another item hides the tabs.
    popup->Select(UpgradeTestScene::CellOf(*popup, 1));
    EXPECT_FALSE(UpgradeTestScene::Active(&tabs));
    // Leaving an item has to remove its highlight, or two cells would look selected.
    EXPECT_FALSE(machines->m_selectObject->activeSelf());
}

TEST(UpgradePopup, AnUpgradeRedrawsTheIconsWithTheNewLevelsArt) {
    UpgradeTestScene s;
    UpgradeTestScene::Wallet(1000, 0);
    // Starting at level 1 makes the change visible, since level 1 keeps the template's sprite and
    // level 2 has art of its own.
    UpgradeTestScene::Level(101)->Enchant(1);
    UpgradePopup* popup = s.Open();
    UpgradeListCell* fruit = UpgradeTestScene::CellOf(*popup, 1);
    // Level 1's back entry is "-": the template's sprite stays.
    EXPECT_EQ(popup->m_selectUpgradeIconUI->m_materialBackSprite->spriteName(), "template");
    popup->m_upgradeCells[0]->onClick();
    EXPECT_EQ(UpgradeTestScene::Level(101)->Enchant(), 2);
    EXPECT_EQ(popup->m_selectUpgradeIconUI->m_materialBackSprite->spriteName(), "back_2");
    // The list cell draws the same item with a separate icon, so both icons need redrawing after
    // an upgrade.
    EXPECT_EQ(fruit->m_upgradeIconUI->m_materialBackSprite->spriteName(), "back_2");
}

TEST(UpgradePopup, APerTownItemShowsItsFirstSubItemEvenWhenThatTownIsNotOwned) {
    // The link column lists 12 before 11, and that order decides both the tabs and the sub-item
    // shown first, not the order of the table's rows.
    UpgradeTestScene s(
        "1\tMachines\tLink\t12/11\tmachine\t-\t-\tSideDish\t0\tNone\t0\t0\tev_machine\n"
        "11\tMachine A\tNone\t201\tmachine_a\t-\t-\tSideDish\t0\tNone\t1\t0\tev_machine_a\n"
        "12\tMachine B\tNone\t202\tmachine_b\t-\t-\tSideDish\t0\tNone\t2\t0\tev_machine_b\n");
    UpgradePopup* popup = s.Open();
    EXPECT_EQ(popup->currentViewUpgradeData(), UpgradeTable::GetData(12));
    EXPECT_EQ(popup->m_upgradeCells[0]->enchantEntity()->ID(), 202);
    const UpgradeSelectTownUI& tabs = *popup->m_upgradeSelectTownUI;
    // The first tab belongs to sub-item 12, whose town 2 is not owned. It stays hidden although
    // its rows are the ones on view.
    EXPECT_FALSE(UpgradeTestScene::Active(tabs.m_townButtons[0].get()));
    EXPECT_TRUE(UpgradeTestScene::Active(tabs.m_townButtons[1].get()));
    EXPECT_EQ(tabs.m_townButtons[1]->m_label->text(), "Maple Green");
}

TEST(UpgradePopup, MoreIdsThanRowsShowAsManyRowsAsThereAreButStarsCountThemAll) {
    // Four ids meet three rows: 101, 103 and 201 are shown, and 202 has no row.
    UpgradeTestScene s("1\tMany\tDirect\t101/103/201/202\tmany\t-\t-\tMaterial\t0\tNone\t0\t0\tev_many\n");
    // Only the id without a row is raised, so any star that shows proves that it is counted.
    UpgradeTestScene::Level(202)->Enchant(2);
    UpgradePopup* popup = s.Open();
    ASSERT_EQ(popup->m_upgradeCells.size(), static_cast<size_t>(UpgradeTestScene::kRows));
    for (const auto& row : popup->m_upgradeCells) EXPECT_TRUE(UpgradeTestScene::Active(row.get()));
    EXPECT_EQ(popup->m_upgradeCells[2]->enchantEntity()->ID(), 201);
    // The third row is not the item's last: its separator shows.
    EXPECT_TRUE(popup->m_upgradeCells[2]->m_lineObject->activeSelf());
    // Highest levels 5 + 5 + 2 + 2 over four: ceil(3.5) = 4 slots; the fourth id's level 2 gives 0.5.
    EXPECT_EQ(UpgradeTestScene::SlotsShown(*popup->m_selectStarListUI), 4);
    EXPECT_EQ(UpgradeTestScene::StarsShown(*popup->m_selectStarListUI), 1);
    EXPECT_NEAR(popup->m_selectStarListUI->m_sprites[0]->fillAmount(), 0.5f, 1e-4);
    // The height also follows the four ids and not the three rows that exist.
    EXPECT_EQ(popup->m_upgradeBgSprite->height(), 4 * UpgradePopup::kRowHeight + UpgradePopup::kBgPadding);
}

}  // namespace
