/*
 * Checks how the width tween turns a factor into whole units and how Begin starts or reuses a
 * tween on an object. Direct Sample calls cover the rounding with no frame passing; Begin and Step
 * then run tweens over frames of a sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/testing/TestApplication.h"
#include "platform/tween/TweenHeight.h"
#include "platform/tween/TweenWidth.h"
#include "platform/ui/UITexture.h"

using namespace platform;

TEST(TweenWidth, WritesWholeUnitsRoundedHalfToEvenAndLandsOnTo) {
    TestApplication t;
    SceneObject* obj = SceneObject::Create("bar");
    auto* w = obj->AddComponent<UITexture>();
    auto* tw = obj->AddComponent<TweenWidth>();
    tw->enabled(false);
    struct Case {
        int from;
        int to;
        float factor;
        int width;
    };
    // Ties go to the even number: 2.5 gives 2 while 3.5 gives 4, and falling from 10 to 0 at a
    // quarter gives 7.5, so 8.
    const std::vector<Case> cases = {
        {0, 5, 0, 0}, {0, 5, 0.5f, 2}, {0, 7, 0.5f, 4}, {0, 10, 0.26f, 3}, {10, 0, 0.25f, 8}, {0, 5, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to) + " at " +
                     std::to_string(c.factor));
        tw->from(c.from);
        tw->to(c.to);
        tw->Sample(c.factor, false);
        EXPECT_EQ(w->width(), c.width);
    }
    TweenWidth::Begin(obj, 0.5f, 321);
    t.Step(30);
    EXPECT_EQ(w->width(), 321);
    EXPECT_EQ(w->height(), 100) << "height is not touched";
}

TEST(TweenWidth, WidthAndHeightTweensOnOneWidgetAreSeparateComponents) {
    TestApplication t;
    SceneObject* obj = SceneObject::Create("panel");
    auto* w = obj->AddComponent<UITexture>();
    TweenWidth* width = TweenWidth::Begin(obj, 0.5f, 300);
    TweenHeight* height = TweenHeight::Begin(obj, 0.25f, 20);
    ASSERT_NE(width, nullptr);
    ASSERT_NE(height, nullptr);
    // The two pointer types are unrelated, so both are cast to their shared base to be comparable.
    EXPECT_NE(static_cast<UITweener*>(width), static_cast<UITweener*>(height));
    EXPECT_EQ(obj->GetComponent<TweenWidth>(), width);
    EXPECT_EQ(obj->GetComponent<TweenHeight>(), height);
    EXPECT_EQ(TweenWidth::Begin(obj, 0.5f, 300), width) << "a second begin reuses the object's width tween";
    // Thirty frames cover both tweens: the height is done after 15, the width after 30.
    t.Step(30);
    EXPECT_EQ(w->width(), 300);
    EXPECT_EQ(w->height(), 20);
}
