/*
 * Tests vyUIGaugeTimer, a countdown that fills a progress bar with the share of time left. Play
 * sets the duration and each frame lowers m_time. Below 40 percent a second bar appears and a
 * sound loop starts, and at zero the loop stops, the bars are emptied and OnFinishedCallback runs
 * once. The scene counts both the starts of the loop and the loops still sounding, so a loop
 * started twice or left running shows up.
 */
#include "widgets/vyUIGaugeTimer.h"

#include <gtest/gtest.h>

#include <vector>

#include "GaugeTestScene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/ui/UIProgressBar.h"

namespace Tollbrook {
namespace {

using testing::GaugeScene;

constexpr const char* kLoop = "effect/last_5sec";

// The shift clock with its main bar and its inactive warning bar, as the HUD builds it.
struct ClockFixture {
    GaugeScene scene;
    platform::SceneObject* obj = nullptr;
    vyUIGaugeTimer* gauge = nullptr;
    platform::UIProgressBar* bar = nullptr;
    platform::UIProgressBar* warning = nullptr;
    int finished = 0;

    ClockFixture() {
        obj = platform::SceneObject::Create("clock");
        bar = platform::SceneObject::Create("bar", obj->transform())->AddComponent<platform::UIProgressBar>();
        platform::SceneObject* warn = platform::SceneObject::Create("warning", obj->transform());
        // The warning bar's object starts inactive, so Warning() turns true only through the
        // timer.
        warn->SetActive(false);
        warning = warn->AddComponent<platform::UIProgressBar>();
        gauge = obj->AddComponent<vyUIGaugeTimer>();
        gauge->m_progressBar = bar;
        gauge->m_otherProgressBar = warning;
        gauge->OnFinishedCallback = [this] { ++finished; };
    }
    bool Warning() const { return warning->sceneObject()->activeSelf(); }
};

TEST(vyUIGaugeTimer, WarnsOnlyBelowFortyPercentAndStartsTheLoopOnce) {
    struct Case {
        const char* name;
        float left;  // of 10 s
        bool warns;
    };
    // The limit is strict: 4 of 10 s is exactly 0.4 and does not warn, while 3.99 does.
    const std::vector<Case> cases = {
        {"well above", 9, false},
        {"exactly 40 % left", 4, false},
        {"just below 40 %", 3.99f, true},
        {"nearly done", 0.2f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClockFixture f;
        f.gauge->Play(10);
        // Play sets the full duration to 10, and overwriting the time left afterwards puts the
        // clock at an exact share.
        f.gauge->m_time = c.left;
        platform::Time::timeScale(0);  // frames that do not move the clock
        // Several frames below the limit must still start the loop just once.
        f.scene.Step(5);
        EXPECT_EQ(f.Warning(), c.warns);
        EXPECT_EQ(f.scene.Plays(kLoop), c.warns ? 1 : 0);
        EXPECT_EQ(f.scene.Sounding(kLoop), c.warns ? 1 : 0);
        EXPECT_FLOAT_EQ(f.bar->value(), c.left / 10);
        // The warning bar runs 0.05 ahead of the main one: at 3.99 s left they show 0.449 and
        // 0.399.
        if (c.warns) {
            EXPECT_FLOAT_EQ(f.warning->value(), c.left / 10 + 0.05f);
        }
    }
}

TEST(vyUIGaugeTimer, FinishesOnceStopsTheLoopAndEmptiesTheBars) {
    ClockFixture f;
    f.gauge->Play(1);
    // At 60 frames a second this is one frame short of the end. The two frames that follow leave
    // room for rounding in the summed frame times.
    f.scene.Step(59);
    EXPECT_EQ(f.scene.Sounding(kLoop), 1);
    EXPECT_EQ(f.finished, 0);
    f.scene.Step(2);
    EXPECT_EQ(f.finished, 1);
    EXPECT_TRUE(f.gauge->m_isFinish);
    EXPECT_EQ(f.scene.Sounding(kLoop), 0);
    EXPECT_FLOAT_EQ(f.bar->value(), 0);
    // The lead of 0.05 is dropped at the end, so the warning bar is empty too.
    EXPECT_FLOAT_EQ(f.warning->value(), 0);
    f.scene.Step(30);
    // Neither a direct finish nor a new Play may call back or start the loop again once m_isFinish
    // is set.
    f.gauge->finish();
    f.gauge->Play(1);  // finishing is final for the component's life
    f.scene.Step(90);
    EXPECT_EQ(f.finished, 1);
    EXPECT_EQ(f.scene.Plays(kLoop), 1);
}

TEST(vyUIGaugeTimer, StandsStillWhileStoppedOrAtTimeScaleZero) {
    struct Case {
        const char* name;
        bool stop;
        float timeScale;
    };
    const std::vector<Case> cases = {{"stopped", true, 1}, {"paused shift", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClockFixture f;
        f.gauge->Play(2);
        if (c.stop) f.gauge->Stop();
        platform::Time::timeScale(c.timeScale);
        // 180 frames are 3 s, longer than the 2 s played, so a clock that still ran would have
        // finished.
        f.scene.Step(180);
        EXPECT_FLOAT_EQ(f.gauge->m_time, 2);
        EXPECT_EQ(f.finished, 0);
        platform::Time::timeScale(1);
        // Resume is also called in the case that was never stopped and must do no harm there. One
        // second later 1 of the 2 s is left.
        f.gauge->Resume();
        EXPECT_TRUE(f.gauge->isPlay());
        f.scene.Step(60);
        EXPECT_NEAR(f.gauge->m_time, 1, 1e-3);
    }
}

TEST(vyUIGaugeTimer, DestroyingTheHudStopsTheLoop) {
    ClockFixture f;
    f.gauge->Play(1);
    // 50 of 60 frames leave about 17 percent, well inside the warning range, so the loop is
    // sounding when the object goes.
    f.scene.Step(50);
    ASSERT_EQ(f.scene.Sounding(kLoop), 1);
    // The fixture's component pointers are dead after this, so the checks below use just the scene
    // and the counter.
    platform::DestroyImmediate(f.obj);
    f.scene.Step();
    EXPECT_EQ(f.scene.Sounding(kLoop), 0);
    EXPECT_EQ(f.finished, 0);
}

TEST(vyUIGaugeTimer, CountsAndCallsBackWithoutBars) {
    ClockFixture f;
    f.gauge->m_progressBar.reset();
    f.gauge->m_otherProgressBar.reset();
    f.gauge->Play(0.5f);
    f.scene.Step(40);
    EXPECT_EQ(f.finished, 1);
    // The loop goes with the bars: without them the time still runs out and calls back, but no
    // sound is started.
    EXPECT_EQ(f.scene.Plays(kLoop), 0);
}

}  // namespace
}  // namespace Tollbrook
