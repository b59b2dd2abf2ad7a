/*
 * Checks that a town background shows an interior item only once its upgrade has a level above
 * zero. SetVisible is the call that brings the items in step, whether it shows or hides the
 * background, so the levels are set before it.
 */
#include "shift/TownBgObject.h"

#include <gtest/gtest.h>

#include "ShiftTestScene.h"

using namespace Tollbrook;
using Tollbrook::testing::ShiftScene;
using Tollbrook::testing::ShiftTestScene;

namespace {

// Reads the object's own flag, which can be on while the background is off.
bool Shown(const platform::Ref<platform::SceneObject>& obj) {
    return obj->activeSelf();
}

TEST(TownBgObject, ShowsTheInteriorItemsUpgradedPastTheirFirstLevel) {
    ShiftTestScene scene;
    ShiftScene s = scene.Build();
    TownBgObject& town1 = *s.backgrounds[0];
    // Row 8001 drives the garland and 8004 the sign; the chair and table keep their starting
    // levels.
    ShiftTestScene::Upgrade(8001)->Enchant(1);
    ShiftTestScene::Upgrade(8004)->Enchant(1);

    town1.SetVisible(true);
    EXPECT_TRUE(town1.sceneObject()->activeSelf());
    EXPECT_TRUE(Shown(town1.m_garlandObject));
    EXPECT_FALSE(Shown(town1.m_chairObject));
    EXPECT_FALSE(Shown(town1.m_tableObject));
    EXPECT_TRUE(Shown(town1.m_signObject));

    // Hidden, the background still keeps its items in step with the levels.
    ShiftTestScene::Upgrade(8001)->Enchant(0);
    town1.SetVisible(false);
    EXPECT_FALSE(town1.sceneObject()->activeSelf());
    EXPECT_FALSE(Shown(town1.m_garlandObject));
    EXPECT_TRUE(Shown(town1.m_signObject));
}

TEST(TownBgObject, ATownWithoutUpgradeRowsShowsNoItem) {
    ShiftTestScene scene;
    ShiftScene s = scene.Build();
    TownBgObject& town2 = *s.backgrounds[1];
    // Turned on beforehand, so that finding it off proves SetVisible hid it.
    town2.m_chairObject->SetActive(true);
    town2.SetVisible(true);
    EXPECT_FALSE(Shown(town2.m_garlandObject));
    EXPECT_FALSE(Shown(town2.m_chairObject));
}

}  // namespace
