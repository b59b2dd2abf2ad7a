/*
 * Checks that VY_Singleton makes one instance per type on first use, keeps its state between calls
 * and drops it on a test reset, and that a Nullable record survives the trip through a message
 * argument.
 */
#include "foundation/VY_Singleton.h"

#include <gtest/gtest.h>

#include <memory>

namespace Tollbrook {
namespace {

class CounterManager : public VY_Singleton<CounterManager> {
public:
    int count = 0;
    static inline int constructed = 0;

private:
    // The constructor is private, so the base needs friendship to make the instance.
    friend class VY_Singleton<CounterManager>;
    CounterManager() { ++constructed; }
};

class OtherManager : public VY_Singleton<OtherManager> {
public:
    int count = 0;
};

TEST(VY_Singleton, InstanceIsMadeOnceAndSharesItsState) {
    CounterManager::ResetForTest();
    // The static count is not cleared by a reset, so the test compares against its value here, not
    // against zero.
    const int before = CounterManager::constructed;
    CounterManager* first = CounterManager::Instance();
    first->count = 41;
    CounterManager* second = CounterManager::Instance();
    EXPECT_EQ(first, second);
    EXPECT_EQ(second->count, 41);
    EXPECT_EQ(CounterManager::constructed - before, 1);
}

TEST(VY_Singleton, EachManagerTypeHasItsOwnInstance) {
    CounterManager::Instance()->count = 3;
    OtherManager::Instance()->count = 7;
    EXPECT_EQ(CounterManager::Instance()->count, 3);
    EXPECT_EQ(OtherManager::Instance()->count, 7);
}

TEST(VY_Singleton, TestResetGivesAFreshInstance) {
    CounterManager::Instance()->count = 5;
    CounterManager::ResetForTest();
    EXPECT_EQ(CounterManager::Instance()->count, 0);
}

TEST(Nullable, RecordsTravelAsMessageArguments) {
    struct Row : Nullable {
        int id = 12;
    };
    platform::MessageArg arg(std::make_shared<Row>());
    std::shared_ptr<Row> back = arg.Record<Row>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->id, 12);
}

}  // namespace
}  // namespace Tollbrook
