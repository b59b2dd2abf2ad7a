/*
 * Checks a gauge that grows a sprite's height from 0 to a set full height over a given time, then
 * stops itself. Each case builds a new fixture, calls Play, sets the time scale and steps frames
 * before reading the height.
 */
#include "widgets/SpriteHeightProgressBar.h"

#include <gtest/gtest.h>

#include <vector>

#include "GaugeTestScene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace Tollbrook {
namespace {

using testing::GaugeScene;

struct RefillFixture {
    GaugeScene scene;
    SpriteHeightProgressBar* gauge = nullptr;
    platform::SpriteRenderer* sprite = nullptr;

    RefillFixture() {
        platform::SceneObject* obj = platform::SceneObject::Create("refill");
        sprite = obj->AddComponent<platform::SpriteRenderer>("Game/bar");
        sprite->drawMode(platform::SpriteDrawMode::Sliced);
        gauge = obj->AddComponent<SpriteHeightProgressBar>();
        gauge->m_sprite = sprite;
        // Full height, reached when the play time is up: 60 frames are one second, so half of a 2
        // second fill gives 1.
        gauge->m_height = 2;
    }
};

TEST(SpriteHeightProgressBar, GrowsToFullOverTheTimeOnGameTime) {
    struct Case {
        const char* name;
        float total;
        float timeScale;
        int frames;
        float height;
        bool playing;
    };
    const std::vector<Case> cases = {
        {"half way", 2, 1, 60, 1, true},
        {"full and stopped", 1, 1, 120, 2, false},
        {"paused shift holds it", 2, 0, 60, 0, true},
        {"zero time fills at once", 0, 1, 1, 2, false},
        {"zero time while paused still fills", 0, 0, 1, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RefillFixture f;
        f.gauge->Play(c.total);
        EXPECT_FLOAT_EQ(f.sprite->size().y, 0.3f);  // untouched until the next frame
        // Set after Play, so the gauge has to follow the time scale frame by frame. At 0 the first
        // frame still drops the height from 0.3 to 0.
        platform::Time::timeScale(c.timeScale);
        f.scene.Step(c.frames);
        EXPECT_NEAR(f.sprite->size().y, c.height, 1e-3);
        // The width must keep its starting value; only the height is driven.
        EXPECT_FLOAT_EQ(f.sprite->size().x, 2.4f);
        EXPECT_EQ(f.gauge->isPlay, c.playing);
    }
}

}  // namespace
}  // namespace Tollbrook
