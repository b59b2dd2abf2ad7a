/*
 * Checks that TweenColor drives the full colour, alpha included, of a widget or a sprite renderer.
 * As the two share no type here, each case attaches one and returns a reader, which lets the loop
 * treat them alike. The second test covers Begin, which takes its start from the object instead of
 * from the caller.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/TestApplication.h"
#include "platform/tween/TweenColor.h"
#include "platform/ui/UITexture.h"

using namespace platform;

TEST(TweenColor, TintsAWidgetOrARendererOnItsObject) {
    TestApplication t;
    struct Case {
        std::string name;
        std::function<std::function<Color()>(SceneObject*)> attach;
    };
    const std::vector<Case> cases = {
        {"widget",
         [](SceneObject* o) {
             auto* w = o->AddComponent<UITexture>();
             return std::function<Color()>([w] { return w->color(); });
         }},
        {"sprite renderer",
         [](SceneObject* o) {
             auto* r = o->AddComponent<SpriteRenderer>();
             return std::function<Color()>([r] { return r->color(); });
         }},
    };
    const Color from(1, 0, 0, 1);
    const Color to(0.2f, 0.6f, 0.9f, 0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* obj = SceneObject::Create("drink");
        auto read = c.attach(obj);
        auto* tw = obj->AddComponent<TweenColor>();
        tw->from(from);
        tw->to(to);
        // No duration is set, and 30 frames are half of the default second: red is (1 + 0.2) / 2 =
        // 0.6 and alpha (1 + 0.5) / 2 = 0.75.
        t.Step(30);
        EXPECT_NEAR(read().r, 0.6f, 1e-3f);
        EXPECT_NEAR(read().a, 0.75f, 1e-3f);
        t.Step(30);
        // Compared exactly, so the last frame must give the target itself and not a rounded blend.
        EXPECT_EQ(read(), to);
    }
}

TEST(TweenColor, BeginStartsFromTheWidgetsCurrentColour) {
    TestApplication t;
    SceneObject* obj = SceneObject::Create("label");
    auto* w = obj->AddComponent<UITexture>();
    // Set before Begin, which reads the current colour as its start.
    w->color({0, 0, 0, 1});
    TweenColor* tw = TweenColor::Begin(obj, 0.5f, Color(1, 1, 1, 1));
    EXPECT_EQ(tw->from(), Color(0, 0, 0, 1));
    t.Step(30);
    EXPECT_EQ(w->color(), Color(1, 1, 1, 1));
}
