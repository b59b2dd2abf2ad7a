/*
 * Drives the lobby by taps on named nodes and checks the popups, sounds and settings that follow.
 * The fixture starts a new game for each test, and the test steps it to a quiet lobby before it
 * touches anything. After a tap, the popup is looked up on top of the popup stack, and frames are
 * run before the next tap on it. Where a test needs an owned town or a full wallet, it sets that
 * through the game's managers instead of playing for it.
 */
#include <gtest/gtest.h>

#include "LobbyGame.h"

#include <memory>
#include <string>
#include <vector>

#include "foundation/Config.h"
#include "meta/LobbyUI.h"
#include "meta/MapCell.h"
#include "meta/MenuPopup.h"
#include "meta/OutroPopup.h"
#include "meta/WorldMapPopup.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/SceneManager.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"
#include "player/HeadlessHost.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "progression/Wealth.h"
#include "progression/WealthType.h"
#include "progression/tables/TownData.h"
#include "progression/tables/TownTable.h"
#include "services/PopupUI.h"
#include "services/SoundManager.h"

namespace Tollbrook::Player {
namespace {

struct MenuScreensGame : ::testing::Test, LobbyGame {
    MenuScreensGame() : LobbyGame(11) {}
    void SetUp() override { Start(); }

    int Plays(const std::string& clip) { return t.app().System<platform::AudioSystem>().playCount(clip); }

