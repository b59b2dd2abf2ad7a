/*
 * Checks the rolling number label: Show sets a value at once, Play rolls from there to a target
 * and tints the text while the number rises. Frames are stepped by hand through the test
 * application, so the text can be compared at an exact point of the roll. A full roll takes about
 * 80 frames, and its step is fixed when Play is called, from the target and m_preValue. Landing
 * stores the target in m_preValue, which makes it the base of the next roll.
 */
#include "widgets/vyColorRollingLabel.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UILabel.h"

namespace Tollbrook {
namespace {

const platform::Color kRising{0.2f, 0.9f, 0.1f, 1};
const platform::Color kRest{1, 1, 1, 1};

// A wallet counter with its label, tinting while it rises.
struct CounterFixture {
    // Declared first, so the application exists before the constructor body creates scene objects;
    // counter and label are plain pointers into that scene.
    platform::TestApplication app;
    vyColorRollingLabel* counter = nullptr;
    platform::UILabel* label = nullptr;

    CounterFixture() {
        platform::SceneObject* obj = platform::SceneObject::Create("gold");
        label = platform::SceneObject::Create("value", obj->transform())->AddComponent<platform::UILabel>();
        counter = obj->AddComponent<vyColorRollingLabel>();
        counter->m_valueLabel = label;
        counter->isColorAnimation = true;
        counter->m_animationColor = kRising;
        counter->m_defaultColor = kRest;
    }
};

TEST(vyColorRollingLabel, RollsWalletGoldOnGameTimeAndLandsOnTheTargetInTheDefaultColour) {
    CounterFixture f;
    f.counter->Show(1000);
    EXPECT_EQ(f.label->text(), "1,000");
    // A scale other than one is set here so that the landing has something to put back.
    f.label->transform()->localScale({1.4f, 1.4f, 1});
    f.counter->Play(2000);
    EXPECT_EQ(f.label->color(), kRising);

    platform::Time::timeScale(0);
    f.app.Step(60);
    EXPECT_EQ(f.label->text(), "1,000");
    platform::Time::timeScale(1);

    // The step is (2000 - 1000) / 80 = 12.5 a frame, so 30 frames add 375. The roll must still run
    // at frame 79 and be over at frame 81, which leaves room for rounding around frame 80.
    f.app.Step(30);
    EXPECT_EQ(f.label->text(), "1,375");
    f.app.Step(49);
    EXPECT_TRUE(f.counter->isPlayEffect);
    EXPECT_NE(f.label->text(), "2,000");
    f.app.Step(2);
    EXPECT_FALSE(f.counter->isPlayEffect);
    EXPECT_EQ(f.label->text(), "2,000");
    EXPECT_EQ(f.label->color(), kRest);
    EXPECT_EQ(f.label->transform()->localScale(), platform::Vector3::one());
    EXPECT_EQ(f.counter->m_preValue, 2000);
    EXPECT_EQ(f.counter->m_incrementValue, 0);
}

TEST(vyColorRollingLabel, LandsOnTheTargetWhicheverWayItRolls) {
    struct Case {
        int64_t from;
        int64_t to;
        platform::Color color;
        int frames;
        const char* text;
    };
    // Falling and equal targets keep the rest colour, and an equal target ends within one frame.
    // The last row spans 8e18, which still fits int64_t with its maximum of about 9.22e18.
    const std::vector<Case> cases = {
        {5000, 1200, kRest, 81, "1,200"},
        {0, -1500, kRest, 81, "-1,500"},
        {100, 100, kRest, 1, "100"},
        {0, 9000000000000000000, kRising, 81, "9,000,000,000,000,000,000"},
        {-4000000000000000000, 4000000000000000000, kRising, 81, "4,000,000,000,000,000,000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.from << " -> " << c.to);
        CounterFixture f;
        f.counter->Show(c.from);
        f.counter->Play(c.to);
        EXPECT_EQ(f.label->color(), c.color);
        f.app.Step(c.frames);
        EXPECT_FALSE(f.counter->isPlayEffect);
        EXPECT_EQ(f.label->text(), c.text);
        EXPECT_EQ(f.label->color(), kRest);
    }
}

TEST(vyColorRollingLabel, SecondPlayHalfwayGoesOnFromTheShownValueAndPicksTheColourAgain) {
    struct Case {
        int64_t second;
        platform::Color color;
        const char* nextFrame;
        const char* landing;
    };
    // The step comes from m_preValue (1000) but is added to the shown 1375: (3000 - 1000) / 80 =
    // 25 gives 1,400, and (500 - 1000) / 80 = -6.25 gives 1368.75, shown as 1,369. 1200 counts as
    // rising because it is above 1000, yet the shown value is already past it, so the next frame
    // lands.
    const std::vector<Case> cases = {
        {3000, kRising, "1,400", "3,000"},
        {500, kRest, "1,369", "500"},
        {1200, kRising, "1,200", "1,200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.second);
        CounterFixture f;
        f.counter->Show(1000);
        f.counter->Play(2000);
        f.app.Step(30);
        ASSERT_EQ(f.label->text(), "1,375");
        f.counter->Play(c.second);
        EXPECT_EQ(f.label->color(), c.color);
        EXPECT_EQ(f.counter->m_preValue, 1000);
        f.app.Step(1);
        EXPECT_EQ(f.label->text(), c.nextFrame);
        // At 6.25 a frame the way from 1375 down to 500 takes 140 frames, so 200 covers the
        // slowest case.
        f.app.Step(200);
        EXPECT_EQ(f.label->text(), c.landing);
        EXPECT_EQ(f.label->color(), kRest);
        EXPECT_EQ(f.counter->m_preValue, c.second);
    }
}

TEST(vyColorRollingLabel, RollWithoutALabelStillEnds) {
    platform::TestApplication app;
    auto* counter = platform::SceneObject::Create("gold")->AddComponent<vyColorRollingLabel>();
    counter->isColorAnimation = true;
    counter->Show(10);
    counter->Play(50);
    app.Step(90);
    EXPECT_FALSE(counter->isPlayEffect);
    EXPECT_EQ(counter->m_preValue, 50);
}

}  // namespace
}  // namespace Tollbrook
