/*
 * Flies coins to a gold counter and checks when their gold reaches the shift total. A flight
 * starts at the manager, which gives the coin to a free cell; the cell goes to Play, follows a
 * curve to the counter, runs the coin's callback on landing and returns to Cache. Gold therefore
 * moves only when a coin lands, and the tests advance the scene clock to just before and just
 * after that moment. The remaining cases land coins early: no free cell, no distance to fly, a
 * lost counter, or the end of the day.
 */
#include "shift/CoinEffectManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShiftTestScene.h"
#include "foundation/Util.h"
#include "platform/core/SceneObject.h"
#include "progression/StageRecordManager.h"
#include "progression/Wealth.h"
#include "shift/IngameCoinEffect.h"

using namespace Tollbrook;
using Tollbrook::testing::ResultProbePopup;
using Tollbrook::testing::ShiftScene;
using Tollbrook::testing::ShiftTestScene;

namespace {

using platform::SceneObject;
using platform::Vector3;

// The gold counter of the HUD at (3.92, 2.92) and the coin manager with three cells flying to it, in
// the shift scene of town 1, stage 1.
class CoinEffectManagerTest : public ::testing::Test {
protected:
    static constexpr Vector3 kCounter{3.92f, 2.92f, 0};

    CoinEffectManagerTest() {
        counter = SceneObject::Create("GoldIcon")->transform();
        counter->position(kCounter);
        SceneObject* coins = SceneObject::Create("Coins");
        manager = coins->AddComponent<CoinEffectManager>();
        for (int i = 0; i < 3; ++i) {
            SceneObject* obj = SceneObject::Create("Coin" + std::to_string(i), coins->transform());
            // A cell's object stays hidden until a coin takes it, and is hidden again after the
            // landing.
            obj->SetActive(false);
            auto* cell = obj->AddComponent<IngameCoinEffect>();
            cell->m_goldTrans = counter;
            // The order of this list is the order in which free cells are taken, so the first coin
            // flies in cell 0.
            manager->m_effectCells.emplace_back(cell);
        }
    }
    // Fly goes through the singleton while Cell reads `manager`; if the two differed, the checks
    // would look at cells that never fly.
    void SetUp() override { ASSERT_EQ(CoinEffectManager::Instance(), manager.get()); }

    // A coin from `from` that credits `gold` to the shift gold when it lands.
    void Fly(Vector3 from, int64_t gold) {
        CoinEffectManager::Instance()->Play(from,
                                            [gold] { StageRecordManager::Instance()->AddStageGold(gold); });
    }
    IngameCoinEffect& Cell(size_t i) const { return *manager->m_effectCells[i]; }
    static int64_t ShiftGold() { return StageRecordManager::Instance()->StageGold(); }

    // Declared first, so the scene exists before the constructor body creates objects in it, and
    // is destroyed after the two references.
    ShiftTestScene scene;
    platform::Ref<platform::Transform> counter;
    platform::Ref<CoinEffectManager> manager;
};

TEST_F(CoinEffectManagerTest, ACoinCreditsItsGoldWhenItLandsOnTheCounter) {
    Fly({-3.9f, -0.2f, 0}, 40);
    EXPECT_EQ(Cell(0).Status, CommonStatus::Play);
    EXPECT_TRUE(Cell(0).sceneObject()->activeSelf());
    EXPECT_FLOAT_EQ(Cell(0).m_distance, 1.0f);
    const Vector3 control = Cell(0).m_randomPt;
    EXPECT_GE(control.x, 0.0f);
    EXPECT_LT(control.x, 1.0f);
    EXPECT_EQ(control.y, 0.0f);
    EXPECT_EQ(control.z, 0.0f);

    scene.RunFor(0.5f);
    // The expected point uses the cell's own curve time and its random control point, so the check
    // holds whatever control was drawn.
    const Vector3 mid = Util::BezierCurve(Cell(0).t, {-3.9f, -0.2f, 0}, control, kCounter);
    EXPECT_LT(Vector3::Distance(Cell(0).transform()->position(), mid), 1e-4f);
    EXPECT_EQ(ShiftGold(), 0);

    scene.RunFor(0.65f);
    // Arrived, resting on the counter before it lands.
    EXPECT_LT(Vector3::Distance(Cell(0).transform()->position(), kCounter), 1e-3f);
    EXPECT_EQ(ShiftGold(), 0);
    // At 1 curve unit per second the landing comes after 1.25 s: at 0.5 + 0.65 = 1.15 s the coin
    // only rests on the counter, at 1.3 s it has paid.
    scene.RunFor(0.15f);
    EXPECT_EQ(ShiftGold(), 40);
    EXPECT_EQ(Cell(0).Status, CommonStatus::Cache);
    EXPECT_FALSE(Cell(0).sceneObject()->activeSelf());
    // A landed coin must not run its callback a second time.
    scene.RunFor(2.0f);
    EXPECT_EQ(ShiftGold(), 40);
}

TEST_F(CoinEffectManagerTest, ACoinTappedNearTheCounterFliesSlower) {
    // 0.2 units away: 0.5 curve units per second, so it lands after 2.5 s.
    Fly(kCounter - Vector3{0.2f, 0, 0}, 10);
    EXPECT_FLOAT_EQ(Cell(0).m_distance, 0.5f);
    scene.RunFor(2.4f);
    EXPECT_EQ(ShiftGold(), 0);
    scene.RunFor(0.2f);
    EXPECT_EQ(ShiftGold(), 10);
}

TEST_F(CoinEffectManagerTest, EachCoinTakesTheFirstFreeCellAndWithNoneFreeTheGoldComesAtOnce) {
    for (int i = 0; i < 3; ++i) Fly({0, 0, 0}, 1);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Cell(i).Status, CommonStatus::Play);
    EXPECT_EQ(ShiftGold(), 0);
    // All three cells are busy, so this fourth coin pays its 100 without a flight. The three
    // flying coins add 1 each later, which makes 103.
    Fly({0, 0, 0}, 100);
    EXPECT_EQ(ShiftGold(), 100);
    scene.RunFor(1.4f);
    EXPECT_EQ(ShiftGold(), 103);
    // Free again: the next coin takes the first cell.
    Fly({0, 0, 0}, 1);
    EXPECT_EQ(Cell(0).Status, CommonStatus::Play);
    EXPECT_EQ(Cell(1).Status, CommonStatus::Cache);
}

