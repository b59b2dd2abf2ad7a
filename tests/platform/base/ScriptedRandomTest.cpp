/*
 * Checks a random source that hands out a fixed list of floats in order, and how ranges are worked
 * out from those floats. Integer ranges leave out their maximum while float ranges include it.
 * Drawing past the end throws, or repeats the last value if that mode was chosen.
 */
#include "platform/base/ScriptedRandom.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

TEST(ScriptedRandom, ReturnsItsScriptInOrder) {
    ScriptedRandom random({0.0f, 1.0f, 0.25f});
    EXPECT_EQ(random.Value(), 0.0f);
    EXPECT_EQ(random.Value(), 1.0f);
    EXPECT_EQ(random.Value(), 0.25f);
    EXPECT_EQ(random.drawCount(), 3u);
    EXPECT_EQ(random.remaining(), 0u);
}

TEST(ScriptedRandom, RunningOutIsAClearError) {
    ScriptedRandom random({0.5f});
    random.Value();
    try {
        random.Value();
        FAIL() << "expected RandomScriptError";
    } catch (const RandomScriptError& error) {
        EXPECT_NE(std::string(error.what()).find("ran out after 1"), std::string::npos);
    }
}

TEST(ScriptedRandom, CanRepeatItsLastValue) {
    ScriptedRandom random({0.1f, 0.7f}, ScriptedRandom::WhenEmpty::RepeatLast);
    random.Value();
    EXPECT_EQ(random.Value(), 0.7f);
    EXPECT_EQ(random.Value(), 0.7f);
    // A value pushed after the script ran dry is served next. Repeats count as draws, so 0.7, 0.7
    // and 0.3 after the first 0.1 make 4.
    random.Push(0.3f);
    EXPECT_EQ(random.Value(), 0.3f);
    EXPECT_EQ(random.drawCount(), 4u);
    EXPECT_THROW(
        [] {
            // With no last value to repeat, even the repeating mode has to throw.
            ScriptedRandom empty({}, ScriptedRandom::WhenEmpty::RepeatLast);
            return empty.Value();
        }(),
        RandomScriptError);
}

TEST(ScriptedRandom, IntRangeDerivesFromTheScriptAndExcludesItsMax) {
    struct Case {
        float value;
        int min, max, expected;
    };
    // 0.99 of 4 is 3.96, cut down to 3. A value of 1.0 would give 4, outside the range, so it must
    // be held at 3.
    const std::vector<Case> cases = {
        {0.0f, 0, 4, 0}, {0.24f, 0, 4, 0},   {0.25f, 0, 4, 1}, {0.99f, 0, 4, 3},
        {1.0f, 0, 4, 3}, {0.5f, -10, 10, 0}, {1.0f, 3, 4, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        ScriptedRandom random({c.value});
        EXPECT_EQ(random.Range(c.min, c.max), c.expected);
    }
    ScriptedRandom random({0.5f});
    // An empty range gives back its minimum and uses up no script value.
    EXPECT_EQ(random.Range(7, 7), 7);
    EXPECT_EQ(random.drawCount(), 0u);
}

TEST(ScriptedRandom, FloatRangeIsInclusive) {
    ScriptedRandom random({0.0f, 1.0f, 0.5f});
    EXPECT_EQ(random.Range(2.0f, 4.0f), 2.0f);
    EXPECT_EQ(random.Range(2.0f, 4.0f), 4.0f);
    EXPECT_EQ(random.Range(2.0f, 4.0f), 3.0f);
}

TEST(ScriptedRandom, ExclusiveValueStaysBelowOne) {
    ScriptedRandom random({1.0f, 0.5f});
    EXPECT_LT(random.ValueExclusive(), 1.0f);
    EXPECT_EQ(random.ValueExclusive(), 0.5f);
}

}  // namespace
}  // namespace platform
