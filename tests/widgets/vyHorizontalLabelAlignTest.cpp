/*
 * Checks where vyHorizontalLabelAlign puts a row of labels for each side setting. Every case
 * builds a fresh scene, wires labels of known widths into the component, calls Set once and
 * compares the resulting local positions.
 */
#include "widgets/vyHorizontalLabelAlign.h"

#include <gtest/gtest.h>

#include <vector>

#include "LayoutTestScene.h"
#include "platform/core/SceneObject.h"
#include "platform/ui/UILabel.h"

namespace Tollbrook {
namespace {

using testing::LayoutScene;
using Side = vyHorizontalLabelAlign::Side;

// A label starts where the previous one ended plus the margin: 0, then 0 + 100 + 10 = 110, then
// 110 + 40 + 10 = 160. Center shifts these by half the row, 220 / 2 = 110, giving -110, 0 and 50.
TEST(vyHorizontalLabelAlign, StacksLabelsByTheirWidthsAndCentresOnlyForCenter) {
    struct Case {
        Side side;
        std::vector<float> x;
    };
    // Widths 100, 40, 60 with a margin of 10: the row is 220 long.
    const std::vector<Case> cases = {
        {Side::Left, {0, 110, 160}},
        {Side::Right, {0, 110, 160}},
        {Side::Center, {-110, 0, 50}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(EnumToString(c.side));
        LayoutScene scene;
        platform::SceneObject* obj = platform::SceneObject::Create("row");
        auto* align = obj->AddComponent<vyHorizontalLabelAlign>();
        align->side = c.side;
        align->Margin = 10;
        std::vector<platform::UILabel*> labels;
        for (int width : {100, 40, 60}) {
            platform::SceneObject* child = platform::SceneObject::Create("label", obj->transform());
            // The odd starting x must be overwritten, while y = 5 and z = 2 must survive Set.
            child->transform()->localPosition({-1, 5, 2});
            labels.push_back(child->AddComponent<platform::UILabel>());
            labels.back()->width(width);
            align->m_labels.emplace_back(labels.back());
            if (width == 40) align->m_labels.emplace_back(nullptr);  // a missing label takes no place
        }
        align->Set();
        for (size_t i = 0; i < labels.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(labels[i]->transform()->localPosition(), platform::Vector3(c.x[i], 5, 2));
        }
    }
}

}  // namespace
}  // namespace Tollbrook
