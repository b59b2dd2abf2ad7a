/*
 * Checks components that roll the number in a label from its present text to a target over a set
 * time. A test fills the labels, calls MoveToTime with a position and a target, and steps the
 * application while the component rewrites the text each frame. The typed tests run the same body
 * for both rolling components, which therefore must offer the same members. The last test covers
 * the shared step arithmetic alone, without an application.
 */
#include "widgets/LabelRolling.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Formatter.h"
#include "platform/base/Parse.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UILabel.h"
#include "widgets/vqLabelRolling.h"
#include "widgets/vyLabelRolling.h"

namespace Tollbrook {
namespace {

// A rolling component over labels with the given texts, set up before its object wakes as a template's
// would be.
template <class T>
struct RollingFixture {
    // The application has to exist before the constructor body creates the object and its labels.
    platform::TestApplication app;
    T* rolling = nullptr;
    std::vector<platform::UILabel*> labels;

    explicit RollingFixture(const std::vector<std::string>& texts) {
        platform::SceneObject* obj = platform::SceneObject::Create("counts");
        obj->SetActive(false);
        rolling = obj->AddComponent<T>();
        for (const std::string& text : texts) {
            auto* label =
                platform::SceneObject::Create("label", obj->transform())->AddComponent<platform::UILabel>();
            label->text(text);
            labels.push_back(label);
            rolling->m_Label.emplace_back(label);
        }
        // Activating comes last: m_Label must be complete by now, since the tests expect m_fValue
        // to hold one entry per label right after construction.
        obj->SetActive(true);
    }
};

template <class T>
class LabelRollingTest : public ::testing::Test {};

using RollingKinds = ::testing::Types<vyLabelRolling, vqLabelRolling>;
// Each typed test below is run once per listed kind, with TypeParam standing for it.
TYPED_TEST_SUITE(LabelRollingTest, RollingKinds);

TYPED_TEST(LabelRollingTest, CountsFromTheValueBeforeTheSlashToTheTargetOverItsDuration) {
    struct Case {
        const char* name;
        bool comma;
        bool callback;
        const char* landing;
    };
    const std::vector<Case> cases = {
        {"separators", true, false, "2,000"},
        {"plain", false, false, "2000"},
        {"callback", true, true, "<2000>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only the part before the slash counts, and its separator is skipped: the roll starts at
        // 1200.
        RollingFixture<TypeParam> f({"1,200/5,000"});
        std::vector<int32_t> seen;
        f.rolling->m_isComma = c.comma;
        if (c.callback) {
            f.rolling->callback = [&seen](int32_t v) {
                seen.push_back(v);
                return platform::Formatter::Format("<{0}>", v);
            };
        }
        ASSERT_EQ(f.rolling->m_fValue.size(), 1u);
        f.rolling->MoveToTime(0, 2000);
        // The target is stored at once, while the label keeps its old text until a frame passes.
        EXPECT_EQ(f.rolling->m_fValue[0], 2000);
        EXPECT_EQ(f.labels[0]->text(), "1,200/5,000");

        f.app.Step(30);
        std::string shown = f.labels[0]->text();
        // Separators and the callback's brackets are removed so that one parse serves all three
        // formats.
        std::erase_if(shown, [](char ch) { return ch == ',' || ch == '<' || ch == '>'; });
        int32_t value = 0;
        ASSERT_TRUE(platform::TryParseInt32(shown, value)) << f.labels[0]->text();
        // After half of the 60 frames the value is 1200 + 800 / 2 = 1600. One frame moves it by
        // about 13.3, so the tolerance allows for a single frame of difference.
        EXPECT_NEAR(value, 1600, 15);

        // Frames 57 and 63 enclose the landing expected at 60, with a few frames to spare on both
        // sides.
        f.app.Step(27);
        EXPECT_NE(f.labels[0]->text(), c.landing);
        f.app.Step(6);
        EXPECT_EQ(f.labels[0]->text(), c.landing);
        // The routine has ended: nothing writes the label any more.
        f.labels[0]->text("x");
        f.app.Step(30);
        EXPECT_EQ(f.labels[0]->text(), "x");
        if (c.callback) {
            ASSERT_FALSE(seen.empty());
            // The count may repeat a number but never go back, and the last one shown is exactly
            // the target.
            EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
            EXPECT_EQ(seen.back(), 2000);
        }
    }
}

TYPED_TEST(LabelRollingTest, SeveralLabelsRollAtOnceOnGameTimeInEitherDirection) {
    RollingFixture<TypeParam> f({"900", "-5", "10"});
    // Half a second is 30 frames, so the 33 stepped below are enough for both rolls.
    f.rolling->m_During = 0.5f;
    f.rolling->MoveToTime(0, 0);
    f.rolling->MoveToTime(1, 40);
    platform::Time::timeScale(0);
    f.app.Step(60);
    EXPECT_EQ(f.labels[0]->text(), "900");
    EXPECT_EQ(f.labels[1]->text(), "-5");
    platform::Time::timeScale(1);
    f.app.Step(33);
    EXPECT_EQ(f.labels[0]->text(), "0");
    EXPECT_EQ(f.labels[1]->text(), "40");
    // The third label was never asked to roll and must keep its text.
    EXPECT_EQ(f.labels[2]->text(), "10");
}

TYPED_TEST(LabelRollingTest, TextThatIsNoNumberKeepsItsTextAndBadPositionsDoNothing) {
    RollingFixture<TypeParam> f({"abc/5", "7"});
    f.rolling->MoveToTime(0, 300);
    // Positions 2, -1 and 5 lie outside the two labels and must be ignored without touching any
    // value.
    f.rolling->MoveToTime(2, 300);
    f.rolling->MoveToTime(-1, 300);
    f.rolling->InitValue(5, 1);
    f.app.Step(90);
    EXPECT_EQ(f.labels[0]->text(), "abc/5");
    EXPECT_EQ(f.labels[1]->text(), "7");
    // The target 300 is stored although the text "abc" can't be rolled. The second entry is 0 and
    // not 7, so m_fValue isn't filled from the label texts.
    EXPECT_EQ(f.rolling->m_fValue, (std::vector<int64_t>{300, 0}));

    f.rolling->InitValue(1, 1234567);
    EXPECT_EQ(f.labels[1]->text(), "1234567");
    f.rolling->m_isComma = true;
    f.rolling->InitValue(1, -4200);
    // InitValue writes plain digits even with m_isComma set.
    EXPECT_EQ(f.labels[1]->text(), "-4200");
}

TYPED_TEST(LabelRollingTest, RollGoesOnWithoutItsLabelAndEndsOnTheTarget) {
    RollingFixture<TypeParam> f({"10"});
    f.rolling->MoveToTime(0, 20);
    f.app.Step(5);
    platform::DestroyImmediate(f.labels[0]->sceneObject());
    f.app.Step(20);
    auto* replacement = platform::SceneObject::Create("again")->AddComponent<platform::UILabel>();
    replacement->text("old");
    // The roll looks its label up by position while it runs, so a new label in the same place is
    // picked up midway.
    f.rolling->m_Label[0] = replacement;
    f.app.Step(10);
    EXPECT_NE(replacement->text(), "old");
    // By now 35 of 60 frames have passed and the value is near 10 + 10 * 35 / 60 = 15.8; the next
    // 30 frames take it past the end.
    EXPECT_NE(replacement->text(), "20");
    f.app.Step(30);
    EXPECT_EQ(replacement->text(), "20");
}

TEST(LabelRolling, MovesByTheDistanceOrLandsWhenCloser) {
    struct Case {
        float start;
        float end;
        float distance;
        float moved;
    };
    // {9, 10, 3} would overshoot and lands on 10, {0, 10, 10} covers a distance that fits exactly,
    // and {0, 4, 0} shows that a distance of zero leaves the value where it is.
    const std::vector<Case> cases = {
        {0, 10, 3, 3},    {10, 0, 3, 7},   {9, 10, 3, 10}, {5, 5, 0, 5},
        {-2, -10, 3, -5}, {0, 10, 10, 10}, {0, 4, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.start << " -> " << c.end << " by " << c.distance);
        EXPECT_EQ(LabelRolling::GetMovedValue(c.start, c.end, c.distance), c.moved);
    }
    EXPECT_EQ(LabelRolling::Abs(-2.5f), 2.5f);
    EXPECT_EQ(LabelRolling::Abs(3), 3);
}

}  // namespace
}  // namespace Tollbrook
