#include "widgets/TimerText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace Tollbrook {
namespace {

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
        std::string out = "old";
        EXPECT_EQ(TimerText::Write(out, c.type, c.seconds, c.pattern), c.written);
        EXPECT_EQ(out, c.text);
    }
}

}  // namespace
}  // namespace Tollbrook
