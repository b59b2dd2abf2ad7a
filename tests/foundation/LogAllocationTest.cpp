#include <gtest/gtest.h>

#include <string>

#include "platform/allocations/AllocationCounter.h"
#include "platform/base/Log.h"

using platform::Log;
using platform::LogLevel;

namespace {

struct LogAllocationTest : ::testing::Test {
    LogAllocationTest() {
        Log::echo(false);
        Log::enabled(true);
        Log::ClearLines();
    }
    ~LogAllocationTest() override {
        Log::ClearLines();
        Log::echo(true);
    }
};

// A shift logs lines now and then; once the record holds a line, more lines (of a usual length) allocate
// nothing, long before the record is full, and through a clear.
TEST_F(LogAllocationTest, LinesOnceTheRecordHoldsOneAllocateNothing) {
    Log::Write(LogLevel::Info, "first");
    const std::string line(60, 'y');
    const size_t before = platform::AllocationCount();
    for (int i = 0; i < 300; ++i) Log::Write(LogLevel::Warning, line);
    Log::ClearLines();
    for (int i = 0; i < 300; ++i) Log::Write(LogLevel::Error, line);
    EXPECT_EQ(platform::AllocationCount() - before, 0u);
    ASSERT_EQ(Log::lines().size(), 300u);
    EXPECT_EQ(Log::lines().back().text, line);
    EXPECT_EQ(Log::lines().back().level, LogLevel::Error);
}

}  // namespace
