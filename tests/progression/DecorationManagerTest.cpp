#include "progression/DecorationManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "StockFixture.h"
#include "foundation/JSONText.h"
#include "platform/allocations/AllocationCounter.h"
#include "progression/StageRecordManager.h"

using namespace Tollbrook;

namespace {

constexpr std::string_view kKey = Config::SAVE_DECORATION_MANAGER_KEY;

struct DecorationManagerTest : ::testing::Test {
    static DecorationManager& D() { return *DecorationManager::Instance(); }
    // The game's order: containers, then upgrade levels; the second load finds the levels.
    static void LoadTwice() {
        D().LoadDatas();
        EnchantManager::Instance()->LoadDatas();
        StockFixture::SetEntry(kKey, "");
        D().LoadDatas();
    }

    StockFixture f;
};

}  // namespace

TEST_F(DecorationManagerTest, TheFirstLoadOfAProcessStartsEveryContainerAtTen) {
    D().LoadDatas();
    EXPECT_EQ(StockFixture::Entry(kKey), R"([{"DecorationID":1,"Value":10,"Enchant":0},)"
                                         R"({"DecorationID":2,"Value":10,"Enchant":0},)"
                                         R"({"DecorationID":3,"Value":10,"Enchant":0}])");
    // Without a capacity row a container draws as full.
    EXPECT_FLOAT_EQ(D().Get(2)->GetValueRate(), 10.0f);
    EXPECT_EQ(D().Get(4), nullptr);
}

TEST_F(DecorationManagerTest, ALaterLoadUsesTheCapacityOfTheLoadedLevels) {
    LoadTwice();
    EXPECT_EQ(D().Get(1)->Value(), 4);   // the element's upgrade value
    EXPECT_EQ(D().Get(2)->Value(), 20);  // the straw's bowl row at level 0
    EXPECT_EQ(D().Get(3)->Value(), 10);  // no capacity upgrade
    EXPECT_FLOAT_EQ(D().Get(2)->GetValueRate(), 1.0f);
    // An element is refilled only when empty, so its room is always its whole capacity.
    EXPECT_EQ(D().Get(1)->GetEmptyValue(), 4);
    EXPECT_EQ(D().Get(2)->GetEmptyValue(), 0);

    ASSERT_TRUE(EnchantManager::Instance()->Get(2102)->OnEnchant());
    StockFixture::SetEntry(kKey, "");
    D().LoadDatas();
    EXPECT_EQ(D().Get(2)->Value(), 30);
}

TEST_F(DecorationManagerTest, UseAndAddCallTheListenerAndWrite) {
    LoadTwice();
    const std::shared_ptr<Decoration> straw = D().Get(2);
    std::vector<int32_t> seen;
    straw->OnChangeValue = [&](int32_t v) { seen.push_back(v); };
    ASSERT_TRUE(straw->Use());
    D().Add(straw.get(), -19);
    EXPECT_FALSE(straw->Use());
    D().Add(nullptr, 5);
    EXPECT_EQ(seen, (std::vector<int32_t>{19, 0}));
    EXPECT_NE(StockFixture::Entry(kKey).find(R"({"DecorationID":2,"Value":0,"Enchant":0})"),
              std::string::npos);
}