    // Town 2's lock days met and its price in the wallet.
    static void MakeTheSecondTownBuyable() {
        // An ASSERT that fails here leaves only this helper, and the calling test runs on, so a
        // missing row shows up again as failures further down.
        TownManager* towns = TownManager::Instance();
        const TownData* row = towns->Get(2)->TownData();
        ASSERT_NE(row, nullptr);
        // The lock is on another town: the row names that town and how many business days it must
        // have behind it.
        towns->Get(row->LockTownID())->BusinessDays(row->LockTownProgressDay());
        // PriceTypes and Prices run in parallel, entry i of one belonging to entry i of the other.
        // The amounts are added to what the wallet already holds, and a price of a type other than
        // gold or diamond is not covered.
        for (size_t i = 0; i < row->PriceTypes().size(); ++i) {
            if (row->PriceTypes()[i] == WealthType::Gold) Wealth::Instance()->AddGold(row->Prices()[i]);
            if (row->PriceTypes()[i] == WealthType::Diamond) Wealth::Instance()->AddDiamond(row->Prices()[i]);
        }
        ASSERT_TRUE(towns->Get(2)->ValidPurchase());
    }
};

TEST_F(MenuScreensGame, TheFirstLobbysTutorialIsPagedThroughByThePlayerAndCounted) {
    ASSERT_TRUE(RunToQuietLobby());
    // The test taps nothing itself; the tutorial is gone through while the host steps to the quiet
    // lobby. The default of 0 makes a key that was never written fail as well.
    EXPECT_EQ(t.settings().GetInt(Config::SAVE_TUTORIAL_LOBBY_MANAGER_KEY, 0), 1);
}

TEST_F(MenuScreensGame, ATownBoughtByTapsShowsItsStoryThatIgnoresEarlyTapsAndRestartsTheMusic) {
    ASSERT_TRUE(RunToQuietLobby());
    MakeTheSecondTownBuyable();
    t.TapNamed(LobbyRoot(), "Right");
    // The move to the next town gets a second of frames before the selection is read.
    t.RunFor(1.0);
    ASSERT_TRUE(Lobby()->selectTown());
    ASSERT_EQ(Lobby()->selectTown()->ID(), 2);
    t.TapNamed(LobbyRoot(), "BuyButton");
    // Ownership is checked before another frame is stepped, while the story popup is given up to
    // five seconds to appear.
    ASSERT_TRUE(TownManager::Instance()->Get(2)->isPurchase());
    ASSERT_TRUE(host->RunUntil([] { return TopPopupAs<OutroPopup>() != nullptr; }, 5));

    // The reference turns false once the popup is destroyed, which the end of the test relies on;
    // a plain pointer would dangle there.
    platform::Ref<OutroPopup> story(TopPopupAs<OutroPopup>());
    // Picture and sound carry the number 1 although town 2 was bought, and only the label names
    // the new town.
    EXPECT_EQ(story->m_texture->texturePath(), "outro/outro_1");
    EXPECT_EQ(Plays("effect/outro_1"), 1);
    EXPECT_EQ(story->m_label->text(),
              "[ffb80b]NEW STAGE." + TownTable::GetData(2)->name_eng() + "[-]\nGRAND OPEN");
    SoundManager* sound = SoundManager::instance();
    ASSERT_TRUE(sound && sound->bgmSource);
    EXPECT_FALSE(sound->bgmSource->isPlaying());

    // The first tap falls half a second in and must be ignored. Running a full kTouchDelay after
    // it puts the second tap at kTouchDelay plus 0.5 seconds, past the delay whatever its length.
    t.RunFor(0.5);
    t.TapNamed(*story->sceneObject()->transform(), "CloseButton");
    t.Step();
    ASSERT_TRUE(story);
    EXPECT_FALSE(story->isClosing());
    t.RunFor(OutroPopup::kTouchDelay);
    t.TapNamed(*story->sceneObject()->transform(), "CloseButton");
    t.RunFor(1.0);
    EXPECT_FALSE(story);
    EXPECT_TRUE(sound->bgmSource->isPlaying());
    EXPECT_EQ(sound->GetPreBgmName(), "bgm_main");
}

TEST_F(MenuScreensGame, TheMenuButtonOpensTheMenuAndEachOfItsButtonsItsPopup) {
    ASSERT_TRUE(RunToQuietLobby());
    struct Case {
        const char* button;
        PopupType opens;
    };
    // Each pass opens the menu anew, because the end of the pass hides the menu along with the
    // popup opened from it.
    for (const Case& c :
         {Case{"AchievementButton", PopupType::AchievementPopup},
          Case{"AttendanceButton", PopupType::AttendancePopup},
          Case{"MessageButton", PopupType::MessagePopup}, Case{"SettingButton", PopupType::SettingPopup}}) {
        SCOPED_TRACE(c.button);
        t.TapNamed(LobbyRoot(), "MenuButton");
        auto* menu = TopPopupAs<MenuPopup>();
        ASSERT_NE(menu, nullptr);
        t.RunFor(1.0);
        EXPECT_FALSE(Shows(menu->m_cheatObject.get()));
        t.TapNamed(*menu->sceneObject()->transform(), c.button);
        PopupUI* opened = TopPopup();
        ASSERT_NE(opened, nullptr);
        EXPECT_EQ(opened->popupType(), c.opens);
        // Two entries mean the menu stays on the stack below the popup it opened.
        ASSERT_EQ(PopupUI::popupStack().size(), 2u);
        PopupUI::HideAllPopup();
        // A frame is stepped after hiding so that the next pass does not tap the menu button in
        // the same frame.
        t.Step();
    }
    // The synopsis button changes the scene instead of opening a popup, so it cannot share the
    // loop and comes last.
    t.TapNamed(LobbyRoot(), "MenuButton");
    auto* menu = TopPopupAs<MenuPopup>();
    ASSERT_NE(menu, nullptr);
    t.RunFor(1.0);
    t.TapNamed(*menu->sceneObject()->transform(), "SynopsisButton");
    ASSERT_TRUE(host->RunUntil([] { return platform::SceneManager::activeSceneName() == "Intro"; }, 5));
}

TEST_F(MenuScreensGame, TheMapShowsEveryTownWithTheLetterOfTheNextOwnedOneAndReplaysItsStory) {
    ASSERT_TRUE(RunToQuietLobby());
    // Ownership is set directly, with no purchase and so no price to meet first.
    TownManager::Instance()->Get(2)->isPurchase(true);
    t.TapNamed(LobbyRoot(), "MapButton");
    auto* map = TopPopupAs<WorldMapPopup>();
    ASSERT_NE(map, nullptr);
    t.RunFor(1.0);
    const auto& towns = TownManager::Instance()->Dict();
    ASSERT_EQ(map->m_cells.size(), towns.size());
    // With the first two towns owned, index 0 has the letter because the town after it is owned,
    // and index 1 has none because the third is not. Indexes 0 and 1 show as open, and the
    // selection mark is on index 1.
    for (size_t i = 0; i < towns.size(); ++i) {
        SCOPED_TRACE(i);
        const MapCell& cell = *map->m_cells[i];
        ASSERT_EQ(cell.town(), towns[i].second);
        EXPECT_EQ(cell.m_nameLabel->text(), towns[i].second->TownData()->name_eng());
        EXPECT_EQ(Shows(cell.m_letterObject.get()), i == 0);
        EXPECT_EQ(Shows(cell.m_selectObject.get()), i == 1);
        EXPECT_EQ(Shows(cell.m_openTownObject.get()), i < 2);
    }
    t.TapNamed(*map->m_cells[0]->sceneObject()->transform(), "Letter");
    auto* story = TopPopupAs<OutroPopup>();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->m_texture->texturePath(), "outro/outro_1");
}

}  // namespace
}  // namespace Tollbrook::Player
