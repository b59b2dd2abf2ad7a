/*
 * Runs the shipped lobby scene headlessly and checks what the player sees and what is saved. A
 * test first arranges progress, ownership, wealth or settings through the process-wide managers,
 * then calls Enter to load the scene, and reads the outcome from the popup stack, the towns and
 * the wealth. State that the lobby reads while starting has to be in place before Enter. Tests
 * that press lobby buttons close the start-up popups first. The fixture resets process state on
 * both sides, so no test inherits another's singletons.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "foundation/Config.h"
#include "layouts/GameStart.h"
#include "layouts/Layouts.h"
#include "meta/LobbyUI.h"
#include "meta/SelectTownUI.h"
#include "meta/WealthListUI.h"
#include "platform/base/ProcessState.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/resources/Device.h"
#include "platform/storage/SettingsStore.h"
#include "platform/testing/TestApplication.h"
#include "progression/QBUser.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "progression/Wealth.h"
#include "progression/tables/StageData.h"
#include "progression/tables/TownData.h"
#include "progression/tables/TutorialData.h"
#include "services/LangPack.h"
#include "services/LangType.h"
#include "services/PopupUI.h"
#include "shift/TutorialManager.h"

namespace Tollbrook {
namespace {

// OutOfIndex stands for both an empty stack and a null top entry, so callers compare kinds without
// checking the stack first. A check that the top is not some kind therefore also passes when
// nothing is open.
PopupType TopPopup() {
    const auto& stack = PopupUI::popupStack();
    return stack.empty() || !stack.back() ? PopupType::OutOfIndex : stack.back()->popupType();
}

// The shipped lobby over the shipped content and the player's saved state as the host prepares it.
class LobbySceneTest : public ::testing::Test {
protected:
    LobbySceneTest() : t({.contentRoot = KW_DEFAULT_CONTENT_ROOT}) {
        // The test application is already built here, as a member. The reset has to come before
        // PrepareGame, or it would discard the process-wide state prepared for the lobby.
        platform::ProcessState::ResetAll();
        PrepareGame(t.app().world());
    }
    // The destructor body runs before members are destroyed, so the reset happens while the
    // application still exists.
    ~LobbySceneTest() override { platform::ProcessState::ResetAll(); }

    // Returns nothing because gtest's ASSERT macros need a void function; the lobby and its ring
    // are handed over through the fixture's fields instead.
    void Enter() {
        t.app().Start(Layouts::kLobbyScene);
        t.Step();
        lobby = t.app().world().FindFirstActive<LobbyUI>();
        ASSERT_NE(lobby, nullptr);
        ring = lobby->m_selectTownUI.get();
        ASSERT_NE(ring, nullptr);
    }
    // Looked up on every call, so it follows a change of scene.
    platform::Transform& Root() { return *t.app().world().Find("UIRoot")->transform(); }
    void Tap(std::string_view name) { t.TapNamed(Root(), name); }
    // Closes every popup the start-up chain opens.
    void CloseChain() {
        // Closing one popup can open the next, as attendance does with the tutorial, so the second
        // wait comes before the stack is tested again. The limit of five rounds ends the loop even
        // if a popup refuses to close.
        for (int i = 0; i < 5 && !PopupUI::popupStack().empty(); ++i) {
            t.RunFor(0.5);
            platform::Transform& top = *PopupUI::popupStack().back()->sceneObject()->transform();
            // Searches under the top popup alone, so a button of the same name elsewhere is not
            // pressed. CloseButton is preferred, and Close is the fallback for popups without one.
            t.TapNamed(top,
                       platform::TestApplication::FindNamed(top, "CloseButton") ? "CloseButton" : "Close");
            t.RunFor(0.5);
        }
    }

    platform::TestApplication t;
    // Both pointers are null until Enter, do not own their objects, and belong to the scene it
    // loaded; tests that leave the lobby stop using them.
    LobbyUI* lobby = nullptr;
    SelectTownUI* ring = nullptr;
};

TEST_F(LobbySceneTest, ANewPlayerMeetsTheLobbyTutorialAndTheFirstTownReadyToStart) {
    Enter();
    EXPECT_EQ(QBUser::Scene, Scene::Lobby);
    // No day played yet: no attendance, the lobby tutorial at once.
    EXPECT_EQ(TopPopup(), PopupType::TutorialLobbyPopup);
    ASSERT_NE(lobby->selectTown(), nullptr);
    EXPECT_EQ(lobby->selectTown()->ID(), 1);
    EXPECT_TRUE(lobby->m_startButtonObject->activeSelf());
    EXPECT_FALSE(lobby->m_buyButtonObject->activeSelf());
    EXPECT_TRUE(lobby->m_snsObject->activeSelf());
    // The statistics button's picture is the language's, at its atlas size.
    const bool korean = LangPack::langType() == LangType::KOR;
    EXPECT_EQ(lobby->m_userInfoSprite->spriteName(), korean ? "user_info_korean" : "user_info");
    EXPECT_EQ(lobby->m_userInfoSprite->height(), korean ? 88 : 80);
    EXPECT_EQ(lobby->m_selectTownInfoUI->m_townNameLabel->text(),
              TownManager::Instance()->Get(1)->TownData()->name());
}

TEST_F(LobbySceneTest, TheStartButtonEntersTheCentredTownsShift) {
    Enter();
    CloseChain();
    Tap("StartButton");
    EXPECT_TRUE(
        t.RunUntil([] { return platform::SceneManager::activeSceneName() == Layouts::kGameScene; }, 900));
    ASSERT_NE(QBUser::EnterTown, nullptr);
    EXPECT_EQ(QBUser::EnterTown->ID(), 1);
    EXPECT_NE(QBUser::EnterStageData, nullptr);
}

TEST_F(LobbySceneTest, ATownIsBoughtFromTheRingAndItsStoryOpens) {
    std::shared_ptr<Town> first = TownManager::Instance()->Get(1);
    const TownData* second = TownManager::Instance()->Get(2)->TownData();
    // Sets exactly the day count the second town asks for, so this also covers the boundary:
    // reaching the threshold is enough to unlock the purchase.
    first->BusinessDays(second->LockTownProgressDay());
    TownManager::Instance()->SaveDatas();
    Wealth::Instance()->AddGold(1000000);
    Wealth::Instance()->AddDiamond(1000);
    // Read after the grants, so the later difference is the town's price alone.
    const int64_t gold = Wealth::Instance()->Gold();
    Enter();
    CloseChain();

    Tap("Right");
    t.RunFor(0.5);
    ASSERT_EQ(lobby->selectTown()->ID(), 2);
    EXPECT_TRUE(lobby->m_buyButtonObject->activeSelf());
    EXPECT_FALSE(lobby->m_startButtonObject->activeSelf());
    // The price tag shows while the town may be bought.
    const platform::Ref<WealthListUI>& price = ring->GetCenterSelectTownObject()->m_openPriceWealthListUI;
    ASSERT_TRUE(price);
    EXPECT_TRUE(price->sceneObject()->activeSelf());

    Tap("BuyButton");
    EXPECT_TRUE(TownManager::Instance()->Get(2)->isPurchase());
    EXPECT_EQ(Wealth::Instance()->Gold(), gold - second->Prices()[0]);
    EXPECT_TRUE(lobby->m_startButtonObject->activeSelf());
    EXPECT_FALSE(lobby->m_buyButtonObject->activeSelf());
    // Brackets the delay of the story popup: 0.6 s after the purchase the town's own picture is
    // shown but no story, and by 1.3 s (0.6 + 0.7) the story is on top.
    t.RunFor(0.6);
    EXPECT_EQ(ring->GetCenterSelectTownObject()->m_townSprite->spriteName(), second->TownFileName());
    EXPECT_NE(TopPopup(), PopupType::OutroPopup);
    t.RunFor(0.7);
    EXPECT_EQ(TopPopup(), PopupType::OutroPopup);
}

TEST_F(LobbySceneTest, ASaveWithoutAnOwnedTownOpensOnTheFirstTownAndOwnsItAgain) {
    // With an argument isPurchase writes the ownership, without one it reads it. Saved before
    // Enter so that the lobby starts from a player who lost the first town.
    TownManager::Instance()->Get(1)->isPurchase(false);
    TownManager::Instance()->SaveDatas();
    Enter();
    EXPECT_EQ(ring->centerID(), 1);
    ASSERT_NE(lobby->selectTown(), nullptr);
    EXPECT_TRUE(lobby->selectTown()->isPurchase());
    EXPECT_TRUE(lobby->m_startButtonObject->activeSelf());
}

TEST_F(LobbySceneTest, TheShareRewardIsGivenOnceAndItsButtonStaysHidden) {
    Enter();
    CloseChain();
    const int64_t diamonds = Wealth::Instance()->Diamond();
    Tap("SnsButton");
    EXPECT_EQ(Wealth::Instance()->Diamond(), diamonds + LobbyUI::kSnsRewardDiamond);
    EXPECT_EQ(t.app().settings().GetInt(Config::SAVE_SNS_REWARD_KEY, 0), 1);
    EXPECT_EQ(t.app().device().openedUrls().size(), 1u);
    EXPECT_EQ(TopPopup(), PopupType::RewardPopup);
    EXPECT_FALSE(lobby->m_snsObject->activeSelf());

    // The button is hidden by now, so the handler is called directly: a second call must neither
    // pay again nor open another page.
    lobby->onClickSns();
    EXPECT_EQ(Wealth::Instance()->Diamond(), diamonds + LobbyUI::kSnsRewardDiamond);
    EXPECT_EQ(t.app().device().openedUrls().size(), 1u);
}

TEST_F(LobbySceneTest, EveryLobbyButtonOpensItsScreen) {
    struct Case {
        std::string_view button;
        PopupType kind;
    };
    const Case cases[] = {
        {"MenuButton", PopupType::MenuPopup},
        {"UpgradeButton", PopupType::UpgradePopup},
        {"VipButton", PopupType::VipPopup},
        {"GachaButton", PopupType::VipRandomInvitePopup},
        {"MapButton", PopupType::WorldMapPopup},
        {"CollectButton", PopupType::CollectPopup},
        {"UserInfoButton", PopupType::UserInfoPopup},
        {"TownUpgradeButton", PopupType::TownUpgradePopup},
        {"TownQuestButton", PopupType::TownQuestPopup},
        {"BoosterButton", PopupType::BoosterPurchasePopup},
    };
    Enter();
    CloseChain();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Tap(c.button);
        EXPECT_EQ(TopPopup(), c.kind);
        t.RunFor(0.5);
        // Each popup is hidden and the stack checked empty before the next press, so one button's
        // popup cannot be mistaken for another's or cover the lobby.
        PopupUI::HidePopup();
        t.RunFor(0.5);
        EXPECT_TRUE(PopupUI::popupStack().empty());
    }
}

TEST_F(LobbySceneTest, TheFarmButtonLeadsToTheFarmAndBack) {
    Enter();
    CloseChain();
    Tap("FarmButton");
    EXPECT_TRUE(
        t.RunUntil([] { return platform::SceneManager::activeSceneName() == Layouts::kFarmScene; }, 60));
    // The first visit opens the collection book over the farm.
    t.RunFor(1.0);
    // The book has to go before BackButton is pressed.
    PopupUI::HidePopup();
    t.RunFor(1.0);
    t.TapNamed(*t.app().world().Find("UIRoot")->transform(), "BackButton");
    EXPECT_TRUE(
        t.RunUntil([] { return platform::SceneManager::activeSceneName() == Layouts::kLobbyScene; }, 60));
}

TEST_F(LobbySceneTest, AfterADayPlayedAttendanceOpensFirstAndTheTutorialFollowsIt) {
    // One played day is the only difference from a new player. Attendance must then stand alone on
    // the stack, with the tutorial opening only once it is closed.
    TownManager::Instance()->Get(1)->BusinessDays(1);
    TownManager::Instance()->SaveDatas();
    Enter();
    EXPECT_EQ(TopPopup(), PopupType::AttendancePopup);
    EXPECT_EQ(PopupUI::popupStack().size(), 1u);
    t.RunFor(0.5);
    PopupUI::HidePopup();
    t.RunFor(0.5);
    EXPECT_EQ(TopPopup(), PopupType::TutorialLobbyPopup);
}

TEST_F(LobbySceneTest, ATutorialReadToTheEndTwiceOpensNoMore) {
    // Stored before Enter because the start-up chain decides then. No day has been played, so
    // attendance stays away too and the stack is empty.
    t.app().settings().SetInt(Config::SAVE_TUTORIAL_LOBBY_MANAGER_KEY, 2);
    Enter();
    EXPECT_TRUE(PopupUI::popupStack().empty());
}

TEST_F(LobbySceneTest, ARefusedPurchaseChangesNothingButTheShopPrompt) {
    std::shared_ptr<Town> first = TownManager::Instance()->Get(1);
    // The town is unlocked but no gold is granted, so the buy button shows and the purchase fails
    // on price alone.
    first->BusinessDays(TownManager::Instance()->Get(2)->TownData()->LockTownProgressDay());
    TownManager::Instance()->SaveDatas();
    Enter();
    CloseChain();
    Tap("Right");
    t.RunFor(0.5);
    ASSERT_TRUE(lobby->m_buyButtonObject->activeSelf());
    const int64_t gold = Wealth::Instance()->Gold();
    lobby->onClickBuyTown();
    EXPECT_FALSE(TownManager::Instance()->Get(2)->isPurchase());
    EXPECT_EQ(Wealth::Instance()->Gold(), gold);
    EXPECT_TRUE(lobby->m_buyButtonObject->activeSelf());
    // Longer than the 1.3 s within which a real purchase opens its story, so a story started by
    // mistake would have appeared. The whole stack is searched because the shop prompt could lie
    // above it.
    t.RunFor(1.5);
    for (const auto& popup : PopupUI::popupStack()) EXPECT_NE(popup->popupType(), PopupType::OutroPopup);
}

TEST_F(LobbySceneTest, StartArmsTheStagesTutorialOnlyWhileItIsAheadOfTheLastOneDone) {
    Enter();
    CloseChain();
    const StageData* stage = TownManager::Instance()->Get(1)->GetStageData();
    ASSERT_NE(stage, nullptr);
    ASSERT_GT(stage->TutorialID(), 0) << "the first day teaches";
    TutorialManager* tutorial = TutorialManager::Instance();
    struct Case {
        int lastDone;
        bool armed;
    };
    // If the stage's tutorial is 1, a last one done of 0 arms it and 1 does not. The armed case
    // runs first, so the second also proves that starting again drops a tutorial armed earlier.
    for (const Case c : {Case{stage->TutorialID() - 1, true}, Case{stage->TutorialID(), false}}) {
        SCOPED_TRACE(c.lastDone);
        tutorial->LastTutorialID = c.lastDone;
        lobby->onClickStart();
        EXPECT_EQ(tutorial->IsPlaying(), c.armed);
        ASSERT_EQ(tutorial->CurrentTutorialData() != nullptr, c.armed);
        if (c.armed) {
            EXPECT_EQ(tutorial->CurrentTutorialData()->id(), stage->TutorialID());
        }
    }
}

}  // namespace
}  // namespace Tollbrook
