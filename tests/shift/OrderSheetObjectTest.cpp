/*
 * Drives an order sheet through Show, Stop, AddTime and GetEquals and reads the result off the
 * scene: item heights, drawing depths, the gauge picture and the frames. Each test builds an
 * OrderHolderScene first, then a Sheet, and hands Show an order with a known patience. Running the
 * scene's clock then drains the gauge, and the sheet's two callbacks write into the Sheet's
 * counters, which the tests compare with hand-worked times.
 */
#include "shift/OrderSheetObject.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FoodViewScene.h"
#include "OrderHolderScene.h"
#include "platform/render/TextMesh.h"
#include "shift/Recipes.h"

namespace Tollbrook {
namespace {

// A guest's sheet as the slot's template builds it, inactive: the gauge with its bar picture, the VIP
// frame, the development label, and five item slots, three in the first column and two in a second
// 0.62 to the right, the layout starting again after slot 2.
struct Sheet {
    // Plain pointers to scene objects, which nothing here deletes; the Holders in items are the
    // part this struct owns. gauge and bar stay null when the sheet is built without a gauge.
    platform::SceneObject* obj = nullptr;
    OrderSheetObject* sheet = nullptr;
    vyGaugeTimerTypeB* gauge = nullptr;
    platform::SpriteRenderer* bar = nullptr;
    platform::SceneObject* vip = nullptr;
    platform::TextMesh* debug = nullptr;
    std::vector<std::unique_ptr<Holder>> items;
    // Filled by the callbacks set in the constructor: how often patience ran out, and the share
    // passed with each low-patience report.
    int finished = 0;
    std::vector<float> lowRates;

    explicit Sheet(bool withGauge = true) {
        obj = platform::SceneObject::Create("Sheet");
        // Switched off before the component is added, so that Show is what turns the sheet on.
        obj->SetActive(false);
        obj->transform()->position({-2.85f, 2.4f, 0});
        sheet = obj->AddComponent<OrderSheetObject>();
        if (withGauge) {
            platform::SceneObject* gaugeObj = platform::SceneObject::Create("Gauge", obj->transform());
            gauge = gaugeObj->AddComponent<vyGaugeTimerTypeB>();
            bar = platform::SceneObject::Create("Bar", gaugeObj->transform())
                      ->AddComponent<platform::SpriteRenderer>();
            sheet->m_vyGaugeTimer = gauge;
            sheet->m_gaugeBarSprite = bar;
        }
        vip = platform::SceneObject::Create("VipFrame", obj->transform());
        sheet->m_vipFrameObject = vip;
        debug =
            platform::SceneObject::Create("DebugText", obj->transform())->AddComponent<platform::TextMesh>();
        sheet->m_debugTextMesh = debug;
        platform::SceneObject* columnA = platform::SceneObject::Create("ColumnA", obj->transform());
        platform::SceneObject* columnB = platform::SceneObject::Create("ColumnB", obj->transform());
        columnB->transform()->localPosition({0.62f, 0, 0});
        for (int i = 0; i < 5; ++i) {
            platform::Transform* column = i < 3 ? columnA->transform() : columnB->transform();
            // The slot is a child of its column, so its local height is measured from the column's
            // own origin and the sheet's position does not enter into it.
            items.push_back(std::make_unique<Holder>("SheetItem" + std::to_string(i), platform::Vector3{},
                                                     false, column));
            sheet->m_orderObjects.emplace_back(items.back()->holder);
        }
        sheet->PositionResetCount = 2;
        // Both callbacks capture this, so a Sheet has to stay where it was built; a copied or
        // moved one would leave them writing to the old object.
        sheet->OnFinishOrderTime = [this] { ++finished; };
        sheet->OnChangeRate = [this](float rate) { lowRates.push_back(rate); };
    }

