/*
 * Checks that vyVerticalAlignTools::Set stacks items down the local y axis, spaced from centre to
 * centre, while x and z stay as they were.
 */
#include "widgets/vyVerticalAlignTools.h"

#include <gtest/gtest.h>

#include <vector>

#include "LayoutTestScene.h"
#include "platform/core/SceneObject.h"

namespace Tollbrook {
namespace {

using testing::LayoutScene;

TEST(vyVerticalAlignTools, StacksItemsDownwardByTheirHeightsFromZero) {
    LayoutScene scene;
    platform::SceneObject* column = platform::SceneObject::Create("column");
    std::vector<platform::Ref<vyVerticalAlignItem>> items;
    // Holds no null, so its indexes run past the gap in items.
    std::vector<vyVerticalAlignItem*> live;
    for (float height : {40.0f, 20.0f, 60.0f}) {
        platform::SceneObject* obj = platform::SceneObject::Create("item", column->transform());
        obj->transform()->localPosition({3, 50, 1});
        auto* item = obj->AddComponent<vyVerticalAlignItem>();
        item->Height = height;
        live.push_back(item);
        items.emplace_back(item);
        if (height == 20.0f) items.emplace_back(nullptr);  // a missing item takes no place
    }
    // Each step down is half the height above, half the height below and the spacing of 5: 20 + 10
    // + 5 = 35, then 10 + 30 + 5 = 45 more, which gives -80.
    vyVerticalAlignTools::Set(items, 5);
    EXPECT_EQ(live[0]->transform()->localPosition(), platform::Vector3(3, 0, 1));
    EXPECT_EQ(live[1]->transform()->localPosition(), platform::Vector3(3, -35, 1));
    EXPECT_EQ(live[2]->transform()->localPosition(), platform::Vector3(3, -80, 1));
}

}  // namespace
}  // namespace Tollbrook
