/*
 * Drives vyLabelRollingB frame by frame and reads the number it writes to its label. Show starts a
 * roll, the application's steps advance it, and the text is compared at chosen frames against a
 * linear course that takes 80 frames at speed 1. isPlay tells whether a roll is running, and
 * m_preValue holds the target once it has ended.
 */
#include "widgets/vyLabelRollingB.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UILabel.h"

namespace Tollbrook {
namespace {

// The shift's gold counter with its label.
struct CounterFixture {
    platform::TestApplication app;
    vyLabelRollingB* counter = nullptr;
    platform::UILabel* label = nullptr;

    explicit CounterFixture(const char* format) {
        platform::Log::echo(false);
        // Drops lines logged earlier, so a test that scans the log for warnings sees just its own.
        platform::Log::ClearLines();
        platform::SceneObject* obj = platform::SceneObject::Create("gold");
        label = obj->AddComponent<platform::UILabel>();
        counter = obj->AddComponent<vyLabelRollingB>();
        counter->m_label = label;
        counter->StringFormat = format;
    }
};

TEST(vyLabelRollingB, RollsAtItsSpeedThroughItsFormatAndEndsOnTheTarget) {
    struct Case {
        float speed;
        int halfway;
        int end;
    };
    // Speed divides the 80 frames of a roll: speed 2 is halfway after 20 frames and speed 0.5
    // after 80. The end is checked two frames past the full length.
    const std::vector<Case> cases = {{1, 40, 82}, {2, 20, 42}, {0.5f, 80, 162}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        CounterFixture f("Gold {0:#,##0}");
        f.counter->Speed = c.speed;
        f.counter->Show(0, 1000);
        f.app.Step(c.halfway);
        EXPECT_EQ(f.label->text(), "Gold 500");
        EXPECT_TRUE(f.counter->isPlay);
        f.app.Step(c.end - c.halfway);
        EXPECT_FALSE(f.counter->isPlay);
        EXPECT_EQ(f.label->text(), "Gold 1,000");
        EXPECT_EQ(f.counter->m_preValue, 1000);
    }
}

TEST(vyLabelRollingB, ShowDuringARollRestartsFromItsStartAndLaterRollsFromTheLastValue) {
    CounterFixture f("{0:0}");
    f.counter->Show(100, 300);
    f.app.Step(40);
    ASSERT_EQ(f.label->text(), "200");
    // Show with one argument starts from the interrupted roll's start, 100, and not from the 200
    // on display. One frame later the text is 100 + 400 / 80 = 105.
    f.counter->Show(500);
    f.app.Step(1);
    EXPECT_EQ(f.label->text(), "105");
    f.app.Step(90);
    EXPECT_EQ(f.label->text(), "500");
    // The previous roll finished, so this one starts at 500: 500 - 300 / 80 = 496.25, shown as
    // 496.
    f.counter->Show(200);
    f.app.Step(1);
    EXPECT_EQ(f.label->text(), "496");
    f.app.Step(90);
    EXPECT_EQ(f.label->text(), "200");
}

// A D format takes whole numbers, so the rolling value has to be rounded before formatting. Frame
// 1 gives 1.25, shown as 0001, and frame 30 gives 37.5, shown as 0038. The log must hold no
// warning afterwards.
TEST(vyLabelRollingB, FormatForWholeNumbersRollsInWholeSteps) {
    CounterFixture f("{0:D4} G");
    f.counter->Show(0, 100);
    f.app.Step(1);
    EXPECT_EQ(f.label->text(), "0001 G");
    f.app.Step(29);
    EXPECT_EQ(f.label->text(), "0038 G");
    f.app.Step(60);
    EXPECT_EQ(f.label->text(), "0100 G");
    for (const platform::Log::Line& line : platform::Log::lines())
        EXPECT_NE(line.level, platform::LogLevel::Warning) << line.text;
}

TEST(vyLabelRollingB, RollWithoutALabelStillEnds) {
    platform::TestApplication app;
    auto* counter = platform::SceneObject::Create("gold")->AddComponent<vyLabelRollingB>();
    // The roll goes downwards and past zero, and its end state must not depend on a label being
    // there.
    counter->Show(7, -70);
    app.Step(90);
    EXPECT_FALSE(counter->isPlay);
    EXPECT_EQ(counter->m_preValue, -70);
}

}  // namespace
}  // namespace Tollbrook
