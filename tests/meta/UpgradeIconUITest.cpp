/*
 * Checks which layout and sprites an upgrade icon shows for each kind of upgrade row and level. An
 * icon holds six alternative layouts, and Show picks one from the row and fills it using the
 * current level of the row's upgrade. Since one icon is reused for many rows, the tests often call
 * Show repeatedly on the same icon to catch anything left over from the row before. Big icons and
 * tab icons are compared where they draw the same row differently.
 */
#include <gtest/gtest.h>

#include <string>

#include "UpgradeTestScene.h"

using namespace Tollbrook;
using Tollbrook::testing::UpgradeTestScene;

namespace {

// Which of the six layouts shows.
int ShownLayout(const UpgradeIconUI& icon) {
    // The result is -1 when no layout shows and -2 when more than one does, so comparing it with
    // an index also proves that the other layouts are hidden.
    int shown = -1;
    for (size_t i = 0; i < icon.m_objects.size(); ++i)
        if (icon.m_objects[i]->activeSelf()) {
            if (shown >= 0) return -2;
            shown = static_cast<int>(i);
        }
    return shown;
}

// The scene is the first member, so it is fully built before the constructor's body creates
// objects in it. The last argument of Icon makes the difference between the big icon and the tab
// icon.
struct IconScene {
    UpgradeTestScene s;
    UpgradeIconUI* big = nullptr;
    UpgradeIconUI* tab = nullptr;
    IconScene() {
        platform::SceneObject* holder =
            UpgradeTestScene::Child(*platform::SceneObject::Create("Icons"), "Holder");
        big = UpgradeTestScene::Icon(*holder, "Big", false);
        tab = UpgradeTestScene::Icon(*holder, "Tab", true);
    }
};

TEST(UpgradeIconUI, MaterialLayersFollowTheFirstUpgradesLevel) {
    struct Case {
        int level;
        std::string back;
        std::string front;
    };
    // Back "back_0/-/back_2/...", front "front_0/front_1": a short entry or a level past the list keeps
    // the template's sprite.
    for (const Case& c :
         {Case{0, "back_0", "front_0"}, Case{1, "template", "front_1"}, Case{2, "back_2", "template"}}) {
        SCOPED_TRACE(c.level);
        // A new scene for each level keeps "template" meaningful: on a reused icon, a sprite left
        // from the previous level could not be told from one that was kept on purpose.
        IconScene scene;
        UpgradeTestScene::Level(101)->Enchant(c.level);
        scene.big->Show(UpgradeTable::GetData(1), 1.0f);
        EXPECT_EQ(ShownLayout(*scene.big), 0);
        EXPECT_EQ(scene.big->m_materialContentSprite->spriteName(), "fruit");
        EXPECT_EQ(scene.big->m_materialBackSprite->spriteName(), c.back);
        EXPECT_EQ(scene.big->m_materialFrontSprite->spriteName(), c.front);
    }
}

TEST(UpgradeIconUI, EachKindSetsItsOwnLayout) {
    IconScene scene;
    UpgradeIconUI& big = *scene.big;

    // The same icon goes through all kinds in turn, so each layout check also covers the switching
    // off of the previous layout.
    big.Show(UpgradeTable::GetData(21), 1.0f);
    EXPECT_EQ(ShownLayout(big), 1);
    EXPECT_EQ(big.m_strawBackSprite->spriteName(), "sback_0");
    EXPECT_EQ(big.m_strawFrontSprite->spriteName(), "sfront_0");
    for (const auto& straw : big.m_strawSprites) EXPECT_EQ(straw->spriteName(), "straw");
    EXPECT_EQ(big.m_objectTrans->localPosition(), (platform::Vector3{-8, 2, 3}));

    big.Show(UpgradeTable::GetData(22), 1.0f);
    EXPECT_EQ(ShownLayout(big), 2);
    // The topping layout has two forms, one content sprite or a list of sprites. Exactly one of
    // them may be on, and the next row swaps them.
    EXPECT_TRUE(big.m_toppingContentSprite->sceneObject()->activeSelf());
    EXPECT_FALSE(big.m_toppingListObject->activeSelf());
    EXPECT_EQ(big.m_toppingContentSprite->spriteName(), "cream");

    big.Show(UpgradeTable::GetData(23), 1.0f);
    EXPECT_FALSE(big.m_toppingContentSprite->sceneObject()->activeSelf());
    EXPECT_TRUE(big.m_toppingListObject->activeSelf());
    for (const auto& topping : big.m_toppingSprites) EXPECT_EQ(topping->spriteName(), "pearls");

    // An interior's tab icon takes the front art, the big icon the back art, only for levels within the
    // front list ("cfront_0" alone).
    big.Show(UpgradeTable::GetData(24), 1.0f);
    scene.tab->Show(UpgradeTable::GetData(24), 1.0f);
    EXPECT_EQ(ShownLayout(big), 4);
    EXPECT_EQ(big.m_interiorBottomSprite->spriteName(), "cback_0");
    EXPECT_EQ(scene.tab->m_interiorBottomSprite->spriteName(), "cfront_0");
    UpgradeTestScene::Level(101)->Enchant(1);
    // The mark is put back by hand, since the sprite still holds "cback_0". Level 1 is past the
    // front list's single entry, so Refresh must leave the mark alone even though the big icon
    // uses back art.
    big.m_interiorBottomSprite->spriteName("template");
    big.Refresh();
    EXPECT_EQ(big.m_interiorBottomSprite->spriteName(), "template");

    // Without a row every layout is switched off.
    big.Show(nullptr, 1.0f);
    EXPECT_EQ(ShownLayout(big), -1);
}

TEST(UpgradeIconUI, BlenderIsOneSpriteOnTabsAndTheSingleSpriteComesBackForTheNextItem) {
    IconScene scene;
    scene.tab->Show(UpgradeTable::GetData(4), 1.0f);
    // Checked through the hierarchy, because a sprite that is on inside a hidden layout would
    // still not be seen.
    EXPECT_TRUE(scene.tab->m_singleSprite->sceneObject()->activeInHierarchy());
    EXPECT_FALSE(scene.tab->m_blenderObject->activeSelf());
    EXPECT_EQ(scene.tab->m_singleSprite->spriteName(), "mixer");

    UpgradeIconUI& big = *scene.big;
    big.Show(UpgradeTable::GetData(4), 1.0f);
    EXPECT_EQ(ShownLayout(big), 3);
    EXPECT_TRUE(big.m_blenderObject->activeSelf());
    EXPECT_FALSE(big.m_singleSprite->sceneObject()->activeSelf());

    // The blender row switched the single sprite off. It must be switched on again here, or the
    // next item would show an empty icon.
    big.Show(UpgradeTable::GetData(2), 1.0f);
    EXPECT_EQ(ShownLayout(big), 5);
    EXPECT_TRUE(big.m_singleSprite->sceneObject()->activeInHierarchy());
    EXPECT_EQ(big.m_singleSprite->spriteName(), "empty");
}

TEST(UpgradeIconUI, SideDishListCellsDrawSmallerThanTheBigIcon) {
    UpgradeTestScene s;
    UpgradePopup* popup = s.Open();
    UpgradeListCell* machines = UpgradeTestScene::CellOf(*popup, 3);
    UpgradeListCell* fruit = UpgradeTestScene::CellOf(*popup, 1);
    EXPECT_FLOAT_EQ(machines->m_upgradeIconUI->iconScale(), UpgradeListCell::kSideDishScale);
    // The scale is checked on the sprite's transform as well, as a stored scale that is never
    // applied would change nothing on screen.
    EXPECT_FLOAT_EQ(machines->m_upgradeIconUI->m_singleSprite->sceneObject()->transform()->localScale().x,
                    UpgradeListCell::kSideDishScale);
    EXPECT_FLOAT_EQ(fruit->m_upgradeIconUI->iconScale(), 1.0f);
    // The same row is drawn at full size in the popup's big view, so the smaller scale belongs to
    // the list cell and not to the row.
    popup->Select(machines);
    EXPECT_FLOAT_EQ(popup->m_selectUpgradeIconUI->iconScale(), 1.0f);
    EXPECT_FLOAT_EQ(popup->m_selectUpgradeIconUI->m_singleSprite->sceneObject()->transform()->localScale().x,
                    1.0f);
}

}  // namespace
