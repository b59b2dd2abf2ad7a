/*
 * Checks that a height tween starts from the widget's present height, ends on its target and
 * leaves the width alone.
 */
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/testing/TestApplication.h"
#include "platform/tween/TweenHeight.h"
#include "platform/ui/UITexture.h"

using namespace platform;

TEST(TweenHeight, GrowsTheWidgetHeightFromItsCurrentValue) {
    TestApplication t;
    SceneObject* obj = SceneObject::Create("gauge");
    auto* w = obj->AddComponent<UITexture>();
    w->height(40);
    TweenHeight* tw = TweenHeight::Begin(obj, 1, 80);
    EXPECT_EQ(tw->from(), 40);
    // A quarter of the second gives 40 + 0.25 * 40 = 50.
    t.Step(15);
    EXPECT_EQ(w->height(), 50);
    t.Step(45);
    EXPECT_EQ(w->height(), 80);
    // Nothing here sets the width, so 100 is what the widget began with.
    EXPECT_EQ(w->width(), 100);
}
