/*
 * Checks how the game's Log turns a category and a text into a line of the platform log, and how
 * an integer stored per category decides whether errors get through. Information lines are written
 * at Warning level whatever the category. The switches live in the settings of the test
 * application, while the platform log is static and has to be emptied before lines are counted.
 */
#include "foundation/Log.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"

using namespace Tollbrook;

namespace {

class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Log::echo(false);
        // The log is static, so lines written by an earlier test would otherwise be counted here.
        platform::Log::ClearLines();
    }

    // The one line logged since the last call, or nullptr.
    const platform::Log::Line* Last() const {
        const auto& lines = platform::Log::lines();
        return lines.empty() ? nullptr : &lines.back();
    }

    platform::TestApplication t;
};

}  // namespace

TEST_F(LogTest, InformationLinesCarryTheCategoryAtWarningLevel) {
    struct Case {
        void (*write)();
        const char* line;
    };
    // Lambdas without captures convert to plain function pointers, which lets one table hold calls
    // to different overloads. A call without arguments still writes the prefix and its trailing
    // space.
    const std::vector<Case> cases = {
        {[] { Log::i(Log::Category::Http, "sent"); }, "[Http] sent"},
        {[] { Log::i(Log::Category::JSONCommand, "x"); }, "[JSONCommand] x"},
        {[] { Log::i("plain"); }, "[Default] plain"},
        {[] { Log::i(); }, "[Default] "},
        {[] { Log::i(42, "answer"); }, "[42] answer"},
        {[] { Log::i(std::string("Grid"), "row"); }, "[Grid] row"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        platform::Log::ClearLines();
        c.write();
        ASSERT_EQ(platform::Log::lines().size(), 1u);
        EXPECT_EQ(Last()->text, c.line);
        EXPECT_EQ(Last()->level, platform::LogLevel::Warning);
    }
}

TEST_F(LogTest, ErrorsPassOnlyWhileTheirSwitchHoldsOne) {
    struct Case {
        const char* stored;  // nullptr: absent
        bool written;
    };
    // The switch is compared with 1 and not tested for nonzero: a stored 2 silences errors just as
    // 0 does, while an absent key lets them pass.
    for (const Case& c : std::vector<Case>{{nullptr, true}, {"1", true}, {"0", false}, {"2", false}}) {
        SCOPED_TRACE(c.stored ? c.stored : "absent");
        platform::Log::ClearLines();
        if (c.stored)
            t.settings().SetInt("LOGHttp", std::stoi(c.stored));
        else
            t.settings().DeleteKey("LOGHttp");
        Log::e(Log::Category::Http, "timed out");
        if (c.written) {
            ASSERT_EQ(platform::Log::lines().size(), 1u);
            EXPECT_EQ(Last()->text, "[Http] timed out");
            EXPECT_EQ(Last()->level, platform::LogLevel::Error);
        } else {
            EXPECT_TRUE(platform::Log::lines().empty());
        }
    }
}

TEST_F(LogTest, SwitchIsReadAtEveryCallAndPerCategory) {
    // An error without a category belongs to Default, so this switch hides "hidden" but not the
    // Loading line. Two of the three errors remain.
    t.settings().SetInt("LOGDefault", 0);
    Log::e("hidden");
    Log::e(Log::Category::Loading, "shown");
    t.settings().SetInt("LOGDefault", 1);
    Log::e("back");
    ASSERT_EQ(platform::Log::lines().size(), 2u);
    EXPECT_EQ(platform::Log::lines()[0].text, "[Loading] shown");
    EXPECT_EQ(platform::Log::lines()[1].text, "[Default] back");
}

TEST_F(LogTest, SwitchKeysAreLogFollowedByTheMemberName) {
    EXPECT_EQ(Log::SwitchKey(Log::Category::Http), "LOGHttp");
    EXPECT_EQ(Log::SwitchKey(Log::Category::JSONObject), "LOGJSONObject");
    EXPECT_EQ(Log::SwitchKey(Log::Category::Dialog), "LOGDialog");
}
