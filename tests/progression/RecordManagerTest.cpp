/*
 * Books stage totals and global records through the RecordManager singleton, then compares the
 * values it reports with the raw text it leaves in the settings store. Stage totals and global
 * records are saved under two separate keys, and an add writes its own entry at once, so the tests
 * need no save call. The load tests put text under those keys, or reuse what earlier adds wrote,
 * and then load it. The singleton is state shared between tests, so the fixture resets it on both
 * sides of each one.
 */
#include "progression/RecordManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "foundation/Config.h"
#include "platform/base/Log.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"

using namespace Tollbrook;

namespace {

class RecordManagerTest : public ::testing::Test {
protected:
    // The member t is built before this body runs and destroyed after the destructor body, so both
    // resets happen while the test application still exists.
    RecordManagerTest() { RecordManager::ResetForTest(); }
    ~RecordManagerTest() override { RecordManager::ResetForTest(); }

    RecordManager& records() { return *RecordManager::Instance(); }
    std::string Entry(std::string_view key) { return t.settings().GetString(key); }
    void Store(std::string_view key, std::string_view text) { t.settings().SetString(key, text); }
    // Gives -999 when there is no record, so a missing record can be told from one whose value is
    // 0. A test that expects -999 as a real value would lose that distinction.
    int32_t GlobalValue(GlobalRecordType type, int32_t id) {
        auto record = records().GetGlobal(type, id);
        return record ? record->Value() : -999;
    }

    platform::TestApplication t;
};

TEST_F(RecordManagerTest, AddSumsTotalsAndSavesOnlyBookedKindsInFirstBookedOrder) {
    EXPECT_EQ(records().Get(StageRecordType::SuccessOrder), 0);
    records().Add({{StageRecordType::SuccessOrder, 120}, {StageRecordType::FailFood, 3}});
    EXPECT_EQ(Entry(Config::SAVE_RECORD_KEY), R"({"SuccessOrder":120,"FailFood":3})");
    // SuccessOrder goes from 120 to 125 and keeps its first place in the saved text.
    // SuccessTopping is new, so it lands last although it comes first in this call.
    records().Add({{StageRecordType::SuccessTopping, 1}, {StageRecordType::SuccessOrder, 5}});
    EXPECT_EQ(records().Get(StageRecordType::SuccessOrder), 125);
    // Reading a kind that was never booked gives 0 and does not create it: FailOrder is absent
    // from the text checked next.
    EXPECT_EQ(records().Get(StageRecordType::FailOrder), 0);
    EXPECT_EQ(Entry(Config::SAVE_RECORD_KEY), R"({"SuccessOrder":125,"FailFood":3,"SuccessTopping":1})");
}

TEST_F(RecordManagerTest, TotalsAndGlobalValuesWrapAroundAtTheEndsOfTheRange) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    records().Add({{StageRecordType::SuccessOrder, kMax}});
    records().Add({{StageRecordType::SuccessOrder, 2}});
    // One step past the maximum is the minimum, so adding 2 to the maximum ends at the minimum
    // plus 1.
    EXPECT_EQ(records().Get(StageRecordType::SuccessOrder), kMin + 1);

    records().AddGlobal(GlobalRecordType::GainGold, 0, kMin);
    records().AddGlobal(GlobalRecordType::GainGold, 0, -1);
    // The same wrap in the other direction: the minimum less 1 becomes the maximum.
    EXPECT_EQ(GlobalValue(GlobalRecordType::GainGold, 0), kMax);
}

TEST_F(RecordManagerTest, AddGlobalKeepsOneRecordPerKindAndIdInOrderOfCreation) {
    records().AddGlobal(GlobalRecordType::GainFarmMaterial, 101, 4);
    records().AddGlobal(GlobalRecordType::GainGold, 0, 500);
    records().AddGlobal(GlobalRecordType::GainFarmMaterial, 102, 2);
    records().AddGlobal(GlobalRecordType::GainFarmMaterial, 101, 3);
    // A negative shift gold lowers the gold ranking.
    records().AddGlobal(GlobalRecordType::GainGold, 0, -120);

    // Kind and id together pick the record: 4 + 3 = 7 for material 101, while material 102 keeps
    // its own 2.
    EXPECT_EQ(GlobalValue(GlobalRecordType::GainFarmMaterial, 101), 7);
    EXPECT_EQ(GlobalValue(GlobalRecordType::GainGold, 0), 380);
    // Id 101 exists, but only under GainFarmMaterial. The lookup gives null for the other kind and
    // does not fall back to a record that shares just the id.
    EXPECT_EQ(records().GetGlobal(GlobalRecordType::GainGold, 101), nullptr);
    const auto farm = records().GetGlobals(GlobalRecordType::GainFarmMaterial);
    ASSERT_EQ(farm.size(), 2u);
    EXPECT_EQ(farm[0]->ID(), 101);
    EXPECT_EQ(farm[1]->ID(), 102);
    // Later adds change a record where it stands, so the saved order is that of the first add for
    // each pair, with the gold record between the two materials.
    EXPECT_EQ(Entry(Config::SAVE_GLOBAL_RECORD_KEY),
              R"([{"GlobalRecordType":"GainFarmMaterial","ID":101,"Value":7},)"
              R"({"GlobalRecordType":"GainGold","ID":0,"Value":380},)"
              R"({"GlobalRecordType":"GainFarmMaterial","ID":102,"Value":2}])");
}

