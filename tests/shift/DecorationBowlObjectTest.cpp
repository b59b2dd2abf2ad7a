/*
 * Checks that a bowl's picture, count and refill prompt follow the stock of its decoration, and
 * that a tap on an empty bowl buys a refill. The stock lives in the shared DecorationManager, so a
 * test changes it there and reads the result on the bowl. The scene has to be built before any
 * stock is set, because its constructor loads the tables and the manager's data again. A refill is
 * paid at the tap and the units arrive when the wait ends or FinishRefill cuts it short.
 */
#include "shift/stations/DecorationBowlObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DecorationTestScene.h"
#include "progression/tables/DecorationTable.h"

namespace Tollbrook {
namespace {

using testing::DecorationTestScene;

// Counts by each piece's own active flag, so the state of the bowl above it does not affect the
// result.
int ShownPieces(const DecorationBowlObject& bowl) {
    int n = 0;
    for (const auto& piece : bowl.m_multiMaterialSprites)
        if (piece->sceneObject()->activeSelf()) ++n;
    return n;
}

// The picture has three steps, not one per unit. With 4 as the maximum, 3 gives 0.75 and the full
// picture or four pieces; 2 and 1 give 0.5 and 0.25 and the half picture or two pieces; 0 hides
// the content and sets the prompt to Play.
TEST(DecorationBowlObject, ShowDrawsTheContentByFillRatioAndAnEmptyBowlWaitsForATap) {
    struct Case {
        int decoID;
        int fill;
        const char* single;  // empty: hidden
        int pieces;
        CommonStatus prompt;
    };
    // Four hold a full bowl: 0.5 is half, just above it full.
    const std::vector<Case> cases = {
        {10, 4, "Ingame/Deco/straw_red_full", 0, CommonStatus::None},
        {10, 3, "Ingame/Deco/straw_red_full", 0, CommonStatus::None},
        {10, 2, "Ingame/Deco/straw_red_half", 0, CommonStatus::None},
        {10, 1, "Ingame/Deco/straw_red_half", 0, CommonStatus::None},
        {10, 0, "", 0, CommonStatus::Play},
        {11, 3, "", 4, CommonStatus::None},
        {11, 2, "", 2, CommonStatus::None},
        {11, 1, "", 2, CommonStatus::None},
        {11, 0, "", 0, CommonStatus::Play},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.decoID) + " at " + std::to_string(c.fill));
        DecorationTestScene scene;
        // The stock is set before Show, so these cases cover the first drawing; redrawing on a
        // later change has its own test.
        DecorationTestScene::Stock(c.decoID).Value(c.fill);
        DecorationBowlObject* bowl = scene.AddBowl();
        bowl->Show(DecorationTable::GetData(c.decoID));

        EXPECT_EQ(bowl->m_backBowlSprite->sprite(), "Ingame/Bowl/bowl_back_straw");
        EXPECT_EQ(bowl->m_frontBowlSprite->sprite(), "Ingame/Bowl/bowl_front_straw");
        // An empty name stands for a hidden single sprite. That holds for an empty bowl and also
        // for decoration 11, which is drawn in pieces at every fill.
        EXPECT_EQ(bowl->m_singleMaterialSprite->sceneObject()->activeSelf(), *c.single != '\0');
        if (*c.single) {
            EXPECT_EQ(bowl->m_singleMaterialSprite->sprite(), c.single);
        }
        EXPECT_EQ(ShownPieces(*bowl), c.pieces);
        if (c.pieces > 0) {
            EXPECT_EQ(bowl->m_multiMaterialSprites[0]->sprite(), "Ingame/Deco/straw_blue");
        }
        EXPECT_EQ(bowl->m_countTextMesh->text(), std::to_string(c.fill));
        EXPECT_EQ(bowl->m_refillObject->Status, c.prompt);
        if (c.prompt == CommonStatus::Play) {
            EXPECT_EQ(bowl->m_refillObject->m_coverSprite->sprite(), "Ingame/Bowl/bowl_back_straw");
        }
    }
}

// Show is called once, and after that only the stock is written. The checks follow each write with
// no frame between, so the redraw has to happen within the write itself.
TEST(DecorationBowlObject, AStockChangeRedrawsContentCountAndPrompt) {
    DecorationTestScene scene;
    DecorationBowlObject* bowl = scene.AddBowl();
    bowl->Show(DecorationTable::GetData(10));
    DecorationTestScene::Stock(10).Value(0);
    EXPECT_FALSE(bowl->m_singleMaterialSprite->sceneObject()->activeSelf());
    EXPECT_EQ(bowl->m_countTextMesh->text(), "0");
    EXPECT_EQ(bowl->m_refillObject->Status, CommonStatus::Play);

    DecorationTestScene::Stock(10).Value(1);
    EXPECT_EQ(bowl->m_singleMaterialSprite->sprite(), "Ingame/Deco/straw_red_half");
    EXPECT_EQ(bowl->m_countTextMesh->text(), "1");
    EXPECT_EQ(bowl->m_refillObject->Status, CommonStatus::None);
}

