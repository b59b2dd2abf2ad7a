/*
 * Checks the ingredient baskets: their capacity, use, refill and saved form. Each test starts with
 * the upgrade levels, the storehouse and the baskets loaded in that order, because a basket takes
 * its capacity from an upgrade level and its refill from the storehouse. Changing a basket saves
 * all of them in one settings entry, which the tests compare as text or load again.
 */
#include "progression/BasketManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StockFixture.h"
#include "foundation/JSONText.h"
#include "progression/MaterialManager.h"
#include "progression/StageRecordManager.h"

using namespace Tollbrook;

namespace {

constexpr std::string_view kKey = Config::SAVE_BASKET_MANAGER_KEY;

struct BasketManagerTest : ::testing::Test {
    // The member f is constructed before this body runs, so its set-up is in place when the
    // managers load.
    BasketManagerTest() {
        EnchantManager::Instance()->LoadDatas();
        MaterialManager::Instance()->LoadDatas();
        B().LoadDatas();
    }
    static BasketManager& B() { return *BasketManager::Instance(); }
    static MaterialManager& Store() { return *MaterialManager::Instance(); }

    StockFixture f;
};

}  // namespace

// At level 0 basket 1 holds 6 and basket 2 holds 10. The full state is not saved until something
// changes.
TEST_F(BasketManagerTest, AFreshInstallStartsFullAtTheFirstRowWithoutWriting) {
    ASSERT_EQ(B().Dict().size(), 2u);
    EXPECT_EQ(B().Get(1)->Value(), 6);
    EXPECT_EQ(B().Get(2)->Value(), 10);
    EXPECT_EQ(B().Get(3), nullptr);
    EXPECT_FALSE(StockFixture::Settings().HasKey(kKey));
    EXPECT_EQ(B().Get(1)->GetEmptyValue(), 0);
    EXPECT_FLOAT_EQ(B().Get(1)->GetValueRate(), 1.0f);
    ASSERT_TRUE(B().Get(1)->GetEnchantEntityRefillTime());
    EXPECT_EQ(B().Get(1)->GetEnchantEntityRefillTime()->ID(), 1201);
    EXPECT_EQ(B().Get(1)->GetEnchantEntityMixTime(), nullptr);
}

TEST_F(BasketManagerTest, CapacityFollowsTheUpgradeLevelOfTheNextLoad) {
    EXPECT_EQ(B().Get(1)->GetEmptyValue(), 0);  // looks up and keeps the level-0 row
    // The upgrade raises the capacity of basket 1 from 6 to 8, which shows only after the next
    // load: room 2 and a rate of 6 / 8 = 0.75.
    ASSERT_TRUE(EnchantManager::Instance()->Get(1101)->OnEnchant());
    // The basket keeps the capacity row it found.
    EXPECT_EQ(B().Get(1)->GetEmptyValue(), 0);
    // Without an entry the next load would start the basket full at the new capacity, and no room
    // would show.
    B().Get(1)->Add(0);  // writes the entry
    B().LoadDatas();
    EXPECT_EQ(B().Get(1)->Value(), 6);
    EXPECT_EQ(B().Get(1)->GetEmptyValue(), 2);
    EXPECT_FLOAT_EQ(B().Get(1)->GetValueRate(), 0.75f);
}

TEST_F(BasketManagerTest, UseTakesOneUnitCallsTheListenerAndBooksTheMaterial) {
    const std::shared_ptr<Basket> basket = B().Get(2);
    std::vector<int32_t> seen;
    basket->OnChangeValue = [&](int32_t v) { seen.push_back(v); };
    ASSERT_TRUE(basket->Use());
    EXPECT_EQ(seen, (std::vector<int32_t>{9}));
    EXPECT_EQ(StockFixture::Entry(kKey), R"([{"MaterialID":1,"Value":6},{"MaterialID":2,"Value":9}])");
    const auto& booked = StageRecordManager::Instance()->achievements();
    ASSERT_EQ(booked.size(), 1u);
    EXPECT_EQ(booked[0]->AchievementType(), AchievementType::UseMaterial);
    EXPECT_EQ(booked[0]->TargetID(), 2);
    EXPECT_EQ(booked[0]->Value(), 1);

    // A new listener replaces the first.
    std::vector<int32_t> second;
    basket->OnChangeValue = [&](int32_t v) { second.push_back(v); };
    // Takes the last 9 units, so the new listener sees 0. The use that follows fails on the empty
    // basket and must not call it again.
    basket->Add(-9);
    EXPECT_FALSE(basket->Use());
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(second, (std::vector<int32_t>{0}));
}

