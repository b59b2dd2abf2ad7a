/*
 * Checks one quest line of the result popup: its text, frame and icon, and the animated stamp for
 * met or missed. MakeCell wires a cell by hand with both stamps hidden, Show picks the outcome,
 * and the tests then run game time to follow the stamp from "start" into "idle". The scene has to
 * exist before MakeCell creates objects in it.
 */
#include "shift/StageResultQuestCell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShiftPopupTestScene.h"
#include "platform/anim/TrackEntry.h"
#include "platform/core/SceneObject.h"
#include "progression/QBUser.h"
#include "progression/tables/StageTable.h"

using namespace Tollbrook;
using Tollbrook::testing::ShiftPopupTestScene;

namespace {

// A cell as the result popup lays it out, both stamps hidden.
StageResultQuestCell* MakeCell() {
    platform::SceneObject* obj =
        platform::SceneObject::Create("Quest", nullptr, platform::SceneObject::kUILayer);
    auto* cell = obj->AddComponent<StageResultQuestCell>();
    // Show puts one of these two names on the icon sprite, so they must be set before it is
    // called. The frame names are not given here; the cell supplies them itself.
    cell->ICON_ON_NAME = "icon_star_on";
    cell->ICON_OFF_NAME = "icon_star_off";
    cell->m_bgSprite =
        platform::SceneObject::Create("Bg", obj->transform())->AddComponent<platform::UISprite>();
    cell->m_iconSprite =
        platform::SceneObject::Create("Icon", obj->transform())->AddComponent<platform::UISprite>();
    cell->m_textLabel =
        platform::SceneObject::Create("Text", obj->transform())->AddComponent<platform::UILabel>();
    // Both stamps get the same skeleton and start inactive, so a stamp found active later was
    // switched on by Show.
    for (const bool success : {false, true}) {
        platform::SceneObject* stamp =
            platform::SceneObject::Create(success ? "Success" : "Fail", obj->transform());
        auto* skeleton =
            stamp->AddComponent<platform::SkeletonAnimation>(ShiftPopupTestScene::kQuestSkeleton);
        stamp->SetActive(false);
        (success ? cell->m_successSkeleton : cell->m_failSkeleton) = skeleton;
    }
    return cell;
}

// Looks at track 0 only, and gives an empty name when nothing plays there.
std::string Playing(const platform::Ref<platform::SkeletonAnimation>& skeleton) {
    const platform::TrackEntry* entry = skeleton->state().GetCurrent(0);
    return entry ? entry->animationName() : "";
}

}  // namespace

TEST(StageResultQuestCell, ShowsItsQuestMetOrMissedWithTheStampOfTheOutcome) {
    struct Case {
        StageQuestType type;
        bool success;
        const char* text;
        const char* frame;
        const char* icon;
    };
    const std::vector<Case> cases = {
        {StageQuestType::NumberOfGuests, true, "Serve 10 guests", "frame_result_icon_on", "icon_star_on"},
        {StageQuestType::Satisfaction, false, "Keep every guest happy", "frame_result_icon_off",
         "icon_star_off"},
        {StageQuestType::MaterialWaste, true, "Waste no fruit", "frame_result_icon_on", "icon_star_on"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ShiftPopupTestScene s;
        // The guest quest takes its number from the entered stage, ten for stage 1, so the stage
        // must be set before Show.
        QBUser::EnterStageData = StageTable::GetData(1);
        StageResultQuestCell* cell = MakeCell();
        // The sorting order goes to both stamps, the hidden one included, so a later swap needs no
        // new order.
        cell->Show(c.type, c.success, 215);

        EXPECT_EQ(cell->m_textLabel->text(), c.text);
        EXPECT_EQ(cell->m_bgSprite->spriteName(), c.frame);
        EXPECT_EQ(cell->m_iconSprite->spriteName(), c.icon);
        const platform::Ref<platform::SkeletonAnimation>& shown =
            c.success ? cell->m_successSkeleton : cell->m_failSkeleton;
        const platform::Ref<platform::SkeletonAnimation>& hidden =
            c.success ? cell->m_failSkeleton : cell->m_successSkeleton;
        EXPECT_TRUE(shown->sceneObject()->activeSelf());
        EXPECT_FALSE(hidden->sceneObject()->activeSelf());
        EXPECT_EQ(shown->sortingOrder(), 215);
        EXPECT_EQ(hidden->sortingOrder(), 215);
        EXPECT_EQ(Playing(shown), "start");

        // "start" lasts 0.8 s, then "idle" loops on.
        s.RunFor(1.0);
        EXPECT_EQ(Playing(shown), "idle");
        // Three seconds after Show the stamp must still be in "idle", neither stopped nor back at
        // "start".
        s.RunFor(2.0);
        EXPECT_EQ(Playing(shown), "idle");
    }
}

TEST(StageResultQuestCell, ShowingItAgainRestartsTheStampAndSwapsIt) {
    ShiftPopupTestScene s;
    StageResultQuestCell* cell = MakeCell();
    cell->Show(StageQuestType::Satisfaction, true, 205);
    // One second is past the 0.8 s of "start", so finding "start" after the next Show proves a
    // restart and not a first run still going.
    s.RunFor(1.0);
    cell->Show(StageQuestType::Satisfaction, true, 205);
    EXPECT_EQ(Playing(cell->m_successSkeleton), "start");
    // The outcome flips with no frame in between, so the swap of stamps has to happen within Show.
    cell->Show(StageQuestType::Satisfaction, false, 205);
    EXPECT_FALSE(cell->m_successSkeleton->sceneObject()->activeSelf());
    EXPECT_TRUE(cell->m_failSkeleton->sceneObject()->activeSelf());
    EXPECT_EQ(Playing(cell->m_failSkeleton), "start");
}
