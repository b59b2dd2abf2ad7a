// A new player's first stages played by the scripted player through their tutorials, on the sample
// content.

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Config.h"
#include "platform/base/Vector.h"
#include "platform/core/Application.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"
#include "player/HeadlessHost.h"
#include "player/ScriptedPlayer.h"
#include "progression/QBUser.h"
#include "progression/tables/StageData.h"
#include "progression/tables/TutorialData.h"
#include "shift/GameLayer.h"
#include "shift/GameUI.h"
#include "shift/OrderManager.h"
#include "shift/TutorialManager.h"
#include "shift/stations/BasketObject.h"
#include "widgets/CommonStatus.h"

namespace Tollbrook::Player {
namespace {

std::string ContentRoot() {
    const char* root = std::getenv("KW_CONTENT_ROOT");
    return root ? root : "";
}

int CurrentID() {
    const TutorialData* step = TutorialManager::Instance()->CurrentTutorialData();
    return step ? step->id() : 0;
}

struct CleanProcess {
    CleanProcess() { HeadlessHost::ResetProcessState(); }
    ~CleanProcess() { HeadlessHost::ResetProcessState(); }
};

// The host on the sample content at the fixed 1/60 s, noting each tutorial step as it is shown.
struct TutorialRun {
    explicit TutorialRun(std::function<void()> beforeEnter = {})
        : t({.contentRoot = ContentRoot(), .seed = 3}) {
        HostOptions options;
        options.beforeEnter = std::move(beforeEnter);
        options.tick = [this] {
            t.Step();
            const int id = CurrentID();
            if (id != 0 && (steps.empty() || steps.back() != id)) steps.push_back(id);
            if (onFrame) onFrame();
        };
        host = std::make_unique<HeadlessHost>(t.app(), std::move(options));
    }

    CleanProcess clean;
    platform::TestApplication t;
    std::vector<int> steps;
    std::function<void()> onFrame;
    std::unique_ptr<HeadlessHost> host;
};

// The first stage's steps in the order the sample "Tutorials" chain them.
const std::vector<int> kFirstStageSteps = {101, 102, 103, 104, 105, 106, 107};

TEST(TutorialDay, ANewPlayersFirstStageIsTaughtToTheEndAndItsLastStepIsStored) {
    TutorialRun run;
    run.host->Prepare();
    ASSERT_EQ(QBUser::EnterStageData->TutorialID(), kFirstStageSteps.front());
    const DayResult day = run.host->PlayDay();

    EXPECT_EQ(run.steps, kFirstStageSteps);
    EXPECT_EQ(TutorialManager::Instance()->TutorialStatus, TutorialStatus::Complete);
    EXPECT_EQ(TutorialManager::Instance()->LastTutorialID, kFirstStageSteps.back());
    EXPECT_EQ(run.t.settings().GetInt(Config::SAVE_TUTORIAL_MANAGER_KEY, 0), kFirstStageSteps.back());
    EXPECT_EQ(day.tutorialStored, kFirstStageSteps.back());
    // The tutorial guest and the day's own guests after it were served.
    EXPECT_GE(day.served, 2);
    EXPECT_EQ(day.failed, 0);
}

TEST(TutorialDay, ASecondDayOfTheStageRunsWithoutTheTutorial) {
    // A player who finished the first stage's tutorial, as its saved entry says.
    TutorialRun run([] {
        platform::Application::current().settings().SetInt(Config::SAVE_TUTORIAL_MANAGER_KEY,
                                                           kFirstStageSteps.back());
        TutorialManager::Instance()->LoadDatas();
    });
    double firstSeated = -1;
    run.onFrame = [&] {
        GameLayer* layer = platform::World::current().FindFirstActive<GameLayer>();
        if (firstSeated < 0 && layer && layer->m_orderManager &&
            layer->m_orderManager->m_guests[0]->Status == CommonStatus::Play)
            firstSeated = run.host->simulatedSeconds();
    };
    run.host->Prepare();
    EXPECT_EQ(TutorialManager::Instance()->TutorialStatus, TutorialStatus::None);
    const DayResult day = run.host->PlayDay();

    EXPECT_TRUE(run.steps.empty());
    EXPECT_EQ(day.tutorialStored, 0);
    // Guests come on the scheduler's beat, not at once as the tutorial's does.
    EXPECT_GE(firstSeated, 2.0);
    EXPECT_GE(day.served, 1);
    EXPECT_EQ(run.t.settings().GetInt(Config::SAVE_TUTORIAL_MANAGER_KEY, 0), kFirstStageSteps.back());
}

TEST(TutorialDay, ATutorialDayWhoseLastStepIsNotStoredStopsTheRun) {
    TutorialRun run;
    // Past its last step the driver is made to look unfinished, so the end of the day stores nothing.
    run.onFrame = [] {
        TutorialManager* tutorial = TutorialManager::Instance();
        if (tutorial->TutorialStatus == TutorialStatus::Complete)
            tutorial->TutorialStatus = TutorialStatus::Play;
    };
    EXPECT_THROW(run.host->PlayDay(), PlayerStopped);
    EXPECT_EQ(run.t.settings().GetInt(Config::SAVE_TUTORIAL_MANAGER_KEY, 0), 0);
}

TEST(TutorialDay, AFruitDroppedBesideTheBlenderSendsTheTutorialBackAndThePlayerOn) {
    TutorialRun run;
    bool missed = false;
    run.onFrame = [&] {
        if (missed || CurrentID() != 102) return;
        missed = true;
        // A drag of the taught basket that ends on nothing: queued before the player's own.
        GameLayer* layer = GameLayer::Instance();
        using Pointer = platform::Input::Step::Pointer;
        const platform::Vector2 from =
            ScriptedPlayer::Screen(layer->m_basketObjects[0]->cacheTransform()->position());
        const platform::Vector2 to = ScriptedPlayer::Screen({0.9f, -1.6f, 0});
        platform::Input::Queue({Pointer::Down, from, false, true});
        for (int i = 1; i <= 8; ++i)
            platform::Input::Queue(
                {Pointer::Held, from + (to - from) * (static_cast<float>(i) / 8.0f), false, true});
        platform::Input::Queue({Pointer::Held, to, false, true});
        platform::Input::Queue({Pointer::Up, to, false, true});
    };
    run.host->PlayDay();

    ASSERT_TRUE(missed);
    // Picked up (on to 103), missed (back to 102), then taught again to the end.
    const std::vector<int> expected = {101, 102, 103, 102, 103, 104, 105, 106, 107};
    EXPECT_EQ(run.steps, expected);
    EXPECT_EQ(run.t.settings().GetInt(Config::SAVE_TUTORIAL_MANAGER_KEY, 0), kFirstStageSteps.back());
}

}  // namespace
}  // namespace Tollbrook::Player