TEST_F(CoinEffectManagerTest, ACoinWithNowhereToFlyLandsAtOnce) {
    struct Case {
        std::string name;
        bool counterKept;
        Vector3 from;
    };
    const std::vector<Case> cases = {
        {"tapped on the counter", true, kCounter},
        {"no counter", false, {0, 0, 0}},
    };
    int64_t expected = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Only cell 0 loses its counter. That is enough, because the previous coin landed at once
        // and left cell 0 free for this one.
        if (!c.counterKept) Cell(0).m_goldTrans = nullptr;
        Fly(c.from, 5);
        expected += 5;
        EXPECT_EQ(ShiftGold(), expected);
        EXPECT_EQ(Cell(0).Status, CommonStatus::Cache);
    }
}

TEST_F(CoinEffectManagerTest, ACounterThatGoesMidFlightStillLandsTheCoin) {
    Fly({-3.9f, -0.2f, 0}, 7);
    scene.RunFor(0.3f);
    // The counter is destroyed 0.3 s into the flight, and one step is enough to land the coin, so
    // its gold is not lost with the target.
    platform::DestroyImmediate(counter->sceneObject());
    scene.Step();
    EXPECT_EQ(ShiftGold(), 7);
}

TEST_F(CoinEffectManagerTest, CompleteAllLandsEveryFlyingCoinAtOnce) {
    Fly({-3.9f, -0.2f, 0}, 30);
    Fly({1.3f, -0.2f, 0}, 12);
    scene.RunFor(0.3f);
    manager->CompleteAll();
    EXPECT_EQ(ShiftGold(), 42);
    // Cell 2 never flew, so this also checks that completing everything leaves an idle cell as it
    // was.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Cell(i).Status, CommonStatus::Cache);
    // Landed once: nothing more when the flights would have ended.
    scene.RunFor(2.0f);
    EXPECT_EQ(ShiftGold(), 42);
}

TEST_F(CoinEffectManagerTest, ACoinStillFlyingWhenTheDayEndsIsPaidIntoTheWallet) {
    ShiftTestScene::Enter(1, 1);
    ShiftScene s = scene.Build();
    scene.Step();
    Fly({-3.9f, -0.2f, 0}, 60);
    scene.RunFor(0.4f);
    ASSERT_EQ(ShiftGold(), 0);

    // The coin is still in the air when time runs out. Its 60 must be in the shift gold before the
    // result popup takes its snapshot and the wallet is paid, or both would miss it.
    s.orders->TimeUp();
    EXPECT_EQ(ResultProbePopup::snapshot.opened, 1);
    EXPECT_EQ(ResultProbePopup::snapshot.stageGold, 60);
    EXPECT_EQ(Wealth::Instance()->Gold(), 60);
}

}  // namespace