TEST_F(RecordManagerTest, SaveAndLoadRoundTripBothEntriesExactly) {
    // The values cover what a round trip could bend: negative numbers, both ends of the 32-bit
    // range, a negative id and the kind None.
    records().Add({{StageRecordType::SuccessSideOrder, 9},
                   {StageRecordType::FailGuestSatisfaction, -4},
                   {StageRecordType::SuccessDrinkOrder, std::numeric_limits<int32_t>::min()}});
    records().AddGlobal(GlobalRecordType::GainGold, 0, std::numeric_limits<int32_t>::max());
    records().AddGlobal(GlobalRecordType::GainFarmMaterial, -7, -3);
    records().AddGlobal(GlobalRecordType::None, 5, 1);
    // This is a copy, not a reference, because the reset below discards the manager that owns the
    // records.
    const StageRecordDict stage = records().stageRecords();
    const std::string savedStage = Entry(Config::SAVE_RECORD_KEY);
    const std::string savedGlobal = Entry(Config::SAVE_GLOBAL_RECORD_KEY);

    RecordManager::ResetForTest();
    records().LoadDatas();

    EXPECT_EQ(records().stageRecords(), stage);
    ASSERT_EQ(records().globalRecords().size(), 3u);
    EXPECT_EQ(GlobalValue(GlobalRecordType::GainGold, 0), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(GlobalValue(GlobalRecordType::GainFarmMaterial, -7), -3);
    EXPECT_EQ(GlobalValue(GlobalRecordType::None, 5), 1);
    // Saving again after a load gives the same text, so nothing drifts through a server round trip.
    records().Add({});
    // The record for None and 5 must already be there from the load. If it were not, this call
    // would append a second one and the text would differ from the saved one.
    records().AddGlobal(GlobalRecordType::None, 5, 0);
    EXPECT_EQ(Entry(Config::SAVE_RECORD_KEY), savedStage);
    EXPECT_EQ(Entry(Config::SAVE_GLOBAL_RECORD_KEY), savedGlobal);
}

TEST_F(RecordManagerTest, LoadReadsKindsWithoutRegardToCaseAndValuesFromTheirText) {
    struct Case {
        const char* value;
        int32_t expected;
    };
    // A number may be bare or quoted, and 12.0 counts as the whole number 12. A fraction, a value
    // above 2147483647 such as 5000000000, or something that is no number reads as 0, while
    // -2147483648 still fits.
    const std::vector<Case> cases = {
        {"120", 120},      {"\"42\"", 42}, {"12.0", 12}, {"12.5", 0}, {"\"x\"", 0},
        {"5000000000", 0}, {"true", 0},    {"null", 0},  {"[1]", 0},  {"-2147483648", -2147483648},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Store(Config::SAVE_RECORD_KEY, std::string(R"({"successorder":)") + c.value + "}");
        records().LoadStageRecordDatas();
        // One record in each round shows two things: a load replaces what the round before left in
        // memory, and a kind with an unreadable value is kept with 0 instead of being dropped.
        ASSERT_EQ(records().stageRecords().size(), 1u);
        EXPECT_EQ(records().Get(StageRecordType::SuccessOrder), c.expected);
    }
}

TEST_F(RecordManagerTest, LoadSkipsUnknownAndRepeatedRecordsKeepingTheFirst) {
    // Names are matched without case, so failfood repeats FailFood. The first value, 3, stays, and
    // both 7 and 8 are dropped.
    const std::string stage = R"({"FailFood":3,"Bogus":9,"failfood":7,"SuccessOrder":1,"FailFood":8})";
    // Two of the six elements survive. Dropped are the unknown kind, the object without a kind,
    // the bare 17, and gaingold with id 0, which repeats the first element. The last element only
    // lacks its value and is kept.
    const std::string global = R"([{"GlobalRecordType":"GainGold","ID":0,"Value":10},)"
                               R"({"GlobalRecordType":"Diamonds","ID":0,"Value":99},)"
                               R"({"ID":3,"Value":99},)"
                               R"(17,)"
                               R"({"GlobalRecordType":"gaingold","ID":0,"Value":20},)"
                               R"({"GlobalRecordType":"GainFarmMaterial","ID":0}])";
    Store(Config::SAVE_RECORD_KEY, stage);
    Store(Config::SAVE_GLOBAL_RECORD_KEY, global);
    records().LoadDatas();

    EXPECT_EQ(records().stageRecords(),
              (StageRecordDict{{StageRecordType::FailFood, 3}, {StageRecordType::SuccessOrder, 1}}));
    ASSERT_EQ(records().globalRecords().size(), 2u);
    EXPECT_EQ(GlobalValue(GlobalRecordType::GainGold, 0), 10);
    // A missing value reads as its default.
    EXPECT_EQ(GlobalValue(GlobalRecordType::GainFarmMaterial, 0), 0);
    // Loading validates but never writes back.
    EXPECT_EQ(Entry(Config::SAVE_RECORD_KEY), stage);
    EXPECT_EQ(Entry(Config::SAVE_GLOBAL_RECORD_KEY), global);
}

TEST_F(RecordManagerTest, DamagedEntryLeavesDefaultsKeepsItsTextUntilTheNextChangeAndLogs) {
    struct Case {
        const char* key;
        const char* text;
    };
    // Each entry is damaged in two ways: text that is cut off, and valid JSON of the wrong shape,
    // a list where an object belongs or the reverse. The keys are used as C strings below, so they
    // must be null-terminated.
    const std::vector<Case> cases = {
        {Config::SAVE_RECORD_KEY.data(), "{\"SuccessOrder\":"},
        {Config::SAVE_RECORD_KEY.data(), "[1,2]"},
        {Config::SAVE_GLOBAL_RECORD_KEY.data(), "[{\"GlobalRecordType\""},
        {Config::SAVE_GLOBAL_RECORD_KEY.data(), "{\"GlobalRecordType\":\"GainGold\"}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.text);
        RecordManager::ResetForTest();
        // The reset clears the records in memory and this clears the saved entries. Both are
        // needed, or the adds below would build on the round before.
        t.settings().DeleteAll();
        // The other entry is sound and still loads.
        records().Add({{StageRecordType::FailOrder, 2}});
        records().AddGlobal(GlobalRecordType::GainGold, 0, 8);
        // Must come after the adds, since they write both entries themselves. Only the entry named
        // by the case is overwritten.
        Store(c.key, c.text);
        platform::Log::ClearLines();

        records().LoadDatas();

        EXPECT_TRUE(platform::Log::Contains(c.key, platform::LogLevel::Error));
        EXPECT_EQ(Entry(c.key), c.text);
        // Compares the characters, not the pointers, by way of string_view.
        const bool stageDamaged = std::string_view(c.key) == Config::SAVE_RECORD_KEY;
        // Memory held 2 and 8 before the load, so the 0 here and the -999 below show that a
        // damaged entry empties its records and does not leave the old ones standing.
        EXPECT_EQ(records().Get(StageRecordType::FailOrder), stageDamaged ? 0 : 2);
        EXPECT_EQ(GlobalValue(GlobalRecordType::GainGold, 0), stageDamaged ? 8 : -999);

        records().Add({{StageRecordType::FailOrder, 1}});
        records().AddGlobal(GlobalRecordType::GainGold, 0, 1);
        // The damaged side starts from nothing and the sound side goes on from its loaded value:
        // FailOrder becomes 1 or 2 + 1 = 3, and gold becomes 1 or 8 + 1 = 9.
        EXPECT_EQ(Entry(Config::SAVE_RECORD_KEY), stageDamaged ? R"({"FailOrder":1})" : R"({"FailOrder":3})");
        EXPECT_EQ(Entry(Config::SAVE_GLOBAL_RECORD_KEY),
                  stageDamaged ? R"([{"GlobalRecordType":"GainGold","ID":0,"Value":9}])"
                               : R"([{"GlobalRecordType":"GainGold","ID":0,"Value":1}])");
    }
}

TEST_F(RecordManagerTest, MissingEntriesGiveEmptyRecords) {
    records().Add({{StageRecordType::SuccessOrder, 1}});
    records().AddGlobal(GlobalRecordType::GainGold, 0, 1);
    // Removes the saved text but not the records in memory, so the empty results below can only
    // come from the load clearing them.
    t.settings().DeleteAll();
    records().LoadDatas();
    EXPECT_TRUE(records().stageRecords().empty());
    EXPECT_TRUE(records().globalRecords().empty());
    EXPECT_TRUE(records().GetGlobals(GlobalRecordType::GainFarmMaterial).empty());
}

}  // namespace
