/*
 * Drives a component that shows a fill level by setting the height of a body sprite and keeping a
 * surface sprite on top of it. The fixture builds the objects in an inactive state; a test then
 * calls Show to set the start level and colours, Play to let it rise, and steps the scene frame by
 * frame. Results are read from the sprites, the cup line and a counter that the finish callback
 * raises. Heights are in world units, while the speed given to Play is a share of MaxHeight per
 * second.
 */
#include "widgets/GrowingSpriteHeight.h"

#include <gtest/gtest.h>

#include <vector>

#include "GaugeTestScene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace Tollbrook {
namespace {

using testing::GaugeScene;

// The two colours differ in each channel but alpha and in alpha too, so a swap of top and bottom
// can't go unnoticed.
constexpr platform::Color kTop{1, 0.5f, 0, 1};
constexpr platform::Color kBottom{0.2f, 0.4f, 0.6f, 0.5f};

// Stands in for a drink row: only its two colours are read.
struct FakeDrinkRow {
    // This type is local to the test, so Show has to accept any row type that offers these two
    // methods.
    platform::Color ColorTop() const { return kTop; }
    platform::Color ColorBottom() const { return kBottom; }
};

// A cup level: body at local y 0.1, surface above it, cup line; built inactive as a template is.
struct LevelFixture {
    // Declared first because the application must exist before the constructor body creates
    // objects, and must outlive the raw pointers below.
    GaugeScene scene;
    platform::SceneObject* obj = nullptr;
    GrowingSpriteHeight* level = nullptr;
    platform::SpriteRenderer* body = nullptr;
    platform::SpriteRenderer* surface = nullptr;
    platform::SceneObject* line = nullptr;
    int finished = 0;

