/*
 * Checks the conversion of seconds into timer text, first TimerText::Write and then TimerTextCache
 * against it. Write fills a string given by the caller and returns whether it did; a refused time
 * or type leaves the string as it was. The cache keeps its own text between calls, so its test
 * feeds the same run of frames to both and takes the plain function as the reference.
 */
#include "widgets/TimerText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace Tollbrook {
namespace {

// Fractions are cut off, so 59.9 s shows 59, yet -0.01 is refused although it would cut to 0.
// Hours do not wrap (360000 s is 100 hours), but minutes and seconds do: 3700 s is 61 min 40 s and
// shows 01:40. In a pattern the parts are numbered from the type's largest unit and come without
// padding, so 125 s with {0}m {1}s gives 2m 5s.
TEST(TimerText, WritesEachTextTypeAndKeepsTheTextForNegativeTimes) {
    struct Case {
        TextType type;
        float seconds;
        const char* pattern;
        bool written;
        const char* text;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<Case> cases = {
        {TextType::HHMMSS, 3725.8f, "", true, "01:02:05"},
        {TextType::HHMMSS, 59.9f, "", true, "00:00:59"},
        {TextType::HHMMSS, 360000, "", true, "100:00:00"},
        {TextType::HHMM, 7200, "", true, "02 : 00"},
        {TextType::HHMM, 3725.8f, "", true, "01 : 02"},
        {TextType::MMSS, 3700, "", true, "01:40"},
        {TextType::MMSS, 0.5f, "", true, "00:00"},
        {TextType::SS, 75, "", true, "15"},
        {TextType::SS, 0, "", true, "0"},
        {TextType::MMSS, 125, "{0}m {1}s", true, "2m 5s"},
        {TextType::HHMMSS, 3725, "{2}-{1}-{0}", true, "5-2-1"},
        {TextType::HHMMSS, -1, "", false, "old"},
        {TextType::HHMM, -0.01f, "", false, "old"},
        {TextType::MMSS, -59, "", false, "old"},
        {TextType::SS, -1, "", false, "old"},
        {TextType::SS, -1, "{0}", false, "old"},
        {TextType::HHMMSS, nan, "", false, "old"},
        {TextType::HHMMSS, inf, "", false, "old"},
        {static_cast<TextType>(7), 10, "", false, "old"},
        {static_cast<TextType>(7), 10, "{0}", false, "old"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(c.type) << " " << c.seconds << " '" << c.pattern << "'");
        // A known starting text shows whether a refused call touched the string.
        std::string out = "old";
        EXPECT_EQ(TimerText::Write(out, c.type, c.seconds, c.pattern), c.written);
        EXPECT_EQ(out, c.text);
    }
}

// The cache shows what a fresh write would at every moment, whatever changes between frames.
TEST(TimerTextCache, ShowsWhatAFreshWriteWouldAtEveryFrame) {
    struct Frame {
        TextType type;
        float seconds;
        const char* pattern;
    };
    std::vector<Frame> frames;
    // A countdown across hour, minute and second boundaries in frame-sized steps.
    for (float t = 3601.2f; t >= 3538.0f; t -= 1.0f / 60.0f) frames.push_back({TextType::HHMMSS, t, ""});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const std::vector<Frame> changes = {
        {TextType::HHMMSS, 3599.9998f, ""},  // rounds into the next hour as a fresh write does
        {TextType::HHMMSS, 61.5f, ""},
        {TextType::MMSS, 61.5f, ""},      // same time, another type
        {TextType::MMSS, 61.5f, "{0}m"},  // same time, another pattern
        {TextType::MMSS, 61.5f, "{1}s"},
        {TextType::MMSS, 61.9f, "{1}s"},
        {TextType::MMSS, -1, "{1}s"},  // refused: the text stays
        {TextType::MMSS, nan, ""},
        {static_cast<TextType>(7), 61.9f, ""},
        {TextType::MMSS, 61.9f, ""},
        {TextType::SS, 61.9f, ""},
        {TextType::HHMM, 61.9f, ""},
        {TextType::HHMM, 62.9f, ""},  // shown numbers equal, hidden seconds moved
        {TextType::HHMM, 3662.9f, ""},
    };
    frames.insert(frames.end(), changes.begin(), changes.end());
    TimerTextCache cache;
    // Declared outside the loop because a refused write must leave the previous frame's text here,
    // just as it does in the cache.
    std::string fresh;
    for (const Frame& f : frames) {
        SCOPED_TRACE(::testing::Message()
                     << static_cast<int>(f.type) << " " << f.seconds << " '" << f.pattern << "'");
        const bool written = TimerText::Write(fresh, f.type, f.seconds, f.pattern);
        EXPECT_EQ(cache.Write(f.type, f.seconds, f.pattern), written);
        // Stops at the first difference, since a stale text could carry on into the following
        // frames.
        ASSERT_EQ(cache.text(), fresh);
    }
}

// The refused write must leave nothing behind that blocks the next one: 0 s still has to give the
// text 0.
TEST(TimerTextCache, StartsEmptyAndARefusedFirstWriteLeavesItEmpty) {
    TimerTextCache cache;
    EXPECT_FALSE(cache.Write(TextType::SS, -1));
    EXPECT_EQ(cache.text(), "");
    EXPECT_TRUE(cache.Write(TextType::SS, 0));
    EXPECT_EQ(cache.text(), "0");
}

}  // namespace
}  // namespace Tollbrook