    float ItemY(size_t i) const { return items[i]->obj->transform()->localPosition().y; }
};

// With the default patience of 10 s, each second takes a tenth of the gauge, so a share of 0.3 is
// reached at 7 s.
std::shared_ptr<Recipes> Order(std::vector<std::shared_ptr<Recipe>> items, float patience = 10.0f) {
    auto order = std::make_shared<Recipes>(std::move(items));
    order->PureOrderTime(patience);
    return order;
}

// Item heights on the sheet with the gap: cup 1 0.9 x 0.6 + 0.07 = 0.61, cup 2 0.9 x 0.7 + 0.07 = 0.70,
// ice cream 0.6 x 0.5 + 0.07 = 0.37, cookie 0.6 x 0.8 + 0.07 = 0.55.
TEST(OrderSheetObject, LaysItemsOutDownwardsWithRoomForAStrawBelowTheFirst) {
    struct Case {
        const char* name;
        std::vector<int> strawOn;
        float first, second;
    };
    // Two cups of size 1 stand at -0.61 and 2 x -0.61 = -1.22. A straw on the second lowers it by
    // 0.15 to -1.37, room for the straw under the item above. A straw on the first moves nothing.
    const std::vector<Case> cases = {
        {"no straw", {}, -0.61f, -1.22f},
        {"straw on the second", {1}, -0.61f, -1.37f},
        {"straw on the first", {0}, -0.61f, -1.22f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OrderHolderScene scene;
        Sheet s;
        std::vector<std::shared_ptr<Recipe>> items = {OrderedDrink(1, {1}), OrderedDrink(1, {2})};
        for (int i : k.strawOn) items[static_cast<size_t>(i)]->Decorations.push_back(Deco(21));

        s.sheet->Show(Order(items), false);

        EXPECT_NEAR(s.ItemY(0), k.first, 1e-5f);
        EXPECT_NEAR(s.ItemY(1), k.second, 1e-5f);
    }
}

TEST(OrderSheetObject, GivesEachItemItsOwnDepthBandAndHidesTheSlotsLeftOver) {
    OrderHolderScene scene;
    Sheet s;

    s.sheet->Show(Order({OrderedDrink(1, {1}), OrderedSideDish(12)}), false);

    EXPECT_TRUE(s.obj->activeSelf());
    // Slots are 100 apart in drawing order, starting at 500: the first item's back is drawn at 501
    // and the second item's dish at 601, so parts of neighbouring items do not interleave.
    EXPECT_EQ(s.items[0]->BackOrder(1), 501);
    EXPECT_EQ(s.items[0]->Cup(1).cup->ResetValue, 500);
    EXPECT_EQ(s.items[1]->Dish(1).main->sortingOrder(), 601);
    EXPECT_EQ(s.items[1]->Dish(1).view->ResetValue, 600);
    // Slots without an item must be both hidden and marked Cache, not merely left blank.
    for (size_t i = 2; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(s.items[i]->obj->activeSelf());
        EXPECT_EQ(s.items[i]->holder->CommonStatus, CommonStatus::Cache);
    }
}

TEST(OrderSheetObject, ABossOrderLongerThanTheSheetShowsWhatFitsInTwoColumns) {
    OrderHolderScene scene;
    Sheet s;
    std::vector<std::shared_ptr<Recipe>> items = {OrderedDrink(1, {1}), OrderedDrink(2, {1, 2}),
                                                  OrderedSideDish(11),  OrderedSideDish(12),
                                                  OrderedSideDish(11),  OrderedDrink(1, {2})};

    s.sheet->Show(Order(items), false);

    // First column: -0.61, then -0.61 - 0.70 = -1.31, then -1.31 - 0.37 = -1.68.
    // PositionResetCount is 2, so slot 3 starts from the top again at -0.55 and slot 4 follows at
    // -0.55 - 0.37 = -0.92.
    const std::vector<float> ys = {-0.61f, -1.31f, -1.68f, -0.55f, -0.92f};
    for (size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_TRUE(s.items[i]->obj->activeSelf());
        EXPECT_NEAR(s.ItemY(i), ys[i], 1e-5f);
        EXPECT_EQ(s.sheet->GetEquals(items[i].get()), s.items[i]->holder);
    }
    // The sixth item got no slot, so it has no holder to find.
    EXPECT_EQ(s.sheet->GetEquals(items[5].get()), nullptr);
    // An equal drink built anew is not found: the lookup goes by the very item object, not by its
    // contents.
    EXPECT_EQ(s.sheet->GetEquals(OrderedDrink(1, {1}).get()), nullptr);
    // Depth does not start again with the second column: slot 4 gives 500 + 4 x 100 + 1 = 901.
    EXPECT_EQ(s.items[4]->Dish(0).main->sortingOrder(), 901);
}

TEST(OrderSheetObject, TheGaugeTurnsOrangeThenRedAndKeepsRedWhenPatienceRunsOut) {
    OrderHolderScene scene;
    Sheet s;
    s.sheet->Show(Order({OrderedDrink(1, {1})}), false);
    EXPECT_EQ(s.bar->sprite(), "Ingame/Order/order_gauge_green");

    struct Step {
        double untilSec;
        const char* picture;
        int finished;
    };
    // Shares left at these times are 0.7, 0.65, 0.32, then nothing. The last step, after the end,
    // checks that the finish is not reported twice and that the picture stays red.
    const std::vector<Step> steps = {{3.0, "Ingame/Order/order_gauge_green", 0},
                                     {3.5, "Ingame/Order/order_gauge_orange", 0},
                                     {6.8, "Ingame/Order/order_gauge_red", 0},
                                     {10.2, "Ingame/Order/order_gauge_red", 1},
                                     {11.0, "Ingame/Order/order_gauge_red", 1}};
    double ran = 0;
    for (const Step& k : steps) {
        SCOPED_TRACE(k.untilSec);
        // untilSec counts from Show while RunFor takes a length, so the time already run is
        // subtracted: 3.0, 0.5, 3.3, 3.4 and 0.8 s.
        scene.t().RunFor(k.untilSec - ran);
        ran = k.untilSec;
        EXPECT_EQ(s.bar->sprite(), k.picture);
        EXPECT_EQ(s.finished, k.finished);
    }
    EXPECT_LE(s.sheet->Rate(), 0.0f);
}

TEST(OrderSheetObject, ReportsLowPatienceOnceEachTimeTheShareFallsThroughThreeTenths) {
    OrderHolderScene scene;
    Sheet s;
    s.sheet->Show(Order({OrderedDrink(1, {1})}), false);

    // At 6.8 s the share is 0.32, just above the limit. At 7.2 s it is 0.28 and one report
    // arrives, carrying the limit 0.3 and not the current share. Falling on to 0.18 adds no other.
    scene.t().RunFor(6.8);
    EXPECT_TRUE(s.lowRates.empty());
    scene.t().RunFor(0.4);
    EXPECT_EQ(s.lowRates, (std::vector<float>{0.3f}));
    scene.t().RunFor(1.0);
    EXPECT_EQ(s.lowRates.size(), 1u);

    // A fifth of 10 s gives back 2 s and lifts the share from about 0.18 to 0.38. Rising past the
    // limit reports nothing, but it arms the report again, so the next 1.5 s, down to about 0.23,
    // bring the second one.
    EXPECT_NEAR(s.sheet->AddTime(0.2f), 2.0f, 1e-4f);
    scene.t().Step();
    EXPECT_GT(s.sheet->Rate(), 0.3f);
    EXPECT_EQ(s.lowRates.size(), 1u);
    scene.t().RunFor(1.5);
    EXPECT_EQ(s.lowRates, (std::vector<float>{0.3f, 0.3f}));
}

TEST(OrderSheetObject, StopEndsTheGaugeWithoutTheFinishAndShowStartsAgainAtFull) {
    OrderHolderScene scene;
    Sheet s;
    s.sheet->Show(Order({OrderedDrink(1, {1})}), false);
    scene.t().RunFor(8.0);
    ASSERT_LT(s.sheet->Rate(), 0.3f);

    s.sheet->Stop();
    // Without Stop the 10 s would run out during these 3 s. The share stays low, so Stop halts the
    // gauge but does not refill it.
    scene.t().RunFor(3.0);
    EXPECT_EQ(s.finished, 0);
    EXPECT_LT(s.sheet->Rate(), 0.3f);

    // The new order brings its own 4 s patience, so 4.1 s are enough to end it, and the single
    // finish counted belongs to this order alone.
    s.sheet->Show(Order({OrderedSideDish(11)}, 4.0f), false);
    EXPECT_FLOAT_EQ(s.sheet->Rate(), 1.0f);
    EXPECT_EQ(s.bar->sprite(), "Ingame/Order/order_gauge_green");
    scene.t().RunFor(4.1);
    EXPECT_EQ(s.finished, 1);
}

TEST(OrderSheetObject, AddTimeGivesBackItsShareOfPatienceAndNothingWithoutAGauge) {
    struct Case {
        bool gauge;
        float given;
    };
    for (const Case& k : {Case{true, 2.0f}, Case{false, 0.0f}}) {
        SCOPED_TRACE(k.gauge);
        OrderHolderScene scene;
        Sheet s(k.gauge);
        s.sheet->Show(Order({OrderedDrink(1, {1})}), false);
        // After 4 s the share is 0.6, so the 0.2 given back fits below a full gauge and the whole
        // 2 s count.
        scene.t().RunFor(4.0);

        EXPECT_NEAR(s.sheet->AddTime(0.2f), k.given, 1e-4f);
    }
}

TEST(OrderSheetObject, TheVipFrameShowsOnlyForAVipAndTheDevelopmentLabelNeverInRelease) {
    for (bool isVip : {true, false}) {
        SCOPED_TRACE(isVip);
        // A new scene and sheet for each pass, so the frame shown for the VIP cannot carry over
        // into the ordinary guest's pass.
        OrderHolderScene scene;
        Sheet s;

        s.sheet->Show(Order({OrderedDrink(1, {1})}), isVip);

        EXPECT_EQ(s.vip->activeSelf(), isVip);
        EXPECT_FALSE(s.debug->sceneObject()->activeSelf());
    }
}

TEST(OrderSheetObject, WithoutAnOrderTheSheetShowsEmptyAndItsGaugeStaysStill) {
    OrderHolderScene scene;
    Sheet s;

    s.sheet->Show(nullptr, false);
    scene.t().RunFor(1.0);

    EXPECT_TRUE(s.obj->activeSelf());
    EXPECT_FLOAT_EQ(s.sheet->Rate(), 1.0f);
    EXPECT_FALSE(s.gauge->m_isPlay);
    // The slots hold no order here, and a null item must still not be matched with one of them.
    EXPECT_EQ(s.sheet->GetEquals(nullptr), nullptr);
}

}  // namespace
}  // namespace Tollbrook
