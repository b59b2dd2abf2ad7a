/*
 * Drives the base food view through a CupView and checks the boundary between two sets of
 * decorations: those the shown item carries, which are merely drawn, and those put on with
 * AddDeco, which are recorded, drawn, sounded and reported to the holder. Show and Reset clear the
 * recorded set, while Hide and the Show without arguments leave it alone. Each test creates its
 * OrderTestContent before the view and before it looks up a row. The view's reports are counted in
 * finished, so a test can tell a silent call from a recorded one.
 */
#include "shift/FoodUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FoodViewScene.h"
#include "OrderTestContent.h"
#include "TutorialTestSteps.h"
#include "progression/tables/TutorialTable.h"

namespace Tollbrook {
namespace {

// The item carries a bent straw, a centre topping and a candy. The first two are drawn, yet
// Decorations lists nothing, because it holds what AddDeco put in. That is why EqualsDeco(22) is
// false although that very straw is visible.
TEST(FoodUI, ShowOfAnOrderedItemDrawsItsDecorationsWithoutAddingThem) {
    OrderTestContent c;
    CupView v(2);
    v.cup->Show(OrderedDrink(2, {1, 2}, {22, 31, 1000}), false, 0.6f);

    EXPECT_TRUE(v.obj->activeSelf());
    EXPECT_FLOAT_EQ(v.obj->transform()->localScale().x, 0.6f);
    EXPECT_FLOAT_EQ(v.obj->transform()->localScale().z, 0.6f);
    EXPECT_TRUE(v.Shown(v.straw));
    EXPECT_EQ(v.straw->sprite(), "Ingame/Deco/straw_bent");
    EXPECT_TRUE(v.Shown(v.jellyCenter));
    EXPECT_EQ(v.jellyCenter->sprite(), "Ingame/Deco/jelly_red");
    EXPECT_FALSE(v.Shown(v.jellyTop));
    EXPECT_TRUE(v.cup->Decorations().empty());
    EXPECT_TRUE(v.cup->GetDeco(DecoType::Straw).empty());
    EXPECT_FALSE(v.cup->EqualsDeco(Deco(22)));
}

// With true as the second argument the view draws the vessel alone. The recipe keeps its two
// decorations, so later code can still compare the drink with what was ordered.
TEST(FoodUI, ShowingTheEmptyVesselDrawsNoDecorationAndForgetsTheAddedOnes) {
    OrderTestContent c;
    CupView v(1);
    v.cup->AddDeco(Deco(21), false);
    v.cup->AddDeco(Deco(31), false);

    // The item names the same two decorations that were just added, so the checks fail both if the
    // view draws the recipe's and if it keeps the earlier ones.
    v.cup->Show(OrderedDrink(1, {1}, {21, 31}), true, 1.0f);

    EXPECT_FALSE(v.Shown(v.straw));
    EXPECT_FALSE(v.Shown(v.jellyCenter));
    EXPECT_TRUE(v.cup->Decorations().empty());
    EXPECT_EQ(v.cup->Recipe()->Decorations.size(), 2u);
}

TEST(FoodUI, AddedDecorationsAreRecordedDrawnAndSoundedByKind) {
    struct Case {
        const char* name;
        int deco;
        const char* sound;
        bool straw, center, top;
    };
    // Columns: decoration id, the one clip expected or null for silence, then whether the straw,
    // centre and top sprites show.
    const std::vector<Case> cases = {
        {"straw", 21, "effect/straw", true, false, false},
        {"topping at the centre", 31, "effect/topping", false, true, false},
        {"topping on top", 32, "effect/topping", false, false, true},
        {"topping at the bottom draws nothing", 33, "effect/topping", false, false, false},
        {"candy draws nothing and plays nothing", 1000, nullptr, false, false, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OrderTestContent c;
        CupView v(1);
        v.cup->Show(OrderedDrink(1, {1}), true, 1.0f);

        v.cup->AddDeco(Deco(k.deco), false);

        EXPECT_EQ(DecoIds(v.cup->Decorations()), std::vector<int>{k.deco});
        EXPECT_EQ(v.Shown(v.straw), k.straw);
        EXPECT_EQ(v.Shown(v.jellyCenter), k.center);
        EXPECT_EQ(v.Shown(v.jellyTop), k.top);
        if (k.straw) {
            EXPECT_EQ(v.straw->sprite(), "Ingame/Deco/straw_red");
        }
        if (k.center) {
            EXPECT_EQ(v.jellyCenter->sprite(), "Ingame/Deco/jelly_red");
        }
        if (k.top) {
            EXPECT_EQ(v.jellyTop->sprite(), "Ingame/Deco/cream");
        }
        // All four clips are counted, so a wrong sound fails as well as a missing one. The null
        // test comes first because comparing a string with a null pointer is undefined; for the
        // candy it makes each expected count 0.
        for (const char* clip : {"effect/straw", "effect/topping", "effect/ice", "effect/hot"})
            EXPECT_EQ(c.Plays(clip), k.sound && std::string(clip) == k.sound ? 1 : 0) << clip;
        // Every added decoration asks the holder to check the cup.
        EXPECT_EQ(v.finished, 1);
    }
}

// Either the flag of the drop or the flag of the view is enough to leave the sprite's picture
// alone. The topping is still switched on and still sounds; without the flags the picture would
// become Ingame/Deco/cream.
TEST(FoodUI, OnlyVisibleToppingsKeepTheTemplatesPicture) {
    struct Case {
        const char* name;
        bool onlyVisibleDrop;
        bool onlyDecoVisibleView;
    };
    for (const Case& k :
         {Case{"a cookie's topping", true, false}, Case{"a view that keeps its pictures", false, true}}) {
        SCOPED_TRACE(k.name);
        OrderTestContent c;
        CupView v(1);
        v.cup->IsOnlyDecoVisible = k.onlyDecoVisibleView;
        v.cup->Show(OrderedDrink(1, {1}), true, 1.0f);

        v.cup->AddDeco(Deco(32), k.onlyVisibleDrop);

        EXPECT_TRUE(v.Shown(v.jellyTop));
        EXPECT_EQ(v.jellyTop->sprite(), "Ingame/Deco/template_cream");
        EXPECT_EQ(c.Plays("effect/topping"), 1);
    }
}

// A match needs both kind and place. 31 and 32 are both toppings, but one sits at the centre and
// the other on top, so having 31 does not block 32.
TEST(FoodUI, ADecorationOfTheSameKindAndPlaceIsTheOneToRefuse) {
    OrderTestContent c;
    CupView v(1);
    v.cup->AddDeco(Deco(21), false);
    v.cup->AddDeco(Deco(31), false);
    v.cup->AddDeco(Deco(1), false);

    EXPECT_TRUE(v.cup->EqualsDeco(Deco(21)));
    // A straw at another place is still welcome.
    EXPECT_FALSE(v.cup->EqualsDeco(Deco(22)));
    EXPECT_FALSE(v.cup->EqualsDeco(Deco(32)));
    EXPECT_FALSE(v.cup->EqualsDeco(nullptr));
    EXPECT_EQ(DecoIds(v.cup->GetDeco(DecoType::Elemental)), std::vector<int>{1});
    EXPECT_EQ(DecoIds(v.cup->GetDeco(DecoType::Topping)), std::vector<int>{31});

    // A null decoration is dropped before anything happens: the list stays at three and the holder
    // gets no fourth report.
    v.cup->AddDeco(nullptr, false);
    EXPECT_EQ(v.cup->Decorations().size(), 3u);
    EXPECT_EQ(v.finished, 3);
}

// Covers both halves of a reset, the recorded list and the sprites. Clearing just one would leave
// a straw visible that EqualsDeco no longer knows about.
TEST(FoodUI, ResetForgetsTheAddedDecorationsAndHidesThem) {
    OrderTestContent c;
    CupView v(1);
    v.cup->AddDeco(Deco(21), false);
    v.cup->AddDeco(Deco(32), false);

    v.cup->Reset();

    EXPECT_TRUE(v.cup->Decorations().empty());
    EXPECT_FALSE(v.Shown(v.straw));
    EXPECT_FALSE(v.Shown(v.jellyTop));
}

// Two conditions guard the advance: the current step must be the cup's drag end and the tutorial
// must be playing. Each of the last two cases breaks one of them.
TEST(FoodUI, AddingADecorationMovesOnlyTheCupDragEndStepOfAPlayingTutorial) {
    struct Case {
        const char* name;
        int step;
        bool playing;
        int after;
    };
    const std::vector<Case> cases = {
        {"the cup's drag end step moves on", 2, true, 3},
        {"another step stays", 1, true, 1},
        {"a step that is not playing stays", 2, false, 2},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OrderTestContent c;
        LoadTutorialSteps(c);
        TutorialManager* tutorial = TutorialManager::Instance();
        tutorial->SetTutorial(TutorialTable::GetData(k.step));
        // The status is overwritten after SetTutorial, so step 2 is still the current one and the
        // status alone can hold it back.
        if (!k.playing) tutorial->TutorialStatus = TutorialStatus::Complete;
        CupView v(1);

        v.cup->AddDeco(Deco(21), false);

        ASSERT_NE(tutorial->CurrentTutorialData(), nullptr);
        EXPECT_EQ(tutorial->CurrentTutorialData()->id(), k.after);
    }
}

// The straw's own active flag and the recorded decoration survive hiding, so showing again needs
// no redraw.
TEST(FoodUI, HideAndShowSwitchOnlyTheObject) {
    OrderTestContent c;
    CupView v(1);
    v.cup->AddDeco(Deco(21), false);
    v.cup->Hide();
    EXPECT_FALSE(v.obj->activeSelf());
    v.cup->Show();
    EXPECT_TRUE(v.obj->activeSelf());
    EXPECT_EQ(v.cup->Decorations().size(), 1u);
    EXPECT_TRUE(v.Shown(v.straw));
}

// Clears the callback that CupView installed. The decoration must still be recorded when there is
// nobody to report it to.
TEST(FoodUI, CheckingWithoutAHolderDoesNothing) {
    OrderTestContent c;
    CupView v(1);
    v.cup->OnCheckFinishedCallback = nullptr;
    v.cup->AddDeco(Deco(21), false);
    EXPECT_EQ(v.cup->Decorations().size(), 1u);
}

}  // namespace
}  // namespace Tollbrook
