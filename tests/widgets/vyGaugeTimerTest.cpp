/*
 * Checks the gauge that counts down to a fixed end on the wall clock, so it goes on while game
 * time is paused. Play takes the end time and the total in seconds and shows the object; each
 * visible frame then updates the time left, the text, the bar and the rate callback. The clock is
 * advanced by hand, so an hour passes in a few frames.
 */
#include "widgets/vyGaugeTimer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GaugeTestScene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace Tollbrook {
namespace {

using testing::GaugeScene;

// A farm field's gauge with a sliced bar sprite of 2.4 world units and a world text.
struct FarmFixture {
    GaugeScene scene;
    vyGaugeTimer* gauge = nullptr;
    platform::SpriteRenderer* sprite = nullptr;
    platform::TextMesh* text = nullptr;
    std::vector<float> rates;
    int finished = 0;

    FarmFixture() {
        platform::SceneObject* obj = platform::SceneObject::Create("field");
        // Switched off before the components are added, so that the gauge is fully wired before it
        // can run; Play switches the object on.
        obj->SetActive(false);
        sprite = obj->AddComponent<platform::SpriteRenderer>("Game/bar");
        sprite->drawMode(platform::SpriteDrawMode::Sliced);
        auto* bar = obj->AddComponent<vyProgressBar>();
        bar->m_sprite = sprite;
        text = obj->AddComponent<platform::TextMesh>();
        gauge = obj->AddComponent<vyGaugeTimer>();
        gauge->m_progressBar = bar;
        gauge->m_textMesh = text;
        // The callbacks capture this, so the fixture has to stay in place for as long as the gauge
        // can run.
        gauge->OnFinish = [this] { ++finished; };
        gauge->OnChangeRate = [this](float r) { rates.push_back(r); };
    }
};

TEST(vyGaugeTimer, FollowsTheWallClockAndFinishesAFullSecondAfterTheEnd) {
    FarmFixture f;
    platform::Time::timeScale(0);  // growth goes on while game time stands still
    // Half a second of margin: the clock also moves by each frame's time.
    f.gauge->Play(GaugeScene::kStart.AddSeconds(3600.5), 7200);
    EXPECT_TRUE(f.gauge->sceneObject()->activeSelf());
    struct Step {
        double advance;
        const char* text;
        float left;
        int finished;
    };
    // The time left is cut toward zero to whole seconds: about 3600.5 gives 3600, and -0.6 still
    // gives 0. It becomes -1 in the last step, at about -1.1, and that is when the gauge finishes.
    // The text stays at zero, while the rate is reported as -1 / 7200.
    const std::vector<Step> steps = {
        {0, "01:00:00", 3600, 0}, {1800, "00:30:00", 1800, 0}, {1800, "00:00:00", 0, 0},
        {0.5, "00:00:00", 0, 0},  {0.5, "00:00:00", 0, 0},     {0.5, "00:00:00", -1, 1},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.advance);
        f.scene.app().clock().AdvanceSeconds(s.advance);
        f.scene.Step();
        EXPECT_EQ(f.text->text(), s.text);
        EXPECT_FLOAT_EQ(f.gauge->m_time, s.left);
        EXPECT_FLOAT_EQ(f.rates.back(), s.left / 7200);
        EXPECT_EQ(f.finished, s.finished);
    }
    EXPECT_FLOAT_EQ(f.sprite->size().x, 0);
    f.scene.Step(10);
    EXPECT_EQ(f.finished, 1);
}

TEST(vyGaugeTimer, HiddenGaugeIsNotUpdated) {
    FarmFixture f;
    f.gauge->Play(GaugeScene::kStart.AddSeconds(10.5), 10);
    f.scene.Step();
    f.gauge->Hide();
    f.scene.app().clock().AdvanceSeconds(60);
    f.scene.Step(5);
    // The end passed 50 seconds ago, but a hidden gauge keeps its last value and does not finish.
    EXPECT_FLOAT_EQ(f.gauge->m_time, 10);
    EXPECT_EQ(f.finished, 0);
}

TEST(vyGaugeTimer, AddTimeNeverLeavesMoreThanTheTotal) {
    struct Case {
        double endIn;  // seconds from now
        float rate;
        double endInAfter;
    };
    // The rate is a share of the total of 100 seconds and moves the end, which may lie at most the
    // total from now: 80 + 50 is cut to 100. An end already past is extended from where it was, so
    // -5 + 10 leaves 5.
    const std::vector<Case> cases = {
        {40, 0.5f, 90},
        {80, 0.5f, 100},
        {100, 0.5f, 100},
        {-5, 0.1f, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.endIn << " " << c.rate);
        FarmFixture f;
        f.gauge->Play(GaugeScene::kStart.AddSeconds(c.endIn), 100);
        f.gauge->AddTime(c.rate);
        // No frame has been stepped, so now is still kStart and the times can be compared exactly.
        EXPECT_EQ(f.gauge->m_endDateTime, GaugeScene::kStart.AddSeconds(c.endInAfter));
    }
}

}  // namespace
}  // namespace Tollbrook
