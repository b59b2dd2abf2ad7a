/*
 * Follows the tutorial driver through arming a step, moving along the chain and back, saving,
 * loading and the end of a scene. A step in hand goes with Play; without one, None means stopped
 * and Complete means the chain ran to its end. The driver is one shared instance, so each test
 * first builds its content and loads the steps, and the tests that install hooks clear them before
 * and after. Progress is stored as the id of the last step passed, not of the one being shown.
 */
#include "shift/TutorialManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "OrderTestContent.h"
#include "TutorialTestSteps.h"
#include "foundation/Config.h"
#include "platform/core/SceneObject.h"
#include "platform/net/RecordingAnalyticsService.h"
#include "platform/storage/MemorySettingsStore.h"
#include "progression/ShiftHooks.h"
#include "progression/tables/TutorialTable.h"
#include "services/UIManager.h"

namespace Tollbrook {
namespace {

// Gives 0 when the driver holds no step.
int CurrentId() {
    const TutorialData* step = TutorialManager::Instance()->CurrentTutorialData();
    return step ? step->id() : 0;
}

TEST(TutorialManager, ArmingAStepPlaysItAndArmingNoneStops) {
    OrderTestContent c;
    LoadTutorialSteps(c);
    TutorialManager* tutorial = TutorialManager::Instance();
    EXPECT_EQ(tutorial->TutorialStatus, TutorialStatus::None);

    tutorial->SetTutorial(TutorialTable::GetData(1));
    EXPECT_EQ(tutorial->TutorialStatus, TutorialStatus::Play);
    EXPECT_EQ(CurrentId(), 1);

    // Null is a valid argument and means stop. It leaves None, not Complete, since the chain was
    // not played to its end.
    tutorial->SetTutorial(nullptr);
    EXPECT_EQ(tutorial->TutorialStatus, TutorialStatus::None);
    EXPECT_EQ(tutorial->CurrentTutorialData(), nullptr);
}

TEST(TutorialManager, StepsFollowTheirChainAndCompletePastTheLast) {
    OrderTestContent c;
    LoadTutorialSteps(c);
    TutorialManager* tutorial = TutorialManager::Instance();
    tutorial->SetTutorial(TutorialTable::GetData(1));

    tutorial->NextTutorial();
    EXPECT_EQ(CurrentId(), 2);
    tutorial->NextTutorial();
    EXPECT_EQ(CurrentId(), 3);
    EXPECT_EQ(tutorial->TutorialStatus, TutorialStatus::Play);

    // Step 3 is the last, so this call leaves no current step and marks the tutorial Complete.
    tutorial->NextTutorial();
    EXPECT_EQ(tutorial->CurrentTutorialData(), nullptr);
    EXPECT_EQ(tutorial->TutorialStatus, TutorialStatus::Complete);

    // Nothing is left to advance.
    tutorial->NextTutorial();
    EXPECT_EQ(tutorial->TutorialStatus, TutorialStatus::Complete);
}

TEST(TutorialManager, SavingStoresTheLastStepPassedAndSendsOnlyATextOfTwoOrMoreCharacters) {
    struct Case {
        const char* name;
        int advances;
        int saved;
        size_t events;
    };
    // Starting at step 1, n advances pass step n, and that step is saved: two advances stand on
    // step 3 but save 2. The event depends on the text of the same step, so only step 2 sends one;
    // step 1 has no text and step 3 has a single letter.
    const std::vector<Case> cases = {
        {"before any step was passed", 0, 0, 0},
        {"a step without a text", 1, 1, 0},
        {"a step with a text", 2, 2, 1},
        {"the last step of a finished tutorial, a one-letter text", 3, 3, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // Built anew for each case, so that stored values and sent events do not add up from one
        // case to the next.
        OrderTestContent c;
        LoadTutorialSteps(c);
        TutorialManager* tutorial = TutorialManager::Instance();
        tutorial->SetTutorial(TutorialTable::GetData(1));
        for (int i = 0; i < k.advances; ++i) tutorial->NextTutorial();

        tutorial->SaveDatas();

        EXPECT_EQ(tutorial->LastTutorialID, k.saved);
        // The default of -1 tells a missing key from a stored 0: before any step is passed,
        // nothing is written.
        EXPECT_EQ(c.t().settings().GetInt(Config::SAVE_TUTORIAL_MANAGER_KEY, -1),
                  k.saved == 0 ? -1 : k.saved);
        EXPECT_EQ(c.t().analytics().events().size(), k.events);
        if (k.events == 1) {
            EXPECT_EQ(c.t().analytics().events()[0].name, "tutorial_cup");
        }
    }
}

TEST(TutorialManager, LoadingReadsTheLastFinishedStep) {
    OrderTestContent c;
    LoadTutorialSteps(c);
    // A leftover value, so that the 0 below proves the load replaced it although no key was
    // stored.
    TutorialManager::Instance()->LastTutorialID = 5;
    TutorialManager::Instance()->LoadDatas();
    EXPECT_EQ(TutorialManager::Instance()->LastTutorialID, 0);

    c.t().settings().SetInt(Config::SAVE_TUTORIAL_MANAGER_KEY, 1203);
    TutorialManager::Instance()->LoadDatas();
    EXPECT_EQ(TutorialManager::Instance()->LastTutorialID, 1203);
}

TEST(TutorialManager, AStepSavedAsAnotherKindReadsAsNoneAndIsKeptAside) {
    OrderTestContent c;
    LoadTutorialSteps(c);
    struct Case {
        const char* name;
        std::function<void(platform::SettingsStore&)> store;
        std::string kept;
    };
    // The fraction must not be cut to step 2. It counts as the wrong kind, reads as 0 and is kept
    // aside as the text 2.5.
    const Case cases[] = {
        {"text", [](platform::SettingsStore& s) { s.SetString(Config::SAVE_TUTORIAL_MANAGER_KEY, "12x"); },
         "12x"},
        {"a fraction",
         [](platform::SettingsStore& s) { s.SetFloat(Config::SAVE_TUTORIAL_MANAGER_KEY, 2.5f); }, "2.5"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        TutorialManager::Instance()->LastTutorialID = 5;
        k.store(c.t().settings());
        TutorialManager::Instance()->LoadDatas();
        EXPECT_EQ(TutorialManager::Instance()->LastTutorialID, 0);
        ASSERT_FALSE(c.t().settings().setAsideEntries().empty());
        // The cases share one store and its kept entries pile up, so the newest one belongs to
        // this case.
        EXPECT_EQ(c.t().settings().setAsideEntries().back().key, Config::SAVE_TUTORIAL_MANAGER_KEY);
        EXPECT_EQ(c.t().settings().setAsideEntries().back().text, k.kept);
    }
}

TEST(TutorialManager, TheSceneEndDropsOnlyATutorialItShowed) {
    struct Case {
        const char* name;
        bool shown;
        int advances;
        TutorialStatus status;
        int current;
    };
    // The end of the scene drops a step only if it was shown. The first case keeps step 1 in Play,
    // the second moves to step 2 and loses it, and the third is past step 3 already, so its
    // Complete must survive.
    const Case cases[] = {
        // Armed by the result popup for the next scene, before this one goes.
        {"armed, not shown yet", false, 0, TutorialStatus::Play, 1},
        {"shown and playing", true, 1, TutorialStatus::None, 0},
        {"shown to its end", true, 3, TutorialStatus::Complete, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OrderTestContent c;
        LoadTutorialSteps(c);
        // The hooks are shared by the whole program, so they are emptied before the install and
        // again at the end of each case.
        UIManager::backKeyHooks() = BackKeyHooks{};
        TutorialManager::InstallHooks();
        TutorialManager* tutorial = TutorialManager::Instance();
        tutorial->SetTutorial(TutorialTable::GetData(1));
        // This call makes the tutorial count as shown; arming it is not enough.
        if (k.shown) tutorial->ExcuteCurrentTutotial();
        for (int i = 0; i < k.advances; ++i) tutorial->NextTutorial();
        platform::SceneObject* target = platform::SceneObject::Create("Target");
        // The selected object must be let go in all three cases, even where the tutorial itself
        // stays armed for the next scene.
        tutorial->SelectObject = target;

        tutorial->EndScene();

        EXPECT_EQ(tutorial->TutorialStatus, k.status);
        EXPECT_EQ(CurrentId(), k.current);
        // The back key hook follows the current step and not what is on screen, so it also reports
        // a tutorial that is armed but not shown yet.
        EXPECT_EQ(UIManager::backKeyHooks().isTutorialShowing(), k.current != 0);
        EXPECT_FALSE(tutorial->IsSelected(target));
        UIManager::backKeyHooks() = BackKeyHooks{};
    }
}

TEST(TutorialManager, SteppingBackTwiceShowsThePreviousStepBothTimes) {
    OrderTestContent c;
    LoadTutorialSteps(c);
    TutorialManager* tutorial = TutorialManager::Instance();
    tutorial->SetTutorial(TutorialTable::GetData(1));
    // Step 1 has nothing before it, so stepping back leaves it in place.
    tutorial->PreTutorial();
    EXPECT_EQ(CurrentId(), 1);

    tutorial->NextTutorial();
    tutorial->NextTutorial();
    ASSERT_EQ(CurrentId(), 3);
    tutorial->PreTutorial();
    EXPECT_EQ(CurrentId(), 2);
    // The second call does not walk further down the chain to step 1; it shows step 2 again, and
    // the tutorial keeps playing.
    tutorial->PreTutorial();
    EXPECT_EQ(CurrentId(), 2);
    EXPECT_EQ(tutorial->TutorialStatus, TutorialStatus::Play);
}

TEST(TutorialManager, InstalledHooksLetTheLoaderAndTheBackKeySeeTheDriver) {
    OrderTestContent c;
    LoadTutorialSteps(c);
    // Both sets of hooks are emptied first, so whatever answers below was put there by
    // InstallHooks.
    ShiftHooks::ResetForTest();
    UIManager::backKeyHooks() = BackKeyHooks{};
    TutorialManager::InstallHooks();
    const ShiftHooks::TutorialManagerHooks& hooks = ShiftHooks::hooks().TutorialManager;

    EXPECT_EQ(hooks.CurrentTutorialData(), nullptr);
    EXPECT_FALSE(UIManager::backKeyHooks().isTutorialShowing());
    TutorialManager::Instance()->SetTutorial(TutorialTable::GetData(2));
    // The hook hands out the very row that was armed, so the pointers can be compared.
    EXPECT_EQ(hooks.CurrentTutorialData(), TutorialTable::GetData(2));
    EXPECT_TRUE(UIManager::backKeyHooks().isTutorialShowing());

    c.t().settings().SetInt(Config::SAVE_TUTORIAL_MANAGER_KEY, 7);
    // Loading through the hook must reach the same shared driver that the next line reads.
    hooks.LoadDatas();
    EXPECT_EQ(TutorialManager::Instance()->LastTutorialID, 7);

    // The hooks outlive this test, so they are cleared to keep later tests from calling into the
    // driver.
    ShiftHooks::ResetForTest();
    UIManager::backKeyHooks() = BackKeyHooks{};
}

}  // namespace
}  // namespace Tollbrook