// The price is 4 units at 2 gold, so -8 is booked at the first tap. The second tap finds the
// prompt in Use and must not book it again.
TEST(DecorationBowlObject, ATapOnAnEmptyBowlChargesAtOnceAndFillsItAfterTheWait) {
    DecorationTestScene scene;
    DecorationTestScene::Stock(10).Value(0);
    DecorationBowlObject* bowl = scene.AddBowl();
    bowl->Show(DecorationTable::GetData(10));
    scene.Step();

    scene.Tap(DecorationTestScene::kBowlHome);
    EXPECT_EQ(DecorationTestScene::RefillGold(), -8);
    EXPECT_EQ(bowl->m_refillObject->Status, CommonStatus::Use);
    scene.Tap(DecorationTestScene::kBowlHome);
    EXPECT_EQ(DecorationTestScene::RefillGold(), -8);

    // Just past the 3 s wait. The gold is checked again because the arrival of the units must not
    // charge a second time.
    scene.RunFor(3.1f);
    EXPECT_EQ(DecorationTestScene::Stock(10).Value(), 4);
    EXPECT_EQ(DecorationTestScene::RefillGold(), -8);
    EXPECT_EQ(bowl->m_refillObject->Status, CommonStatus::None);
    EXPECT_EQ(bowl->m_singleMaterialSprite->sprite(), "Ingame/Deco/straw_red_full");
    EXPECT_EQ(bowl->m_countTextMesh->text(), "4");
}

TEST(DecorationBowlObject, FinishRefillFillsAPaidBowlAtOnceWithoutASecondCharge) {
    DecorationTestScene scene;
    DecorationTestScene::Stock(10).Value(0);
    DecorationBowlObject* bowl = scene.AddBowl();
    bowl->Show(DecorationTable::GetData(10));
    // Nothing has been paid yet, so this call must leave the stock at 0; otherwise it would hand
    // out a free refill.
    bowl->FinishRefill();
    EXPECT_EQ(DecorationTestScene::Stock(10).Value(), 0);
    scene.Step();
    scene.Tap(DecorationTestScene::kBowlHome);
    scene.RunFor(1.0f);

    // Only 1 s of the 3 s wait has passed, so the units come from this call and not from the
    // timer.
    bowl->FinishRefill();
    EXPECT_EQ(DecorationTestScene::Stock(10).Value(), 4);
    EXPECT_EQ(bowl->m_refillObject->Status, CommonStatus::None);
    // Runs to 4 s after the tap, past the point where the original wait would have ended, to show
    // that it neither charges nor fills again.
    scene.RunFor(3.0f);
    EXPECT_EQ(DecorationTestScene::RefillGold(), -8);
    EXPECT_EQ(DecorationTestScene::Stock(10).Value(), 4);
}

TEST(DecorationBowlObject, ATapThatMayNotRefillChargesNothing) {
    struct Case {
        const char* name;
        int decoID;
        int fill;
    };
    const std::vector<Case> cases = {
        {"stocked", 10, 1},
        {"candy", 1000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DecorationTestScene scene;
        DecorationTestScene::Stock(c.decoID).Value(c.fill);
        DecorationBowlObject* bowl = scene.AddBowl();
        bowl->Show(DecorationTable::GetData(c.decoID));
        scene.Step();
        scene.Tap(DecorationTestScene::kBowlHome);
        scene.RunFor(3.5f);
        EXPECT_EQ(DecorationTestScene::RefillGold(), 0);
        EXPECT_EQ(DecorationTestScene::Stock(c.decoID).Value(), c.fill);
    }
}

TEST(DecorationBowlObject, AnEmptyBowlLaunchesNothing) {
    DecorationTestScene scene;
    DecorationTestScene::Stock(10).Value(0);
    DecorationBowlObject* bowl = scene.AddBowl();
    bowl->Show(DecorationTable::GetData(10));
    // Called directly, without going through the button. A refused start must leave the drag lock
    // empty, or it would block the drags of other stations.
    bowl->onDragStart();
    EXPECT_FALSE(bowl->m_decorationDragObject->sceneObject()->activeSelf());
    EXPECT_FALSE(vyDragScriptUpdate::SelectDragScript);
}

TEST(DecorationBowlObject, AContainerOutlivingItsBowlReachesOnlyTheBowlShownSince) {
    DecorationTestScene scene;
    DecorationBowlObject* gone = scene.AddBowl();
    gone->Show(DecorationTable::GetData(10));
    // Taken while the bowl still exists. The floating decoration is a root object of its own, not
    // a child of the bowl, so it survives the bowl's destruction.
    DecorationDragObject* floating = gone->m_decorationDragObject.get();
    platform::Destroy(gone->sceneObject());
    scene.Step();

    // A drop still taken by the floating decoration uses nothing of a bowl that is gone.
    floating->OnUse();
    EXPECT_EQ(DecorationTestScene::Stock(10).Value(), 4);
    // A stock change with no bowl on show; it must not call into the destroyed one. The next bowl
    // then starts from 0 and has to pick up the change to 2.
    DecorationTestScene::Stock(10).Value(0);

    DecorationBowlObject* next = scene.AddBowl();
    next->Show(DecorationTable::GetData(10));
    DecorationTestScene::Stock(10).Value(2);
    EXPECT_EQ(next->m_countTextMesh->text(), "2");
}

}  // namespace
}  // namespace Tollbrook
