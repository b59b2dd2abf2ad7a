/*
 * Plays two business days in a row through the host and checks which calendar dates their results
 * fall on. The parameters choose between the simulated and the real clock, and between entering
 * the town directly and starting at the first scene. The test listens to the host's log and reads
 * the game's time whenever a day's result is written. Process state is reset before the
 * application is built and again after it is gone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/base/TimeSpan.h"
#include "platform/testing/TestApplication.h"
#include "player/HeadlessHost.h"

namespace Tollbrook::Player {
namespace {

std::string ContentRootDir() {
    const char* root = std::getenv("KW_CONTENT_ROOT");
    return root ? root : "";
}

struct ClockCase {
    const char* name;
    bool realClock;
    bool fromFirstScene;
    // Calendar days between the first and the second day's result.
    int daysApart;
};

class HostClock : public ::testing::TestWithParam<ClockCase> {};

// The game's time read at each day's result, as the game reads it.
TEST_P(HostClock, TwoBusinessDaysInARowFallOnTheirDates) {
    const ClockCase& c = GetParam();
    HeadlessHost::ResetProcessState();
    {
        platform::TestApplication t({.contentRoot = ContentRootDir(), .seed = 5});
        const platform::DateTime start = platform::DateTime::Now();
        std::vector<platform::DateTime> atResult;
        HostOptions options;
        options.realClock = c.realClock;
        options.fromFirstScene = c.fromFirstScene;
        options.tick = [&t] { t.Step(); };
        options.log = [&](const std::string& line) {
            // A result line starts with "day " and has " result " further on; rfind with position
            // 0 tests the start of the line only.
            if (line.rfind("day ", 0) == 0 && line.find(" result ") != std::string::npos)
                atResult.push_back(platform::DateTime::Now());
        };
        HeadlessHost host(t.app(), std::move(options));
        // The clock in use at start is where the game's time begins.
        EXPECT_EQ(platform::DateTime::Now(), start);
        host.PlayDays(2);
        ASSERT_EQ(atResult.size(), 2u);
        // Date drops the time of day, so this counts calendar days: 23:00 to 01:00 the next
        // morning is one day apart.
        EXPECT_EQ((atResult[1].Date() - atResult[0].Date()).Days(), c.daysApart) << c.name;
        // Within a day the time runs on with the frames.
        EXPECT_GT(atResult[0], start);
        // With one day apart, more than 24 hours must have passed; with zero, the second result
        // only has to be later than the first.
        EXPECT_GT(atResult[1] - atResult[0], platform::TimeSpan::FromDays(c.daysApart)) << c.name;
        // The host holds a clock of its own only when it simulates the time.
        EXPECT_EQ(host.clock() != nullptr, !c.realClock);
    }
    // The block above has already destroyed the host and the application, so this reset runs with
    // neither alive.
    HeadlessHost::ResetProcessState();
}

INSTANTIATE_TEST_SUITE_P(Clocks, HostClock,
                         ::testing::Values(ClockCase{"simulated, town entered", false, false, 1},
                                           ClockCase{"simulated, through the lobby", false, true, 1},
                                           ClockCase{"real", true, false, 0}),
                         [](const ::testing::TestParamInfo<ClockCase>& run) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names and needs them unique, so they are built from the flags and
                             // not from the case's text. The first case becomes
                             // SimulatedTownEntered.
                             const ClockCase& c = run.param;
                             return std::string(c.realClock ? "Real" : "Simulated") +
                                    (c.fromFirstScene ? "ThroughTheLobby" : "TownEntered");
                         });

}  // namespace
}  // namespace Tollbrook::Player