    LevelFixture() {
        obj = platform::SceneObject::Create("level");
        obj->SetActive(false);
        platform::SceneObject* bodyObj = platform::SceneObject::Create("body", obj->transform());
        // The body's own offset of 0.1 is part of the surface's height: at level 2 the surface
        // stands at 2.1.
        bodyObj->transform()->localPosition({0, 0.1f, 0});
        body = bodyObj->AddComponent<platform::SpriteRenderer>("Game/bar");
        body->drawMode(platform::SpriteDrawMode::Sliced);
        platform::SceneObject* surfaceObj = platform::SceneObject::Create("surface", obj->transform());
        // The x and z values are there to be kept; only y may follow the level.
        surfaceObj->transform()->localPosition({0.3f, 0, -1});
        surface = surfaceObj->AddComponent<platform::SpriteRenderer>("Game/bar");
        line = platform::SceneObject::Create("line", obj->transform());
        level = obj->AddComponent<GrowingSpriteHeight>();
        level->m_bottomSpriteRenderer = body;
        level->m_topSpriteRenderer = surface;
        level->m_cupLineObject = line;
        level->MinHeight = 0.5f;
        level->MaxHeight = 2;
    }
    platform::Vector3 SurfaceAt() const { return surface->transform()->localPosition(); }
};

TEST(GrowingSpriteHeight, ShowSetsTheLevelTheCupLineAndTheRowColours) {
    struct Case {
        bool isMin;
        bool withRow;
        float height;
        bool line;
    };
    const std::vector<Case> cases = {
        {true, true, 0.5f, false},
        {false, true, 2, true},
        {true, false, 0.5f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.isMin << " " << c.withRow);
        LevelFixture f;
        const FakeDrinkRow row;
        // Without a row the pointer is null, and both sprites are expected to turn white.
        f.level->Show(c.withRow ? &row : nullptr, c.isMin);
        EXPECT_TRUE(f.obj->activeSelf());
        EXPECT_EQ(f.line->activeSelf(), c.line);
        EXPECT_FLOAT_EQ(f.body->size().y, c.height);
        // The width stays that of the sprite, 240 pixels or 2.4 units; only the height is set.
        EXPECT_FLOAT_EQ(f.body->size().x, 2.4f);
        const platform::Vector3 top = f.SurfaceAt();
        EXPECT_FLOAT_EQ(top.y, 0.1f + c.height);
        EXPECT_FLOAT_EQ(top.x, 0.3f);
        EXPECT_FLOAT_EQ(top.z, -1);
        EXPECT_EQ(f.surface->color(), c.withRow ? kTop : platform::Color::white());
        EXPECT_EQ(f.body->color(), c.withRow ? kBottom : platform::Color::white());
    }
}

TEST(GrowingSpriteHeight, ShowTakesPlainColours) {
    LevelFixture f;
    // The first colour goes to the surface and the second to the body. They are given the other
    // way round than in the row test, so the result depends on their position and not on the
    // constants' names.
    const DrinkColors colors{kBottom, kTop};
    f.level->Show(&colors, false);
    EXPECT_EQ(f.surface->color(), kBottom);
    EXPECT_EQ(f.body->color(), kTop);
}

TEST(GrowingSpriteHeight, RisesOnGameTimeToFullAndCallsBackOnce) {
    LevelFixture f;
    // A bare nullptr has no row type; the cast supplies one.
    f.level->Show(static_cast<const DrinkColors*>(nullptr), true);
    // From 0.5 to 2 at a share of 0.5 of MaxHeight per second: 1.5 s.
    f.level->Play([&] { ++f.finished; }, 0.5f);
    // Sixty frames are one second: 0.5 + 0.5 * 2 * 1 s = 1.5.
    f.scene.Step(60);
    EXPECT_NEAR(f.body->size().y, 1.5f, 1e-3);
    EXPECT_EQ(f.level->mStatus, CommonStatus::Play);
    // With the time scale at 0 frames still pass but game time doesn't, so the level must hold.
    platform::Time::timeScale(0);
    f.scene.Step(60);
    EXPECT_NEAR(f.body->size().y, 1.5f, 1e-3);
    platform::Time::timeScale(1);
    // The remaining 0.5 takes 30 frames at 1 unit per second; the extra frame leaves room for
    // rounding in the summed time.
    f.scene.Step(31);
    EXPECT_EQ(f.finished, 1);
    EXPECT_FLOAT_EQ(f.body->size().y, 2);
    EXPECT_FLOAT_EQ(f.SurfaceAt().y, 2.1f);
    EXPECT_EQ(f.level->mStatus, CommonStatus::Cache);
    // More frames after the end show that the callback isn't called again.
    f.scene.Step(30);
    EXPECT_EQ(f.finished, 1);
}

TEST(GrowingSpriteHeight, PlayAtFullFinishesInTheNextFrame) {
    LevelFixture f;
    f.level->Show(static_cast<const DrinkColors*>(nullptr), false);
    // Time stands still here, so the finish can't depend on any rise: the level is already at
    // MaxHeight when Play is called.
    platform::Time::timeScale(0);
    f.level->Play([&] { ++f.finished; }, 1);
    f.scene.Step();
    EXPECT_EQ(f.finished, 1);
    EXPECT_FLOAT_EQ(f.body->size().y, 2);
}

TEST(GrowingSpriteHeight, StopKeepsTheLevelAndAddHeightMovesIt) {
    LevelFixture f;
    f.level->Show(static_cast<const DrinkColors*>(nullptr), true);
    f.level->Play([&] { ++f.finished; }, 1);
    // A quarter of a second at 2 units per second lifts the level from 0.5 to about 1, well short
    // of full, so Stop really interrupts a rise.
    f.scene.Step(15);
    f.level->Stop();
    const float stopped = f.body->size().y;
    EXPECT_GT(stopped, 0.5f);
    f.scene.Step(60);
    EXPECT_FLOAT_EQ(f.body->size().y, stopped);
    // The amount is in units, not a share of MaxHeight, and the surface moves along with the body.
    f.level->addHeight(0.25f);
    EXPECT_FLOAT_EQ(f.body->size().y, stopped + 0.25f);
    EXPECT_FLOAT_EQ(f.SurfaceAt().y, 0.1f + stopped + 0.25f);
    f.level->Hide();
    EXPECT_FALSE(f.obj->activeSelf());
    // Neither Stop nor Hide counts as finishing, so the callback was never run.
    EXPECT_EQ(f.finished, 0);
}

TEST(GrowingSpriteHeight, WithoutABodySpriteNothingMoves) {
    LevelFixture f;
    f.level->m_bottomSpriteRenderer.reset();
    f.level->Show(static_cast<const DrinkColors*>(nullptr), true);
    f.level->Play([&] { ++f.finished; }, 1);
    f.scene.Step(120);
    EXPECT_EQ(f.finished, 0);
    // The surface keeps the y of 0 from the fixture, and two seconds of Play neither move it nor
    // call back.
    EXPECT_FLOAT_EQ(f.SurfaceAt().y, 0);
}

}  // namespace
}  // namespace Tollbrook