// The entry is written as text straight from the containers; it must read as the records' JSON would,
// whatever the numbers.
TEST_F(DecorationManagerTest, TheWrittenEntryIsTheRecordsJSON) {
    LoadTwice();
    struct Case {
        int32_t value, enchant;
    };
    const std::vector<Case> cases{{0, 0}, {-1, 3}, {7, -12}, {INT32_MAX, INT32_MIN}, {INT32_MIN, INT32_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Decoration* straw = D().Get(2).get();
        // Wraps like the container does; C++20 defines the narrowing.
        D().Add(straw, static_cast<int32_t>(static_cast<int64_t>(c.value) - straw->Value()));
        ASSERT_EQ(straw->Value(), c.value);
        straw->Enchant(c.enchant);
        D().SaveDatas();
        JSONList records;
        for (const auto& [id, deco] : D().Dict()) records.emplace_back(deco->getSaveData());
        EXPECT_EQ(StockFixture::Entry(kKey), JSONText::Write(JSONValue(std::make_shared<JSONList>(records))));
    }
}

// Containers are used on every topping dropped during a shift; once the entry has been written, a use
// and its write allocate nothing.
TEST_F(DecorationManagerTest, AUseOnceWarmAllocatesNothing) {
    LoadTwice();
    Decoration* straw = D().Get(2).get();
    ASSERT_TRUE(straw->Use());
    const size_t before = platform::AllocationCount();
    ASSERT_TRUE(straw->Use());
    D().Add(straw, 1);
    EXPECT_EQ(platform::AllocationCount() - before, 0u);
    EXPECT_NE(StockFixture::Entry(kKey).find(R"({"DecorationID":2,"Value":19,"Enchant":0})"),
              std::string::npos);
}

// The frame's settings commit follows each write; once one has landed, the next allocates nothing.
TEST_F(DecorationManagerTest, TheCommitAfterAUseAllocatesNothingOnceWarm) {
    LoadTwice();
    Decoration* straw = D().Get(2).get();
    ASSERT_TRUE(straw->Use());
    ASSERT_TRUE(StockFixture::Settings().Commit());
    const size_t before = platform::AllocationCount();
    ASSERT_TRUE(straw->Use());
    ASSERT_TRUE(StockFixture::Settings().Commit());
    EXPECT_EQ(platform::AllocationCount() - before, 0u);
    EXPECT_EQ(StockFixture::Settings().pendingChanges(), 0u);
}

TEST_F(DecorationManagerTest, RefillBuysTheRoomAndBooksItOnlyWhenAsked) {
    LoadTwice();
    Decoration* straw = D().Get(2).get();
    D().Add(straw, -15);  // room 15 at 2 gold
    EXPECT_EQ(D().GetUseRefillGold(straw), -30);
    EXPECT_EQ(straw->Value(), 5);
    EXPECT_EQ(D().Refill(straw, false), -30);
    EXPECT_EQ(straw->Value(), 20);
    EXPECT_EQ(StageRecordManager::Instance()->RefillMaterialGold(), 0);

    Decoration* ice = D().Get(1).get();
    ASSERT_TRUE(ice->Use());
    D().Add(ice, -3);
    EXPECT_EQ(D().Refill(ice, true), -16);
    EXPECT_EQ(ice->Value(), 4);
    EXPECT_EQ(StageRecordManager::Instance()->RefillMaterialGold(), -16);

    EXPECT_EQ(D().GetUseRefillGold(nullptr), 0);
    EXPECT_EQ(D().Refill(nullptr, true), 0);
    Decoration orphan(99, 0, 0);
    EXPECT_EQ(D().GetUseRefillGold(&orphan), 0);
}

TEST_F(DecorationManagerTest, AnOverFullContainerIsNotRefilledDown) {
    LoadTwice();
    Decoration* straw = D().Get(2).get();
    D().Add(straw, 5);  // 25 in a bowl of 20
    EXPECT_EQ(D().Refill(straw, true), 0);
    EXPECT_EQ(straw->Value(), 25);
    EXPECT_EQ(StageRecordManager::Instance()->RefillMaterialGold(), 0);
}

TEST_F(DecorationManagerTest, SaveAndLoadRoundTripTheContainers) {
    StockFixture::SetEntry(
        kKey, R"([{"DecorationID":3,"Value":7,"Enchant":2},{"DecorationID":1,"Value":1,"Enchant":0},)"
              R"({"DecorationID":2,"Value":12,"Enchant":5}])");
    D().LoadDatas();
    EXPECT_EQ(D().Get(3)->Enchant(), 2);
    EXPECT_EQ(D().Get(2)->Value(), 12);
    const std::string stored = StockFixture::Entry(kKey);
    D().SaveDatas();
    EXPECT_EQ(StockFixture::Entry(kKey), stored);
}

TEST_F(DecorationManagerTest, DamagedContainersAreSkippedAndAnUnreadableEntryIsKept) {
    StockFixture::SetEntry(kKey, R"([{"DecorationID":2,"Value":3,"Enchant":0},{"DecorationID":2,"Value":8},)"
                                 R"({"DecorationID":77,"Value":1},null,{"DecorationID":1,"Value":true}])");
    D().LoadDatas();
    EXPECT_EQ(StockFixture::Entry(kKey), R"([{"DecorationID":2,"Value":3,"Enchant":0},)"
                                         R"({"DecorationID":1,"Value":0,"Enchant":0},)"
                                         R"({"DecorationID":3,"Value":10,"Enchant":0}])");

    StockFixture::SetEntry(kKey, "[[");
    D().LoadDatas();
    EXPECT_EQ(D().Get(2)->Value(), 10);
    EXPECT_EQ(StockFixture::Entry(kKey), "[[");
}
