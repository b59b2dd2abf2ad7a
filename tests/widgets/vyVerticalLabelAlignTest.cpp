/*
 * Checks that vyVerticalLabelAlign::Set places the labels in m_labels down the local y axis in
 * list order, using the height each text prints at plus Margin. Set is called directly, so no
 * scene step is needed.
 */
#include "widgets/vyVerticalLabelAlign.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LayoutTestScene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILabel.h"

namespace Tollbrook {
namespace {

using testing::LayoutScene;

TEST(vyVerticalLabelAlign, StacksLabelsDownwardByTheirPrintedHeights) {
    LayoutScene scene;
    platform::SceneObject* obj = platform::SceneObject::Create("column");
    auto* align = obj->AddComponent<vyVerticalLabelAlign>();
    align->Margin = 4;
    std::vector<platform::UILabel*> labels;
    for (const char* text : {"one\ntwo", "three", "four"}) {
        platform::SceneObject* child = platform::SceneObject::Create("label", obj->transform());
        child->transform()->localPosition({7, 100, 1});
        auto* label = child->AddComponent<platform::UILabel>();
        // Lets the label's size follow its text, so the two-line label comes out taller than the
        // others.
        label->overflowMethod(platform::UILabelOverflow::ResizeFreely);
        label->fontSize(20);
        label->text(text);
        labels.push_back(label);
        align->m_labels.emplace_back(label);
    }
    // Each label drops by the whole height of the one above plus the margin, not by half heights:
    // 40 + 4 = 44, then 20 + 4 = 24 more, which gives -68.
    align->Set();
    // Two lines print 40 high, one line 20.
    EXPECT_EQ(labels[0]->transform()->localPosition(), platform::Vector3(7, 0, 1));
    EXPECT_EQ(labels[1]->transform()->localPosition(), platform::Vector3(7, -44, 1));
    EXPECT_EQ(labels[2]->transform()->localPosition(), platform::Vector3(7, -68, 1));
}

}  // namespace
}  // namespace Tollbrook
