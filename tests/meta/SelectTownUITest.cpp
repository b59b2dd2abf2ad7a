/*
 * Checks the ring of seven towns by its visible results: item positions against SettledAround, the
 * ids it reports, the scales, and the lock, price and picture of an item. Init places the items at
 * once, while an arrow press starts moves that take time, so the tests run the clock before they
 * read a settled ring. The last test requires that a warmed-up turn makes no counted allocation.
 */
#include "meta/SelectTownUI.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SelectTownTestScene.h"
#include "platform/allocations/AllocationCounter.h"
#include "progression/Town.h"
#include "progression/TownManager.h"
#include "services/LangPack.h"

using namespace Tollbrook;
using Tollbrook::testing::SelectTownTestScene;

namespace {

// Every town's x around `centre` once the ring has settled.
std::vector<float> SettledAround(int centre) {
    // Indexed by how many steps a town comes after the centre, counted round the ring. Slots are
    // 515 apart, and 4 to 6 steps wrap to the left side. With centre 3, town 1 gives (1 + 7 - 3) %
    // 7 = 5, so its x is -1030. Adding 7 keeps the remainder from going negative.
    const float byOffset[] = {0, 515, 1030, 1545, -1545, -1030, -515};
    std::vector<float> xs;
    for (int id = 1; id <= 7; ++id) xs.push_back(byOffset[(id + 7 - centre) % 7]);
    return xs;
}

}  // namespace

TEST(SelectTownUI, InitPlacesTheRingAroundTheFirstTownAndReportsIt) {
    SelectTownTestScene s;
    s.ring->Init(0);
    EXPECT_EQ(s.Xs(), SettledAround(1));
    EXPECT_EQ(s.reported, std::vector<int>{1});
    // y is the layout's.
    EXPECT_EQ(s.Item(3)->cacheTransform()->localPosition().y, 40);
    s.RunFor(0.5);
    // Positions are set at once but the scale tween takes 0.2 seconds, hence the wait before this
    // check.
    EXPECT_FLOAT_EQ(s.Scale(1), 1.0f);
    for (int id = 2; id <= 7; ++id) EXPECT_FLOAT_EQ(s.Scale(id), 0.7f) << id;
}

TEST(SelectTownUI, AnIndexOffTheRingCentresTheFirstTown) {
    SelectTownTestScene s;
    s.ring->Init(-1);
    EXPECT_EQ(s.ring->centerID(), 1);
    EXPECT_EQ(s.Xs(), SettledAround(1));
    EXPECT_EQ(s.reported, std::vector<int>{1});
}

TEST(SelectTownUI, AnArrowPlacesTheTwoEndsAtOnceSlidesTheRestAndReportsOnArrival) {
    struct Case {
        int startIndex;
        bool left;
        int newCentre;
        int placedA;
        float xA;
        int placedB;
        float xB;
    };
    // First row: from town 1, left centres town 7. Town 4 goes from 3 steps after the centre to 4,
    // so it jumps from 1545 to -1545, and town 5 goes from -1545 to -1030. Both are placed on the
    // press itself; the other five slide.
    const Case cases[] = {
        {0, true, 7, 4, -1545, 5, -1030},
        {2, false, 4, 7, 1545, 6, 1030},
        {3, true, 3, 7, -1545, 1, -1030},
        {6, false, 1, 3, 1030, 4, 1545},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.startIndex);
        SelectTownTestScene s;
        s.ring->Init(c.startIndex);
        const int previous = c.startIndex + 1;
        s.RunFor(0.5);
        // Drops the report made by Init, so the list holds only what the arrow press causes.
        s.reported.clear();
        c.left ? s.ring->onClickLeft() : s.ring->onClickRight();
        EXPECT_EQ(s.ring->centerID(), c.newCentre);
        EXPECT_EQ(s.X(c.placedA), c.xA);
        EXPECT_EQ(s.X(c.placedB), c.xB);
        // The old centre has not moved yet, and nothing is reported or selected before an item arrives.
        EXPECT_EQ(s.X(previous), 0);
        EXPECT_TRUE(s.reported.empty());
        s.RunFor(SelectTownTestScene::kMoveSeconds + 0.1);
        EXPECT_EQ(s.Xs(), SettledAround(c.newCentre));
        EXPECT_EQ(s.reported, std::vector<int>{c.newCentre});
        EXPECT_FLOAT_EQ(s.Scale(c.newCentre), 1.0f);
        EXPECT_FLOAT_EQ(s.Scale(previous), 0.7f);
    }
}

