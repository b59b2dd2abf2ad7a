/*
 * Drives TimerUI frame by frame and checks the time left, the label text and the number of
 * finished callbacks. TimerFixture puts the timer and its label on one object; a test picks the
 * text type, mode or format, starts the timer with seconds, an end date or a function, and steps
 * the scene. Once the time has run out, the finished callback runs a single time. The finished
 * flag outlives a new start, so a stopped timer needs Reset before it counts again.
 */
#include "widgets/TimerUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GaugeTestScene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/UILabel.h"

namespace Tollbrook {
namespace {

using testing::GaugeScene;

// A timer with a label on an active object, counting its finishes.
struct TimerFixture {
    GaugeScene scene;
    TimerUI* timer = nullptr;
    platform::UILabel* label = nullptr;
    int finished = 0;

    TimerFixture() {
        platform::SceneObject* obj = platform::SceneObject::Create("timer");
        label = obj->AddComponent<platform::UILabel>();
        timer = obj->AddComponent<TimerUI>();
        timer->m_timerLabel = label;
        // The callback captures this, so the fixture must stay where it was built and not be
        // copied.
        timer->setFinishedCallback([this] { ++finished; });
    }
};

// Sixty frames make one second of real time. A scale of 0.5 turns that into half a second of game
// time, so 10 falls to 9.5, while real mode loses the full second even at scale 0. A scale of 0 is
// not a pause: isPlay stays true.
TEST(TimerUI, CountsDownOnGameTimeInGameModeAndOnRealTimeInRealMode) {
    struct Case {
        const char* name;
        TimerUI::Mode mode;
        float timeScale;
        float expectedLeft;  // after one second of frames
    };
    const std::vector<Case> cases = {
        {"game mode", TimerUI::Mode::Game, 1, 9},
        {"game mode stops at time scale 0", TimerUI::Mode::Game, 0, 10},
        {"game mode at half speed", TimerUI::Mode::Game, 0.5f, 9.5f},
        {"real mode ignores the time scale", TimerUI::Mode::Real, 0, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimerFixture f;
        f.timer->SetMode(c.mode);
        f.timer->setTextType(TextType::SS);
        f.timer->startTimer(10.0f, 1.0f);
        platform::Time::timeScale(c.timeScale);
        f.scene.Step(60);
        // Sixty float subtractions need not add up to exactly one second, hence the tolerance.
        EXPECT_NEAR(f.timer->m_time, c.expectedLeft, 1e-3);
        EXPECT_TRUE(f.timer->isPlay());
    }
}

// Each row adds its advance plus one frame of about 0.017 s. By the fifth row 91.4 + 0.083 s have
// passed, 0.98 s beyond the end, so the timer still waits at 00:00; the sixth takes it to 1.5 s
// beyond, and it finishes.
TEST(TimerUI, EndDateTimeFollowsTheWallClockAndFinishesOneSecondAfterTheEnd) {
    TimerFixture f;
    f.timer->setTextType(TextType::MMSS);
    platform::Time::timeScale(0);  // the wall clock runs on regardless
    // Half a second of margin: the clock also moves by each frame's time.
    f.timer->startTimer(GaugeScene::kStart.AddSeconds(90.5), 1.0f);
    EXPECT_EQ(f.timer->type, TimerUI::Type::EndDateTime);
    struct Step {
        double advance;  // seconds the clock moves before the frame
        const char* text;
        int finished;
    };
    const std::vector<Step> steps = {
        {0, "01:30", 0},   {30, "01:00", 0},  {60, "00:00", 0},
        {0.9, "00:00", 0}, {0.5, "00:00", 0}, {0.5, "00:00", 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.advance);
        f.scene.app().clock().AdvanceSeconds(s.advance);
        f.scene.Step();
        EXPECT_EQ(f.label->text(), s.text);
        EXPECT_EQ(f.finished, s.finished);
    }
    // The overshoot is not kept: about -1.5 s ends up as -1.
    EXPECT_FLOAT_EQ(f.timer->m_time, -1);
    EXPECT_TRUE(f.timer->m_isFinish);
    EXPECT_FALSE(f.timer->isPlay());
}

// The first frame leaves about 0.003 s and the second goes below zero, so the change callback runs
// twice in the ten frames. The negative time is reported but not written, which leaves 0 on the
// label. A later call to Finish does not count again.
TEST(TimerUI, FinishedCallbackRunsOnceAndTheLabelKeepsItsLastText) {
    TimerFixture f;
    f.timer->setTextType(TextType::SS);
    std::vector<float> changes;
    f.timer->ChangeTimerCallback = [&](float t) { changes.push_back(t); };
    f.timer->startTimer(0.02f, 1.0f);
    f.scene.Step(10);
    EXPECT_EQ(f.finished, 1);
    EXPECT_EQ(f.label->text(), "0");
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_LT(changes.back(), 0);
    f.timer->Finish();
    EXPECT_EQ(f.finished, 1);
}

// stopTimer takes effect even before the first start: the timer then accepts new seconds but does
// not count them down. In 30 frames a counting timer falls from 5 to about 4.5, whereas a blocked
// one does not drop below 5. Stopping does not run the finished callback.
TEST(TimerUI, StartsDoNotClearTheFinishedFlagUntilReset) {
    struct Case {
        const char* name;
        bool stop;
        bool reset;
        bool counts;
    };
    const std::vector<Case> cases = {
        {"fresh", false, false, true},
        {"stopped", true, false, false},
        {"stopped then reset", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TimerFixture f;
        if (c.stop) f.timer->stopTimer();
        if (c.reset) f.timer->Reset();
        f.timer->startTimer(5.0f, 1.0f);
        f.scene.Step(30);
        EXPECT_EQ(f.timer->m_time < 5.0f, c.counts);
        EXPECT_EQ(f.finished, 0);
    }
}

TEST(TimerUI, PauseHoldsTheTimeAndResumeNeedsAPauseAndNoFinish) {
    TimerFixture f;
    f.timer->startTimer(5.0f, 1.0f);
    f.timer->pauseTimer();
    f.scene.Step(30);
    EXPECT_FLOAT_EQ(f.timer->m_time, 5.0f);
    EXPECT_TRUE(f.timer->isPause);
    f.timer->resumeTimer();
    EXPECT_TRUE(f.timer->isPlay());
    EXPECT_FALSE(f.timer->isPause);

    // A stop after the pause counts as finished, so the resume that follows has no effect although
    // the timer had been paused.
    f.timer->pauseTimer();
    f.timer->stopTimer();
    f.timer->resumeTimer();
    EXPECT_FALSE(f.timer->isPlay());
    f.timer->resumeTimer();  // not paused: nothing to resume
    EXPECT_FALSE(f.timer->isPlay());
    EXPECT_EQ(f.finished, 0);
}

// The function is called once per frame with the frame's time, and its result becomes the time
// left. Three frames return 3, 2 and 1, hence 00:00:01; the next two return 0 and -1, which ends
// the timer.
TEST(TimerUI, TimeFunctionGivesTheTimeLeftFromTheFrameTime) {
    TimerFixture f;
    f.timer->setTextType(TextType::HHMMSS);
    std::vector<float> frameTimes;
    int64_t left = 3;
    f.timer->startTimer(
        [&](float dt) {
            frameTimes.push_back(dt);
            return left--;
        },
        1.0f);
    f.scene.Step(3);
    EXPECT_EQ(f.label->text(), "00:00:01");
    ASSERT_EQ(frameTimes.size(), 3u);
    EXPECT_NEAR(frameTimes[0], GaugeScene::kStep, 1e-5);
    f.scene.Step(2);
    EXPECT_EQ(f.finished, 1);
    EXPECT_FLOAT_EQ(f.timer->m_time, -1);
}

// The rate divides the seconds before they are split into units: 3600 / 60 = 60 s is 0 hours and 1
// minute, padded to 01 by D2. Minutes stay within the hour, so a full hour in MMSS gives 0 min.
TEST(TimerUI, LabelDividesByTheRateAndUsesTheStringFormat) {
    struct Case {
        TextType type;
        float rate;
        const char* format;
        const char* text;
    };
    const std::vector<Case> cases = {
        {TextType::HHMMSS, 1, "", "01:00:00"},
        {TextType::HHMMSS, 2, "", "00:30:00"},
        {TextType::MMSS, 1, "{0} min", "0 min"},
        {TextType::HHMM, 60, "{0}h{1:D2}", "0h01"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TimerFixture f;
        f.timer->setTextType(c.type);
        f.timer->SetStringFormat(c.format);
        // Game time stands still, because one counted frame would already turn 01:00:00 into
        // 00:59:59.
        platform::Time::timeScale(0);
        f.timer->startTimer(3600.0f, c.rate);
        f.scene.Step();
        EXPECT_EQ(f.label->text(), c.text);
    }
}

TEST(TimerUI, SetValueWritesTheTextAndAMissingLabelIsSkipped) {
    TimerFixture f;
    f.timer->SetValue("[ff0000]Ready[-]");
    EXPECT_EQ(f.label->text(), "[ff0000]Ready[-]");
    // From here on the timer has no label. Its 0.01 s are shorter than one frame, so it ends
    // within the two steps and must still report that.
    f.timer->m_timerLabel.reset();
    f.timer->SetValue("x");
    f.timer->startTimer(0.01f, 1.0f);
    f.scene.Step(2);
    EXPECT_EQ(f.finished, 1);
}

// With the time held at 42.5 s the timer's text is 42 in both frames. A timer that writes only
// when its own text changes would leave Ready standing, so it has to notice that the label
// differs.
TEST(TimerUI, ARunningTimerTakesItsLabelBackAfterSetValueWithinTheSameSecond) {
    TimerFixture f;
    f.timer->setTextType(TextType::SS);
    platform::Time::timeScale(0);
    f.timer->startTimer(42.5f, 1.0f);
    f.scene.Step();
    EXPECT_EQ(f.label->text(), "42");
    f.timer->SetValue("Ready");
    EXPECT_EQ(f.label->text(), "Ready");
    f.scene.Step();
    EXPECT_EQ(f.label->text(), "42");
}

TEST(TimerUI, CachesItsTransformAndSceneObject) {
    TimerFixture f;
    EXPECT_EQ(f.timer->cacheTransform(), f.timer->transform());
    EXPECT_EQ(f.timer->cacheSceneObject(), f.timer->sceneObject());
}

}  // namespace
}  // namespace Tollbrook