TEST_F(BasketManagerTest, RefillTakesTheStorehouseFirstAndBuysTheRest) {
    // Prices are negative because they are gold spent. With 2 in stock, 4 of the 6 units are
    // bought at 5 gold each, which gives -20.
    struct Case {
        const char* name;
        int32_t stock;
        int32_t price;
        int32_t stockAfter;
    };
    // Basket 1 holds 6 at level 0 and is emptied to room 6; strawberries cost 5.
    const std::vector<Case> cases = {
        {"stock covers the room", 10, 0, 4},
        {"stock covers part", 2, -20, 0},
        {"no stock", 0, -30, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool isUseWealth : {false, true}) {
            SCOPED_TRACE(isUseWealth ? "booked by the refill" : "booked by the caller");
            // Clears the booked gold, and the lines after it empty the storehouse, so no round
            // builds on the one before.
            StageRecordManager::ResetForTest();
            Store().LoadDatas();
            (void)Store().Use(1, Store().GetValue(1));
            Store().Add(1, c.stock);
            Basket* basket = B().Get(1).get();
            basket->Add(-basket->Value());
            ASSERT_EQ(basket->GetEmptyValue(), 6);

            // Asking for the price must move neither stock nor units.
            EXPECT_EQ(B().GetUseRefillGold(basket), c.price);
            EXPECT_EQ(Store().GetValue(1), c.stock);
            EXPECT_EQ(basket->Value(), 0);

            // Without booking, the refill still fills the basket but returns 0. A caller that
            // books the gold itself must ask for the price first, since a full basket costs
            // nothing.
            EXPECT_EQ(B().Refill(basket, isUseWealth), isUseWealth ? c.price : 0);
            EXPECT_EQ(basket->Value(), 6);
            EXPECT_EQ(Store().GetValue(1), c.stockAfter);
            EXPECT_EQ(StageRecordManager::Instance()->RefillMaterialGold(), isUseWealth ? c.price : 0);
        }
    }
}

TEST_F(BasketManagerTest, NoBasketAndAnOverFullBasketNeedNoRefill) {
    EXPECT_EQ(B().GetUseRefillGold(nullptr), 0);
    EXPECT_EQ(B().Refill(nullptr, true), 0);

    Store().Add(1, 5);
    Basket* basket = B().Get(1).get();
    // The room would be -3 here. It must count as none, or the refill would take units out of the
    // basket and put them back into stock.
    basket->Add(3);  // 9 in a basket of 6
    EXPECT_EQ(B().GetUseRefillGold(basket), 0);
    EXPECT_EQ(B().Refill(basket, true), 0);
    EXPECT_EQ(basket->Value(), 9);
    EXPECT_EQ(Store().GetValue(1), 5);
}

TEST_F(BasketManagerTest, SaveAndLoadRoundTripTheBaskets) {
    B().Get(2)->Add(-4);
    B().Get(1)->Add(-1);
    const std::string saved = StockFixture::Entry(kKey);
    // Drops the manager, so the values can come only from the saved entry.
    BasketManager::ResetForTest();
    B().LoadDatas();
    EXPECT_EQ(B().Get(1)->Value(), 5);
    EXPECT_EQ(B().Get(2)->Value(), 6);
    B().SaveDatas();
    EXPECT_EQ(StockFixture::Entry(kKey), saved);
}

TEST_F(BasketManagerTest, DamagedBasketsAreSkippedAndTheMissingOnesStartFull) {
    // The first record of material 2 wins over the second. Material 8 has no basket, and the last
    // two records are no object or lack an ID. Basket 1 has no record, so it starts full and comes
    // after basket 2.
    const std::string damaged =
        R"([{"MaterialID":2,"Value":3},{"MaterialID":2,"Value":9},{"MaterialID":8,"Value":1},[1],{"Value":2}])";
    StockFixture::SetEntry(kKey, damaged);
    B().LoadDatas();
    ASSERT_EQ(B().Dict().size(), 2u);
    EXPECT_EQ(B().Dict()[0].first, 2);
    EXPECT_EQ(B().Get(2)->Value(), 3);
    EXPECT_EQ(B().Get(1)->Value(), 6);
    EXPECT_EQ(StockFixture::Entry(kKey), damaged);

    StockFixture::SetEntry(kKey, "nonsense");
    B().LoadDatas();
    EXPECT_EQ(B().Get(2)->Value(), 10);
    EXPECT_EQ(StockFixture::Entry(kKey), "nonsense");
}

TEST_F(BasketManagerTest, TheSavedTextIsWhatTheJsonWriterMakesOfEveryBasketsSaveData) {
    struct Case {
        std::string name;
        std::vector<std::pair<int32_t, int32_t>> adds;  // material, units added
    };
    const std::vector<Case> cases = {
        {"all full", {}},
        {"one used", {{1, -1}}},
        {"empty and below zero", {{1, -6}, {2, -1000000}}},
        {"over full", {{2, 2147483000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Loads what the previous case saved, so the additions build on each other. Even on a full
        // basket of 10, the largest one gives 2147483010, which still fits an int32_t.
        B().LoadDatas();
        for (const auto& [material, units] : c.adds) B().Get(material)->Add(units);
        B().SaveDatas();
        JSONList list;
        for (const auto& entry : B().Dict()) list.emplace_back(entry.second->getSaveData());
        // The text must match the general JSON writer's byte for byte, including the order of the
        // baskets.
        EXPECT_EQ(StockFixture::Entry(kKey),
                  JSONText::Write(JSONValue(std::make_shared<JSONList>(std::move(list)))));
    }
}