TEST(SelectTownUI, AQuickSecondPressLeavesEveryItemInItsSlot) {
    for (const bool left : {false, true}) {
        SCOPED_TRACE(left);
        SelectTownTestScene s;
        s.ring->Init(0);
        left ? s.ring->onClickLeft() : s.ring->onClickRight();
        // Half-way through the first move.
        s.RunFor(SelectTownTestScene::kMoveSeconds / 2);
        left ? s.ring->onClickLeft() : s.ring->onClickRight();
        s.RunFor(1.0);
        // Two presses from town 1: right passes 2 and ends at 3, left wraps through 7 and ends at
        // 6.
        const int centre = left ? 6 : 3;
        EXPECT_EQ(s.ring->centerID(), centre);
        EXPECT_EQ(s.Xs(), SettledAround(centre));
        // Only the last report is checked, so the test leaves open whether the interrupted move
        // reports as well.
        EXPECT_EQ(s.reported.back(), centre);
    }
}

TEST(SelectTownObject, ShowsTheOpenOrLockedPictureAndWhileCentredTheConditionOrThePrice) {
    SelectTownTestScene s;
    s.ring->Init(0);
    s.RunFor(0.5);
    EXPECT_EQ(s.Item(1)->m_townSprite->spriteName(), "town_1");
    EXPECT_EQ(s.Item(2)->m_townSprite->spriteName(), "town_2_lock");
    // The owned centre shows neither the lock nor the price.
    EXPECT_FALSE(s.Item(1)->m_lockObject->activeSelf());
    EXPECT_FALSE(s.Item(1)->m_openPriceWealthListUI->sceneObject()->activeSelf());

    // Town 2 before its days are met: the lock with its condition.
    s.ring->onClickRight();
    s.RunFor(0.5);
    SelectTownObject* town2 = s.Item(2);
    EXPECT_TRUE(town2->m_lockObject->activeSelf());
    EXPECT_EQ(town2->m_lockDescLabel->text(), "Open after 3 days in Maple Green");
    EXPECT_FALSE(town2->m_openPriceWealthListUI->sceneObject()->activeSelf());

    // Once they are met: the price and no lock.
    TownManager::Instance()->Get(1)->BusinessDays(3);
    // The day count is set on the town directly, so the ring is asked to read the condition again.
    s.ring->Refresh();
    EXPECT_FALSE(town2->m_lockObject->activeSelf());
    EXPECT_TRUE(town2->m_openPriceWealthListUI->sceneObject()->activeSelf());
    // Meeting the days does not open the town: it still has to be bought, so the locked picture
    // stays.
    EXPECT_EQ(town2->m_townSprite->spriteName(), "town_2_lock");

    // Leaving it hides both marks.
    s.ring->onClickRight();
    // Read without a step in between, so the marks must go on the press and not on arrival.
    EXPECT_FALSE(town2->m_lockObject->activeSelf());
    EXPECT_FALSE(town2->m_openPriceWealthListUI->sceneObject()->activeSelf());
}

TEST(SelectTownObject, ABrokenConditionTextIsShownAsWrittenAndTheRingGoesOn) {
    SelectTownTestScene s;
    // The first brace is not closed before the next one opens, and {x} holds no number, so the
    // text cannot be filled in as a normal format.
    LangPack::dictionary(LangPack::Dictionary{{"SelectTownObjectLockDesc", "After {1 days {x} in {0}"}});
    s.ring->Init(1);
    s.ring->onClickRight();
    s.RunFor(0.5);
    EXPECT_EQ(s.ring->centerID(), 3);
    EXPECT_TRUE(s.Item(3)->m_lockObject->activeSelf());
    // Compares the start only, which leaves open what becomes of the final {0}.
    EXPECT_EQ(s.Item(3)->m_lockDescLabel->text().find("After {1 days {x} in"), 0u);
}

TEST(SelectTownUI, AWarmTurnEachWayAllocatesNothing) {
    SelectTownTestScene s;
    s.ring->Init(0);
    s.RunFor(0.5);
    // The first turn each way sizes the labels' texts and the tweens' lists.
    for (int i = 0; i < 2; ++i) {
        s.ring->onClickRight();
        s.RunFor(0.5);
        s.ring->onClickLeft();
        s.RunFor(0.5);
    }
    // Taken after the warm-up, so the difference covers one turn right and one back, without the
    // scene's set-up.
    const size_t before = platform::AllocationCount();
    s.ring->onClickRight();
    s.RunFor(0.5);
    s.ring->onClickLeft();
    s.RunFor(0.5);
    EXPECT_EQ(platform::AllocationCount() - before, 0u);
    EXPECT_EQ(s.ring->centerID(), 1);
}
