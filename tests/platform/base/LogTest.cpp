/*
 * Checks the in-memory log record: writing far more lines than it keeps must leave the newest
 * ones, in order and intact, and switching logging off must record nothing. The record and its
 * switches are shared by the whole process, so the fixture resets them around each test.
 */
#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using platform::Log;
using platform::LogLevel;

namespace {

struct LogTest : ::testing::Test {
    LogTest() {
        Log::echo(false);
        Log::enabled(true);
        Log::ClearLines();
    }
    ~LogTest() override {
        Log::ClearLines();
        Log::echo(true);
    }
};

// Short and long texts in turn, so that a line written into a dropped line's text must lose its tail.
std::string Text(int i) {
    return i % 2 ? "line " + std::to_string(i) + std::string(40, 'x') : std::to_string(i);
}

TEST_F(LogTest, TheRecordKeepsTheLatestLinesInOrderThroughDropsAndClears) {
    struct Case {
        std::string name;
        int lines;
    };
    // Each round starts from a cleared record whose old texts are written into again.
    const std::vector<Case> cases = {{"a few", 3}, {"past two drops", 3 * 4096 + 5}, {"after the drops", 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Log::ClearLines();
        for (int i = 0; i < c.lines; ++i) Log::Write(i % 3 ? LogLevel::Info : LogLevel::Error, Text(i));
        const std::vector<Log::Line>& lines = Log::lines();
        ASSERT_FALSE(lines.empty());
        ASSERT_LE(lines.size(), static_cast<size_t>(c.lines));
        // The number of lines kept is not fixed here, only that they are the latest: if 5000 of
        // 12293 remained, the first would be number 7293.
        const int first = c.lines - static_cast<int>(lines.size());
        for (size_t k = 0; k < lines.size(); ++k) {
            const int i = first + static_cast<int>(k);
            ASSERT_EQ(lines[k].text, Text(i)) << k;
            ASSERT_EQ(lines[k].level, i % 3 ? LogLevel::Info : LogLevel::Error) << k;
        }
        EXPECT_EQ(lines.back().text, Text(c.lines - 1));
        EXPECT_TRUE(Log::Contains(Text(c.lines - 1)));
    }
    // The second round wrote a line beginning this way; the clear before the last round must hide
    // it.
    EXPECT_FALSE(Log::Contains("line 9"));
}

TEST_F(LogTest, NothingIsRecordedWhileLoggingIsOff) {
    Log::enabled(false);
    Log::Write(LogLevel::Error, "hidden");
    // The destructor does not restore this switch, so leaving it off could silence logging in
    // other fixtures.
    Log::enabled(true);
    EXPECT_TRUE(Log::lines().empty());
    EXPECT_FALSE(Log::Contains("hidden"));
}

}  // namespace
