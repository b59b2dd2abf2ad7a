/*
 * Checks that TweenAlpha fades whatever its object carries: a widget, a panel or a sprite
 * renderer. Each case attaches a target and hands back a function that reads its alpha, so one
 * loop can run the same fade forwards and back on all three. The second test shows that a running
 * tween overrides direct writes, while a disabled one leaves them alone.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/testing/TestApplication.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UITexture.h"

using namespace platform;

TEST(TweenAlpha, FadesAWidgetAPanelOrARendererColour) {
    TestApplication t;
    struct Case {
        std::string name;
        // Adds the target component and returns its reader. The loop calls it before adding the
        // tween, so the target is already there when the tween looks for it.
        std::function<std::function<float()>(SceneObject*)> attach;
    };
    const std::vector<Case> cases = {
        {"widget's own alpha",
         [](SceneObject* o) {
             auto* w = o->AddComponent<UITexture>();
             // A widget's own alpha is separate from the alpha in its colour, and 0.8 would give
             // away a write to the wrong one.
             w->color({1, 1, 1, 0.8f});
             // The pointer is captured by value, because the local variable is gone by the time
             // the reader runs.
             return std::function<float()>([w] {
                 EXPECT_EQ(w->color().a, 0.8f) << "the colour's alpha is left alone";
                 return w->alpha();
             });
         }},
        {"panel",
         [](SceneObject* o) {
             auto* p = o->AddComponent<UIPanel>();
             return std::function<float()>([p] { return p->alpha(); });
         }},
        {"sprite renderer",
         [](SceneObject* o) {
             auto* r = o->AddComponent<SpriteRenderer>();
             r->color({0.5f, 0.5f, 0.5f, 1});
             return std::function<float()>([r] {
                 // The red part shows that only the alpha of the colour is written.
                 EXPECT_EQ(r->color().r, 0.5f);
                 return r->color().a;
             });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneObject* obj = SceneObject::Create("overlay");
        auto read = c.attach(obj);
        auto* tw = obj->AddComponent<TweenAlpha>();
        tw->from(0);
        tw->to(1);
        tw->duration(0.5f);
        // 15 frames are half of the 0.5 seconds.
        t.Step(15);
        EXPECT_NEAR(read(), 0.5f, 1e-3f);
        t.Step(15);
        EXPECT_EQ(read(), 1);
        // The reverse run starts from the finished end, so 30 frames bring it back to exactly 0.
        tw->PlayReverse();
        t.Step(30);
        EXPECT_EQ(read(), 0);
    }
}

TEST(TweenAlpha, DirectOpaqueWriteIsOverwrittenWhileTheFadeRuns) {
    TestApplication t;
    SceneObject* obj = SceneObject::Create("dim");
    auto* w = obj->AddComponent<UITexture>();
    // The arguments are a duration of 1 second and a target of 0; the start is the widget's
    // present alpha.
    TweenAlpha* tw = TweenAlpha::Begin(obj, 1, 0);
    t.Step(30);
    w->alpha(1);
    // The next frame computes from the tween's own progress, 31 of 60 frames, and so gives about
    // 0.483 whatever was written in between.
    t.Step(1);
    EXPECT_NEAR(w->alpha(), 1 - 31 / 60.0f, 1e-3f);
    // With the tween disabled, nothing writes over the alpha any more.
    tw->enabled(false);
    w->alpha(1);
    t.Step(1);
    EXPECT_EQ(w->alpha(), 1);
}
