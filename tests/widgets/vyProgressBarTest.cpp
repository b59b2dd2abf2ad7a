/*
 * Checks that vyProgressBar turns a rate into a sprite size along one axis. The component takes
 * the image length on that axis into v when its object becomes active, and Set then scales the
 * sprite from it, leaving the other axis alone.
 */
#include "widgets/vyProgressBar.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "GaugeTestScene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"

namespace Tollbrook {
namespace {

using testing::GaugeScene;

// The bar sprite "Game/bar" is 240 x 30 pixels: 2.4 x 0.3 world units.
TEST(vyProgressBar, StretchesTheSpriteAlongItsAxisFromTheImageLength) {
    // NaN must come out as length 0. If it reached the sprite's size, the EXPECT_NEAR checks would
    // fail, since a comparison with NaN is false.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        vyProgressBar::Type type;
        float rate;
        platform::Vector2 size;
    };
    // The size is the image length times the rate: 2.4 * 0.5 = 1.2 for Width and 0.3 * 0.5 = 0.15
    // for Height. Rates below zero end at 0, but there is no upper cap: Height at rate 2 gives
    // 0.6.
    const std::vector<Case> cases = {
        {vyProgressBar::Type::Width, 1, {2.4f, 0.3f}},      {vyProgressBar::Type::Width, 0.5f, {1.2f, 0.3f}},
        {vyProgressBar::Type::Width, -0.1f, {0, 0.3f}},     {vyProgressBar::Type::Width, nan, {0, 0.3f}},
        {vyProgressBar::Type::Height, 0.5f, {2.4f, 0.15f}}, {vyProgressBar::Type::Height, 2, {2.4f, 0.6f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << static_cast<int>(c.type) << " " << c.rate);
        GaugeScene scene;
        platform::SceneObject* obj = platform::SceneObject::Create("bar");
        // The object stays inactive until type and m_sprite are set, because v is expected right
        // after activation, before any Set call.
        obj->SetActive(false);
        auto* sprite = obj->AddComponent<platform::SpriteRenderer>("Game/bar");
        sprite->drawMode(platform::SpriteDrawMode::Sliced);
        auto* bar = obj->AddComponent<vyProgressBar>();
        bar->type = c.type;
        bar->m_sprite = sprite;
        obj->SetActive(true);
        EXPECT_FLOAT_EQ(bar->v, c.type == vyProgressBar::Type::Width ? 2.4f : 0.3f);
        bar->Set(c.rate);
        EXPECT_NEAR(sprite->size().x, c.size.x, 1e-5);
        EXPECT_NEAR(sprite->size().y, c.size.y, 1e-5);
    }
}

TEST(vyProgressBar, WithoutASpriteIgnoresSet) {
    GaugeScene scene;
    auto* bar = platform::SceneObject::Create("bar")->AddComponent<vyProgressBar>();
    // A marker value: with no sprite to measure or stretch, Set must leave v as it is.
    bar->v = 3;
    bar->Set(0.5f);
    EXPECT_FLOAT_EQ(bar->v, 3);
}

}  // namespace
}  // namespace Tollbrook
