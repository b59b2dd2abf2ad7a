/*
 * Checks what the log keeps for a call: one line of formatted text at Info level, in call order,
 * and nothing while logging is off. The fixture takes over the shared log switches before each
 * test and hands them back afterwards, with the recorded lines cleared at both ends, so a test
 * counts its own lines alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Formatter.h"
#include "platform/base/Log.h"
#include "shift/ShiftLog.h"

using namespace Tollbrook;

namespace {

// Logging on and recorded, without printing, for the test's length.
class ShiftLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Read before anything is changed, since TearDown puts these two values back.
        m_enabled = platform::Log::enabled();
        m_echo = platform::Log::echo();
        platform::Log::enabled(true);
        platform::Log::echo(false);
        platform::Log::ClearLines();
    }
    void TearDown() override {
        platform::Log::enabled(m_enabled);
        platform::Log::echo(m_echo);
        platform::Log::ClearLines();
    }

private:
    bool m_enabled = true;
    bool m_echo = true;
};

}  // namespace

TEST_F(ShiftLogTest, EachLineReadsAsItsOwnFormattedTextOneAfterAnother) {
    // A long line first, so a shorter one after it shows nothing of the kept buffer's old text.
    LogInfo("Index:{0}, id:{1}, id:{2}, Equal:{3}", 12, 30417, -1, false);
    LogInfo("Layer {0}", 3);
    LogInfo("Status:{0} index{1}", std::string_view("Play"), size_t{7});
    const std::vector<platform::Log::Line>& lines = platform::Log::lines();
    // A wrong count ends the test here, so the three lookups below stay within the vector.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text,
              platform::Formatter::Format("Index:{0}, id:{1}, id:{2}, Equal:{3}", 12, 30417, -1, false));
    EXPECT_EQ(lines[1].text, "Layer 3");
    EXPECT_EQ(lines[2].text, "Status:Play index7");
    for (const platform::Log::Line& line : lines) EXPECT_EQ(line.level, platform::LogLevel::Info);
}

TEST_F(ShiftLogTest, NothingIsWrittenWhileTheLogIsOff) {
    platform::Log::enabled(false);
    LogInfo("Layer {0}, ReLayer {1}", 1, 2);
    platform::Log::enabled(true);
    EXPECT_TRUE(platform::Log::lines().empty());
}
