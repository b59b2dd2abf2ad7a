/*
 * Checks that vyUILabelProgressBar::ShowUI writes one ratio to two places, as percent text on a
 * label and as a fill value on a progress bar. Either part may be missing.
 */
#include "widgets/vyUILabelProgressBar.h"

#include <gtest/gtest.h>

#include <vector>

#include "GaugeTestScene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"

namespace Tollbrook {
namespace {

using testing::GaugeScene;

TEST(vyUILabelProgressBar, ShowsWholePercentCappedAtAHundredAndNoShareOfAZeroMax) {
    struct Case {
        float current;
        int max;
        const char* text;
        float bar;
    };
    // The text drops the fraction, so 33.9 of 100 reads "33%" while the bar keeps 0.339. Above the
    // maximum both stop at full: 250 of 100 gives "100%" and 1. Below zero they differ, as the
    // text shows "-20%" and the bar stays at 0. A maximum of 0 counts as no share, whatever the
    // current value.
    const std::vector<Case> cases = {
        {250, 100, "100%", 1}, {33.9f, 100, "33%", 0.339f}, {0, 100, "0%", 0}, {1, 3, "33%", 1.0f / 3},
        {-20, 100, "-20%", 0}, {5, 0, "0%", 0},             {0, 0, "0%", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.current << "/" << c.max);
        GaugeScene scene;
        platform::SceneObject* obj = platform::SceneObject::Create("row");
        auto* label =
            platform::SceneObject::Create("label", obj->transform())->AddComponent<platform::UILabel>();
        auto* bar =
            platform::SceneObject::Create("bar", obj->transform())->AddComponent<platform::UIProgressBar>();
        auto* widget = obj->AddComponent<vyUILabelProgressBar>();
        widget->m_valueLabel = label;
        widget->m_progressBar = bar;
        widget->ShowUI(c.current, c.max);
        EXPECT_EQ(label->text(), c.text);
        EXPECT_NEAR(bar->value(), c.bar, 1e-6);
    }
}

TEST(vyUILabelProgressBar, MissingLabelOrBarIsSkipped) {
    GaugeScene scene;
    platform::SceneObject* obj = platform::SceneObject::Create("row");
    auto* bar = obj->AddComponent<platform::UIProgressBar>();
    auto* widget = obj->AddComponent<vyUILabelProgressBar>();
    widget->m_progressBar = bar;
    // No label is assigned, yet the bar must still get 1 / 4 = 0.25.
    widget->ShowUI(1, 4);
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    // This clears the widget's reference and not the bar itself, so the old value can still be
    // read. Had ShowUI reached the bar, it would show 0.75.
    widget->m_progressBar.reset();
    widget->ShowUI(3, 4);
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
}

}  // namespace
}  // namespace Tollbrook
