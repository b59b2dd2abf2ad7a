/*
 * Checks that a scroll bar places its thumb at the right local position along either axis, using
 * one bar that is moved again and again.
 */
#include "widgets/ListScrollBar.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/testing/TestApplication.h"

namespace Tollbrook {
namespace {

TEST(ListScrollBar, PlacesTheThumbHalfALengthEitherSideOfTheMiddle) {
    struct Case {
        float value;
        // Expected position on the chosen axis, (0.5 - value) * scrollLength: with length 200,
        // 0.25 gives 50 and 1.5 gives -200.
        float offset;
    };
    // Values outside 0..1 are not clamped.
    const std::vector<Case> cases = {{0, 100},  {0.25f, 50},  {0.5f, 0},   {0.75f, -50},
                                     {1, -100}, {1.5f, -200}, {-0.5f, 200}};
    platform::TestApplication t;
    auto* bar = platform::SceneObject::Create("Thumb")->AddComponent<ListScrollBar>();
    bar->scrollLength = 200;
    for (ListScrollBar::ScrollDir dir :
         {ListScrollBar::ScrollDir::Horizontal, ListScrollBar::ScrollDir::Vertical}) {
        // The bar is reused, so the last horizontal case leaves x at 200 and the first vertical
        // one passes only if SetValue also puts x back to 0.
        bar->scrollDir = dir;
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << EnumToString(dir) << " " << c.value);
            bar->SetValue(c.value);
            const platform::Vector3 expected = dir == ListScrollBar::ScrollDir::Horizontal
                                                   ? platform::Vector3{c.offset, 0, 0}
                                                   : platform::Vector3{0, c.offset, 0};
            EXPECT_EQ(bar->transform()->localPosition(), expected);
        }
    }
}

}  // namespace
}  // namespace Tollbrook
