/*
 * Checks the gauge that adds up elapsed game time, so a time scale of zero holds it. Play takes
 * the length in seconds and shows the object; each running frame then raises m_time, and the bar
 * and rate callback get the share that is left while the text gets the elapsed time. Reaching the
 * length clears m_isPlay and raises OnFinish. A new Play can follow at any time, and the bar, the
 * text and the rate callback may be absent.
 */
#include "widgets/vyGaugeTimerTypeB.h"

#include <gtest/gtest.h>

#include <vector>

#include "GaugeTestScene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"

namespace Tollbrook {
namespace {

using testing::GaugeScene;

// A patience gauge with a sliced bar sprite of 2.4 world units and a world text, built inactive as the
// guest's template is.
struct PatienceFixture {
    // Declared before the other members, so the test scene is up when the constructor creates
    // objects in it.
    GaugeScene scene;
    vyGaugeTimerTypeB* gauge = nullptr;
    platform::SpriteRenderer* sprite = nullptr;
    platform::TextMesh* text = nullptr;
    std::vector<float> rates;
    int finished = 0;

    PatienceFixture() {
        platform::SceneObject* obj = platform::SceneObject::Create("patience");
        obj->SetActive(false);
        sprite = obj->AddComponent<platform::SpriteRenderer>("Game/bar");
        sprite->drawMode(platform::SpriteDrawMode::Sliced);
        auto* bar = obj->AddComponent<vyProgressBar>();
        bar->m_sprite = sprite;
        text = obj->AddComponent<platform::TextMesh>();
        gauge = obj->AddComponent<vyGaugeTimerTypeB>();
        gauge->m_progressBar = bar;
        gauge->m_textMesh = text;
        // Both callbacks hold a pointer to this fixture, so it must not be copied or moved once
        // built.
        gauge->OnFinish = [this] { ++finished; };
        gauge->OnChangeRate = [this](float r) { rates.push_back(r); };
    }
};

TEST(vyGaugeTimerTypeB, CountsElapsedGameTimeIntoTheBarAndText) {
    PatienceFixture f;
    f.gauge->setTextType(vyGaugeTimerTypeB::TextType::SS);
    f.gauge->Play(4);
    EXPECT_TRUE(f.gauge->sceneObject()->activeSelf());
    // 90 frames are 1.5 seconds, which leaves 2.5 of 4: a rate of 0.625 and a bar 2.4 * 0.625 =
    // 1.5 units wide. The text shows the elapsed 1.5 cut to "1", not the time left, which would
    // read "2".
    f.scene.Step(90);
    EXPECT_NEAR(f.gauge->m_time, 1.5f, 1e-3);
    ASSERT_EQ(f.rates.size(), 90u);
    EXPECT_NEAR(f.rates.back(), 2.5f / 4, 1e-3);
    EXPECT_NEAR(f.sprite->size().x, 2.4f * 2.5f / 4, 1e-3);
    EXPECT_EQ(f.text->text(), "1");
}

TEST(vyGaugeTimerTypeB, StopsAtTimeScaleZeroWhenHiddenOrStopped) {
    struct Case {
        const char* name;
        float timeScale;
        bool hide;
        bool stop;
    };
    const std::vector<Case> cases = {
        {"paused shift", 0, false, false},
        {"hidden", 1, true, false},
        {"stopped", 1, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PatienceFixture f;
        f.gauge->Play(4);
        f.scene.Step(30);
        const float before = f.gauge->m_time;
        platform::Time::timeScale(c.timeScale);
        if (c.hide) f.gauge->Hide();
        if (c.stop) f.gauge->Stop();
        // 300 frames are 5 seconds, more than the 3.5 still left, so a gauge that kept running
        // would also finish and fail the second check.
        f.scene.Step(300);
        EXPECT_FLOAT_EQ(f.gauge->m_time, before);
        EXPECT_EQ(f.finished, 0);
    }
}

TEST(vyGaugeTimerTypeB, FinishesOnceWhenTheTimeIsUp) {
    PatienceFixture f;
    f.gauge->Play(0.5f);
    // Half a second is 30 frames, so after 29 the gauge must still be running.
    f.scene.Step(29);
    EXPECT_EQ(f.finished, 0);
    f.scene.Step(60);
    EXPECT_EQ(f.finished, 1);
    EXPECT_FALSE(f.gauge->m_isPlay);
    // The last frame can overshoot the length, so the final rate may fall slightly below zero,
    // while the bar width stays at 0.
    EXPECT_LE(f.rates.back(), 0.0f);
    EXPECT_FLOAT_EQ(f.sprite->size().x, 0);
    f.gauge->Play(0.5f);  // a new run at any time
    f.scene.Step(40);
    EXPECT_EQ(f.finished, 2);
}

TEST(vyGaugeTimerTypeB, AddTimeGivesBackAtMostTheTimeUsed) {
    struct Case {
        float used;  // elapsed seconds of 10
        float rate;
        float given;
        float elapsedAfter;
    };
    // The rate is a share of the 10 seconds, and no more than the elapsed time is given back: with
    // 2 used, 5 are asked for and 2 given, while with 8 used all 5 are given and 3 remain. The
    // return value tells the caller how much it really was.
    const std::vector<Case> cases = {
        {2, 0.5f, 2, 0},
        {8, 0.5f, 5, 3},
        {0, 0.3f, 0, 0},
        {5, 0, 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.used << " " << c.rate);
        PatienceFixture f;
        f.gauge->Play(10);
        f.gauge->m_time = c.used;
        EXPECT_FLOAT_EQ(f.gauge->AddTime(c.rate), c.given);
        EXPECT_FLOAT_EQ(f.gauge->m_time, c.elapsedAfter);
    }
}

TEST(vyGaugeTimerTypeB, MissingBarAndTextAreSkipped) {
    PatienceFixture f;
    f.gauge->m_progressBar.reset();
    f.gauge->m_textMesh.reset();
    f.gauge->OnChangeRate = nullptr;
    f.gauge->Play(0.1f);
    f.scene.Step(10);
    EXPECT_EQ(f.finished, 1);
    // Calling finish directly raises OnFinish again even though the run is over, so a caller must
    // not use it on a gauge that may already have reported its end.
    f.gauge->finish();
    EXPECT_EQ(f.finished, 2);
}

}  // namespace
}  // namespace Tollbrook
