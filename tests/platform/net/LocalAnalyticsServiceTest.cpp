/*
 * Tests an analytics service that appends events as lines of JSON to a file, and another that
 * keeps them in memory for inspection. The file tests read the written file back or count error
 * lines in the process-wide Log. If the file cannot be opened or written, healthy() turns false
 * and one error is logged, however many events follow.
 */
#include "platform/net/LocalAnalyticsService.h"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/net/RecordingAnalyticsService.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

class LocalAnalyticsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::enabled(true);
        Log::echo(false);
        // Lines logged by an earlier test in the same process would otherwise be counted by
        // ErrorCount.
        Log::ClearLines();
    }
    std::vector<std::string> Lines() const {
        // The file is opened afresh at each call, so this sees what has left the service's own
        // buffers. A missing file gives an empty list.
        std::ifstream in(m_folder / LocalAnalyticsService::kFileName);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }

    size_t ErrorCount() const {
        size_t n = 0;
        // The text filter keeps errors from other parts of the platform out of the count.
        for (const auto& line : Log::lines())
            if (line.level == LogLevel::Error && line.text.find("analytics") != std::string::npos) ++n;
        return n;
    }

    const TempFolder m_temp{"kw-analytics"};
    // A reference into m_temp, so it has to be declared after it.
    const std::filesystem::path& m_folder = m_temp.path();
};

TEST_F(LocalAnalyticsServiceTest, AppendsOneReadableLinePerEventWithParametersInOrder) {
    {
        LocalAnalyticsService service(m_folder);
        service.LogEvent("ADView_unity",
                         {{"af_date_a", "20260314"}, {"Name", "shop \"gold\""}, {"IsADView", "True"}});
        service.LogEvent("KOCHAVA_CLICK_BUTTON_TITLE", {});
        // Read before the service goes: every line is flushed as it is sent.
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), 2u);
        // The ordered type keeps keys as they stand in the line. Plain json sorts them, giving
        // IsADView, Name, af_date_a, and the order check below would not be testing the file.
        const auto first = nlohmann::ordered_json::parse(lines[0]);
        EXPECT_EQ(first["event"], "ADView_unity");
        std::vector<std::string> keys;
        for (const auto& [key, value] : first["params"].items()) keys.push_back(key);
        EXPECT_EQ(keys, (std::vector<std::string>{"af_date_a", "Name", "IsADView"}));
        EXPECT_EQ(first["params"]["Name"], "shop \"gold\"");
        const auto second = nlohmann::ordered_json::parse(lines[1]);
        EXPECT_EQ(second["event"], "KOCHAVA_CLICK_BUTTON_TITLE");
        EXPECT_TRUE(second["params"].empty());
    }
    // A later run appends rather than starting the file again.
    LocalAnalyticsService again(m_folder);
    again.LogEvent("Player_days_1", {});
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(nlohmann::json::parse(lines[2])["event"], "Player_days_1");
    EXPECT_TRUE(again.healthy());
    EXPECT_EQ(ErrorCount(), 0u);
}

TEST_F(LocalAnalyticsServiceTest, LineKeepsARepeatedKeyAndEscapesText) {
    // Compared as raw text, because parsing into an object would merge the repeated key. The
    // newline becomes a backslash and an n, which keeps an event on one line of the file, and the
    // single backslash is doubled.
    EXPECT_EQ(LocalAnalyticsService::EventLine("e\n1", {{"k", "a"}, {"k", "b\\"}}),
              "{\"event\":\"e\\n1\",\"params\":{\"k\":\"a\",\"k\":\"b\\\\\"}}");
}

TEST_F(LocalAnalyticsServiceTest, FileThatCannotBeOpenedIsLoggedOnceAndEventsAreDropped) {
    // A folder in the file's place cannot be opened for appending.
    std::filesystem::create_directory(m_folder / LocalAnalyticsService::kFileName);
    LocalAnalyticsService service(m_folder);
    service.LogEvent("a", {{"x", "1"}});
    service.LogEvent("b", {});
    EXPECT_FALSE(service.healthy());
    EXPECT_EQ(ErrorCount(), 1u);
}

TEST_F(LocalAnalyticsServiceTest, WriteFailureIsLoggedOnceAndNeverThrows) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "needs /dev/full";
    // Linux lets /dev/full be opened but fails writes to it as if the disk were full. That
    // separates this case from the previous test: the service is healthy until its first event.
    std::filesystem::create_symlink("/dev/full", m_folder / LocalAnalyticsService::kFileName);
    LocalAnalyticsService service(m_folder);
    EXPECT_TRUE(service.healthy());
    EXPECT_NO_THROW(service.LogEvent("a", {{"x", "1"}}));
    EXPECT_NO_THROW(service.LogEvent("b", {}));
    EXPECT_FALSE(service.healthy());
    EXPECT_EQ(ErrorCount(), 1u);
}

TEST(RecordingAnalyticsService, KeepsEveryEventInOrder) {
    RecordingAnalyticsService service;
    service.LogEvent("a", {{"k", "1"}});
    service.LogEvent("b", {});
    service.LogEvent("a", {{"k", "2"}});
    ASSERT_EQ(service.events().size(), 3u);
    EXPECT_EQ(service.events()[1].name, "b");
    EXPECT_EQ(service.Count("a"), 2u);
    // Last gives the latest event of that name, here the one with k=2, and null when there is
    // none.
    ASSERT_NE(service.Last("a"), nullptr);
    EXPECT_EQ(service.Last("a")->params, (AnalyticsParams{{"k", "2"}}));
    EXPECT_EQ(service.Last("c"), nullptr);
    service.Clear();
    EXPECT_TRUE(service.events().empty());
}

}  // namespace
}  // namespace platform
