/*
 * Checks a menu that lays its tabs out from left to right and gives the selected one more room and
 * full scale. Reposition does the whole layout from the index it is given: each tab's x is the sum
 * of the widths and intervals before it. The fixture sets simple widths so the positions can be
 * added up by hand.
 */
#include "widgets/KWHorizontalMenuAlign.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/testing/TestApplication.h"

namespace Tollbrook {
namespace {

using platform::SceneObject;
using platform::Vector3;

struct MenuFixture {
    platform::TestApplication app;
    KWHorizontalMenuAlign* menu = nullptr;
    std::vector<SceneObject*> tabs;

    MenuFixture() {
        SceneObject* root = SceneObject::Create("menu");
        menu = root->AddComponent<KWHorizontalMenuAlign>();
        menu->DefaultWidth = 100;
        menu->SelectWidth = 140;
        menu->Interval = 10;
        for (int i = 0; i < 4; ++i) {
            SceneObject* tab = SceneObject::Create("tab" + std::to_string(i), root->transform());
            // The start x is wrong for every slot, so each tab has to be moved; y and z must
            // survive unchanged.
            tab->transform()->localPosition({-50, 12, 3});
            tabs.push_back(tab);
            menu->m_trans.emplace_back(tab->transform());
        }
    }
};

TEST(KWHorizontalMenuAlign, WidensAndScalesTheSelectedTab) {
    struct Case {
        int selected;
        std::vector<float> xs;
        std::vector<float> scales;
    };
    // With tab 1 selected, tab 2 stands at 110 + 140 + 10 = 260. Selecting the last tab shifts
    // nothing, as no tab follows it, and -1 selects none.
    const std::vector<Case> cases = {
        {1, {0, 110, 260, 370}, {0.8f, 1, 0.8f, 0.8f}},
        {3, {0, 110, 220, 330}, {0.8f, 0.8f, 0.8f, 1}},
        {-1, {0, 110, 220, 330}, {0.8f, 0.8f, 0.8f, 0.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        MenuFixture f;
        // Selecting tab 0 first shows that the next call undoes the earlier widening and scale.
        f.menu->Reposition(0);
        f.menu->Reposition(c.selected);
        for (size_t i = 0; i < f.tabs.size(); ++i) {
            SCOPED_TRACE(i);
            const Vector3 p = f.tabs[i]->transform()->localPosition();
            EXPECT_FLOAT_EQ(p.x, c.xs[i]);
            EXPECT_EQ(p.y, 12);
            EXPECT_EQ(p.z, 3);
            const Vector3 s = f.tabs[i]->transform()->localScale();
            EXPECT_FLOAT_EQ(s.x, c.scales[i]);
            EXPECT_FLOAT_EQ(s.y, c.scales[i]);
            EXPECT_FLOAT_EQ(s.z, c.scales[i]);
        }
    }
}

TEST(KWHorizontalMenuAlign, DestroyedTabKeepsItsSlot) {
    MenuFixture f;
    // The entry stays in m_trans. Its slot still counts with the selected width of 140, so tab 2
    // remains at 260.
    platform::DestroyImmediate(f.tabs[1]);
    f.menu->Reposition(1);
    EXPECT_FLOAT_EQ(f.tabs[2]->transform()->localPosition().x, 260);
    EXPECT_FLOAT_EQ(f.tabs[3]->transform()->localPosition().x, 370);
}

}  // namespace
}  // namespace Tollbrook
