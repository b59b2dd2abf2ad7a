/*
 * Opens the menu, world map, story and tutorial popups in a MenuTestScene and checks what they
 * show, what their buttons lead to and what stays behind after they close. Each case builds its
 * own scene, sets up player state such as owned towns or a finished achievement, and then calls
 * Open, which shows the popup and runs one frame. State that has to be visible on opening must
 * therefore be set before Open. Tests that look at a popup after it may have closed hold it in a
 * platform::Ref, which tests false once the popup is gone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "MenuTestScene.h"
#include "foundation/Config.h"
#include "meta/TownPopupDatas.h"
#include "platform/base/Formatter.h"
#include "platform/storage/SettingsStore.h"
#include "progression/Achievement.h"
#include "progression/AchievementManager.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "progression/tables/SideDishTable.h"
#include "progression/tables/TownData.h"
#include "progression/tables/TownTable.h"
#include "services/LangPack.h"
#include "services/SoundManager.h"
#include "shift/TutorialPopupData.h"

using namespace Tollbrook;
using Tollbrook::testing::MenuTestScene;

namespace {

// An unset reference counts as hidden, so callers need no null check of their own.
bool Shown(const platform::Ref<platform::SceneObject>& obj) {
    return obj && obj->activeSelf();
}

// Makes the first achievement claimable.
void FinishAnAchievement() {
    // Adding the full goal finishes the record of a new player in one step, whatever goal the
    // table sets.
    Achievement& record = *AchievementManager::Instance()->Datas().front();
    record.AddValue(record.GetGoal());
}

// Reads the counter straight from the settings store; a key that was never written reads as 0.
int TutorialReadings() {
    return platform::Application::current().settings().GetInt(Config::SAVE_TUTORIAL_LOBBY_MANAGER_KEY, 0);
}

TEST(MenuPopup, TheAchievementBadgeFollowsAWaitingRewardAndTheCheatButtonStaysHidden) {
    for (const bool waiting : {false, true}) {
        SCOPED_TRACE(waiting);
        // Each pass gets a fresh scene, because the badge must match the state in which the popup
        // was opened.
        MenuTestScene s;
        if (waiting) FinishAnAchievement();
        ASSERT_EQ(AchievementManager::Instance()->IsRewardAchievement(), waiting);
        auto* menu = s.Open<MenuPopup>(PopupType::MenuPopup);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(Shown(menu->m_badgeAchievementObject), waiting);
        // The cheat button follows the build's flag and not the loop variable, so both passes
        // expect the same value.
        EXPECT_EQ(Shown(menu->m_cheatObject), Config::DEVELOPMENT);
    }
}

TEST(MenuPopup, EachButtonOpensItsPopupAboveTheMenu) {
    struct Case {
        // CallMethod takes the handler as text, so these strings must match the popup's own names
        // letter for letter, unusual spellings included.
        std::string_view handler;
        PopupType opens;
    };
    for (const Case& c :
         {Case{"onClickAchievement", PopupType::AchievementPopup},
          Case{"onClickAttendace", PopupType::AttendancePopup},
          Case{"onClickMessage", PopupType::MessagePopup}, Case{"onClickSetting", PopupType::SettingPopup},
          Case{"onCilckCheat", PopupType::CheatPopup}}) {
        SCOPED_TRACE(c.handler);
        MenuTestScene s;
        auto* menu = s.Open<MenuPopup>(PopupType::MenuPopup);
        ASSERT_NE(menu, nullptr);
        // Counted after the menu has opened, so the check below sees just the sound of the click.
        const int clicks = s.Plays("effect/btn_main");
        ASSERT_TRUE(menu->CallMethod(c.handler));
        // The stack grows upwards: the menu stays at index 0 and the new popup is the last entry,
        // which Top returns.
        ASSERT_EQ(PopupUI::popupStack().size(), 2u);
        EXPECT_EQ(PopupUI::popupStack()[0].get(), menu);
        EXPECT_EQ(MenuTestScene::Top()->popupType(), c.opens);
        EXPECT_EQ(s.Plays("effect/btn_main"), clicks + 1);
    }
}

TEST(MenuPopup, TheSynopsisButtonLoadsTheStoryIntro) {
    MenuTestScene s;
    auto* menu = s.Open<MenuPopup>(PopupType::MenuPopup);
    ASSERT_NE(menu, nullptr);
    menu->onClickSynopsis();
    // The scene change is not read right after the click; two frames run first so that it can take
    // effect.
    s.Step(2);
    EXPECT_EQ(platform::SceneManager::activeSceneName(), MenuPopup::kIntroScene);
}

TEST(MenuPopup, AClaimInTheAchievementsClearsTheMenusBadgeWhenTheyClose) {
    MenuTestScene s;
    FinishAnAchievement();
    auto* menu = s.Open<MenuPopup>(PopupType::MenuPopup);
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(Shown(menu->m_badgeAchievementObject));
    menu->onClickAchievement();
    PopupUI* achievements = MenuTestScene::Top();
    ASSERT_EQ(achievements->popupType(), PopupType::AchievementPopup);
    // The claim goes directly to the record, since the achievement popup is a plain PopupUI in
    // this scene. The badge is still lit afterwards: claiming alone does not refresh the menu.
    ASSERT_TRUE(AchievementManager::Instance()->Datas().front()->onReward());
    EXPECT_TRUE(Shown(menu->m_badgeAchievementObject));
    // Closing the popup on top is what makes the menu look at the achievements again.
    achievements->_hideUI();
    EXPECT_FALSE(Shown(menu->m_badgeAchievementObject));
}

TEST(MenuPopup, TheAchievementsOutlivingTheMenuCloseWithoutReachingIt) {
    MenuTestScene s;
    auto* menu = s.Open<MenuPopup>(PopupType::MenuPopup);
    ASSERT_NE(menu, nullptr);
    menu->onClickAchievement();
    platform::Ref<PopupUI> achievements(MenuTestScene::Top());
    // The order is the point here: the menu closes first and a frame passes, so the later close of
    // the achievements has no menu left to refresh.
    menu->_hideUI();
    s.Step();
    ASSERT_TRUE(achievements);
    achievements->_hideUI();
    s.Step();
    EXPECT_TRUE(PopupUI::popupStack().empty());
}

// Towns 1 and 2 owned, town 3's lock days met, the rest not.
void OwnTwoTownsWithTheThirdBuyable() {
    TownManager* towns = TownManager::Instance();
    towns->Get(2)->isPurchase(true);
    const TownData* third = towns->Get(3)->TownData();
    ASSERT_NE(third, nullptr);
    // The days go to the town that the third row names as its lock, not to town 3 itself. Both
    // values come from the table, so the setup still fits when the table changes.
    towns->Get(third->LockTownID())->BusinessDays(third->LockTownProgressDay());
}

TEST(WorldMapPopup, EachCellShowsItsTownsStateAndTheLetterOfTheTownOpenedAfterIt) {
    MenuTestScene s;
    OwnTwoTownsWithTheThirdBuyable();
    ASSERT_TRUE(TownManager::Instance()->Get(3)->ValidPurchase());
    ASSERT_FALSE(TownManager::Instance()->Get(4)->ValidPurchase());
    const int maps = s.Plays("effect/map_on");
    auto* map = s.Open<WorldMapPopup>(PopupType::WorldMapPopup);
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(s.Plays("effect/map_on"), maps + 1);

    struct Case {
        int town;
        bool open, coin, lock, select, letter;
    };
    // Town 1 has a letter because town 2 after it is owned. Town 2 is the highest owned one, so it
    // is selected, and it has no letter while town 3 is not owned. Town 3 can be bought and shows
    // the coin; 4 and 7 show the lock.
    for (const Case& c :
         {Case{1, true, false, false, false, true}, Case{2, true, false, false, true, false},
          Case{3, false, true, false, false, false}, Case{4, false, false, true, false, false},
          Case{7, false, false, true, false, false}}) {
        SCOPED_TRACE(c.town);
        // Cells count from 0 and towns from 1, so town 7 is in cell 6, the last of the seven laid
        // out by default.
        const MapCell& cell = *map->m_cells[c.town - 1];
        ASSERT_TRUE(cell.town());
        EXPECT_EQ(cell.town()->ID(), c.town);
        EXPECT_EQ(cell.m_nameLabel->text(), TownTable::GetData(c.town)->name_eng());
        EXPECT_EQ(Shown(cell.m_openTownObject), c.open);
        EXPECT_EQ(Shown(cell.m_closeTownObject), !c.open);
        EXPECT_EQ(Shown(cell.m_coinObject), c.coin);
        EXPECT_EQ(Shown(cell.m_lockObject), c.lock);
        EXPECT_EQ(Shown(cell.m_selectObject), c.select);
        EXPECT_EQ(Shown(cell.m_letterObject), c.letter);
    }
}

TEST(WorldMapPopup, TheLastOwnedTownShowsNoLetterForATownThatDoesNotExist) {
    MenuTestScene s;
    for (const auto& [id, town] : TownManager::Instance()->Dict()) town->isPurchase(true);
    auto* map = s.Open<WorldMapPopup>(PopupType::WorldMapPopup);
    ASSERT_NE(map, nullptr);
    // The last town's cell is at the town count minus one. This needs a layout with at least as
    // many cells as there are towns.
    const MapCell& last = *map->m_cells[TownManager::Instance()->Dict().size() - 1];
    EXPECT_TRUE(Shown(last.m_selectObject));
    EXPECT_FALSE(Shown(last.m_letterObject));
    EXPECT_TRUE(Shown(map->m_cells[0]->m_letterObject));
}

TEST(WorldMapPopup, CellsAndTownsOfDifferentCountsFillWhatBothHave) {
    const int towns = static_cast<int>(TownTable::Datas().size());
    // One layout has too few cells and the other has two to spare: seven towns would give 3 and 9
    // cells.
    for (const int cells : {3, towns + 2}) {
        SCOPED_TRACE(cells);
        MenuTestScene s({.mapCells = cells});
        auto* map = s.Open<WorldMapPopup>(PopupType::WorldMapPopup);
        ASSERT_NE(map, nullptr);
        const int filled = static_cast<int>(TownManager::Instance()->Dict().size());
        for (int i = 0; i < cells; ++i) {
            const MapCell& cell = *map->m_cells[i];
            // With fewer cells than towns every cell is filled; with two spare ones, filling stops
            // at the town count.
            EXPECT_EQ(static_cast<bool>(cell.town()), i < filled) << i;
            // A spare cell keeps its layout state: everything as laid out, shown.
            if (i >= filled) {
                EXPECT_TRUE(Shown(cell.m_lockObject) && Shown(cell.m_openTownObject));
            }
        }
    }
}

TEST(WorldMapPopup, ALetterReplaysTheStoryOfTheNextTown) {
    MenuTestScene s;
    OwnTwoTownsWithTheThirdBuyable();
    auto* map = s.Open<WorldMapPopup>(PopupType::WorldMapPopup);
    ASSERT_NE(map, nullptr);
    // Cell 0 is town 1, and its letter tells of the opening of town 2. The picture number is one
    // below the new town's ID, hence outro_1.
    map->m_cells[0]->onClickLetter();
    auto* story = MenuTestScene::TopAs<OutroPopup>();
    ASSERT_NE(story, nullptr);
    EXPECT_EQ(story->m_texture->texturePath(), "outro/outro_1");
    EXPECT_EQ(story->m_label->text(),
              platform::Formatter::Format(OutroPopup::kTitleFormat, TownTable::GetData(2)->name_eng()));
}

TEST(OutroPopup, ShowsTheNewTownsPageAndPlaysItsClipWithTheMusicStopped) {
    MenuTestScene s;
    SoundManager* sound = SoundManager::instance();
    ASSERT_NE(sound, nullptr);
    // Music has to be playing first, or finding it stopped later would prove nothing.
    sound->PlayBgm(SoundType::bgm, "bgm_main", 1.0f);
    ASSERT_TRUE(sound->bgmSource->isPlaying());
    auto* story = s.Open<OutroPopup>(PopupType::OutroPopup, std::make_shared<OutroPopupData>(3));
    ASSERT_NE(story, nullptr);
    // Town 3 uses number 2 for both the picture and the clip.
    EXPECT_EQ(story->m_texture->texturePath(), "outro/outro_2");
    EXPECT_EQ(s.Plays("effect/outro_2"), 1);
    EXPECT_FALSE(sound->bgmSource->isPlaying());
    // The title is spelled out here, while the letter test builds it from kTitleFormat, so a
    // change to the format itself shows up in this check.
    EXPECT_EQ(story->m_label->text(),
              "[ffb80b]NEW STAGE." + TownTable::GetData(3)->name_eng() + "[-]\nGRAND OPEN");
}

TEST(OutroPopup, TapsInTheFirstTwoSecondsAreIgnoredAndClosingRestartsTheLobbyMusic) {
    MenuTestScene s;
    SoundManager* sound = SoundManager::instance();
    ASSERT_NE(sound, nullptr);
    platform::Ref<OutroPopup> story(
        s.Open<OutroPopup>(PopupType::OutroPopup, std::make_shared<OutroPopupData>(3)));
    ASSERT_TRUE(story);
    // At 1.5 seconds the tap falls inside the two-second wait. The further 0.6 seconds below bring
    // the total to about 2.1, just past it.
    s.RunFor(1.5);
    story->onClick();
    s.Step();
    ASSERT_TRUE(story);
    EXPECT_FALSE(story->isClosing());
    s.RunFor(0.6);
    // Counted before the tap that is accepted, so the one extra start must come from closing.
    const int starts = s.Plays("bgm/bgm_main");
    story->onClick();
    s.RunFor(1.0);
    EXPECT_FALSE(story);
    EXPECT_EQ(s.Plays("bgm/bgm_main"), starts + 1);
    EXPECT_TRUE(sound->bgmSource->isPlaying());
}

TEST(OutroPopup, ATownWithoutRowPictureOrClipShowsNothingAndPlaysNothing) {
    MenuTestScene s;
    const int towns = static_cast<int>(TownTable::Datas().size());
    // No row has this ID. The number for picture and clip is one lower, so with seven towns the ID
    // would be 12 and the clip outro_11.
    auto* story = s.Open<OutroPopup>(PopupType::OutroPopup, std::make_shared<OutroPopupData>(towns + 5));
    ASSERT_NE(story, nullptr);
    // This is the text the scene's template gives the label, so the popup has not written a title.
    EXPECT_EQ(story->m_label->text(), "as laid out");
    EXPECT_TRUE(story->m_texture->texturePath().empty());
    EXPECT_EQ(s.Plays("effect/outro_" + std::to_string(towns + 4)), 0);
}

TEST(TutorialLobbyPopup, EachTapShowsTheNextPageAndTheLastClosesAndCountsAReading) {
    MenuTestScene s;
    platform::Ref<TutorialLobbyPopup> tutorial(s.Open<TutorialLobbyPopup>(PopupType::TutorialLobbyPopup));
    ASSERT_TRUE(tutorial);
    // Reads the layers again on each call, so it can follow every tap. It must not be called once
    // the tutorial has gone.
    const auto shownPages = [&] {
        std::vector<bool> shown;
        for (const auto& page : tutorial->m_layers) shown.push_back(Shown(page));
        return shown;
    };
    EXPECT_EQ(shownPages(), (std::vector<bool>{true, false, false}));
    tutorial->onClick();
    EXPECT_EQ(shownPages(), (std::vector<bool>{false, true, false}));
    tutorial->onClick();
    EXPECT_EQ(shownPages(), (std::vector<bool>{false, false, true}));
    EXPECT_EQ(TutorialReadings(), 0);
    // The third tap finds no page after the third one. The popup is gone without another frame
    // because this layout has no slide-out.
    tutorial->onClick();
    EXPECT_FALSE(tutorial);
    EXPECT_EQ(TutorialReadings(), 1);
}

TEST(TutorialLobbyPopup, TapsWhileItSlidesOutCountNothingMore) {
    MenuTestScene s({.slideOut = true});
    platform::Ref<TutorialLobbyPopup> tutorial(s.Open<TutorialLobbyPopup>(PopupType::TutorialLobbyPopup));
    ASSERT_TRUE(tutorial);
    // One tap per page: with three pages, two taps turn the page and the third starts the close.
    // The slide-out keeps the popup alive, so the loop can go on reading its layers.
    for (size_t i = 0; i < tutorial->m_layers.size(); ++i) tutorial->onClick();
    ASSERT_TRUE(tutorial);
    EXPECT_TRUE(tutorial->isClosing());
    // These taps arrive after the reading was counted, and the count must still be 1 at the end.
    tutorial->onClick();
    tutorial->onClick();
    s.RunFor(1.0);
    EXPECT_FALSE(tutorial);
    EXPECT_EQ(TutorialReadings(), 1);
}

TEST(TutorialLobbyPopup, ClosedAnotherWayItLeavesTheCountAsItWas) {
    MenuTestScene s;
    platform::Ref<TutorialLobbyPopup> tutorial(s.Open<TutorialLobbyPopup>(PopupType::TutorialLobbyPopup));
    ASSERT_TRUE(tutorial);
    tutorial->onClick();
    // This closes the popup from its second page without a tap past the last one, so no reading is
    // counted.
    tutorial->HideUI();
    s.RunFor(1.0);
    EXPECT_FALSE(tutorial);
    EXPECT_EQ(TutorialReadings(), 0);
}

TEST(TutorialLobbyPopup, WithoutPagesTheFirstTapClosesIt) {
    MenuTestScene s({.pages = 0});
    platform::Ref<TutorialLobbyPopup> tutorial(s.Open<TutorialLobbyPopup>(PopupType::TutorialLobbyPopup));
    ASSERT_TRUE(tutorial);
    // With no layers there is no next page, so the first tap already closes the popup and counts
    // as a reading.
    tutorial->onClick();
    EXPECT_FALSE(tutorial);
    EXPECT_EQ(TutorialReadings(), 1);
}

TEST(TutorialPopup, ShowsThePagesPictureAndTextAndTheSideDishNames) {
    MenuTestScene s;
    // Three rows of the sample table under the ids 3, 4 and 6, renamed in every language.
    std::ifstream sample(std::string(std::getenv("KW_CONTENT_ROOT")) + "/SideDishs.txt");
    // The header is kept as it is, so the rebuilt table has the sample's columns.
    std::string header;
    std::getline(sample, header);
    std::string rows;
    for (const auto& [id, name] : {std::pair{3, "Peach tart"}, {4, "Plum cake"}, {6, "Fig roll"}}) {
        std::string line;
        ASSERT_TRUE(std::getline(sample, line));
        std::vector<std::string> cells;
        std::stringstream in(line);
        // Empty cells between tabs are kept as empty strings, but an empty cell at the very end of
        // the line is dropped.
        for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
        // Cell 0 takes the ID and cells 1 to 10 the name, so the row must be long enough for these
        // writes.
        ASSERT_GT(cells.size(), 11u);
        cells[0] = std::to_string(id);
        for (int i = 1; i <= 10; ++i) cells[i] = name;
        // The tab goes in front of each cell but the first, so the row ends without one.
        for (size_t i = 0; i < cells.size(); ++i) rows += (i ? "\t" : "") + cells[i];
        rows += "\n";
    }
    s.Replace<SideDishTable>(header + "\n" + rows);
    ASSERT_NE(SideDishTable::GetData(3), nullptr);
    auto* help = s.Open<TutorialPopup>(PopupType::TutorialPopup, std::make_shared<TutorialPopupData>(2));
    ASSERT_NE(help, nullptr);
    // Pages count from 0 and the text keys from 1: page 2 shows picture index 2 and the text
    // TutorialPopup_3.
    for (size_t i = 0; i < help->m_images.size(); ++i) EXPECT_EQ(Shown(help->m_images[i]), i == 2) << i;
    EXPECT_EQ(help->m_descLabel->text(), LangPack::Get("TutorialPopup_3"));
    // Rules out a label that shows the key itself instead of a text.
    EXPECT_NE(help->m_descLabel->text(), "TutorialPopup_3");
    std::vector<std::string> names;
    for (const auto& label : help->m_nameLabels) names.push_back(label->text());
    // The four labels stand for the IDs 3 to 6. ID 5 has no row, so the third label keeps its
    // layout text.
    EXPECT_EQ(names, (std::vector<std::string>{"Peach tart", "Plum cake", "as laid out", "Fig roll"}));
}

TEST(TutorialPopup, APagePastThePicturesHidesThemAll) {
    MenuTestScene s({.helpPages = 2});
    // Page 5 is past the two pictures laid out here, yet the text still follows the page number
    // and uses key 6.
    auto* help = s.Open<TutorialPopup>(PopupType::TutorialPopup, std::make_shared<TutorialPopupData>(5));
    ASSERT_NE(help, nullptr);
    for (const auto& image : help->m_images) EXPECT_FALSE(Shown(image));
    EXPECT_EQ(help->m_descLabel->text(), LangPack::Get("TutorialPopup_6"));
}

}  // namespace
