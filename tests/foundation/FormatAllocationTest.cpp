#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/allocations/AllocationCounter.h"
#include "platform/base/Formatter.h"

namespace {

using platform::AllocationCount;
using platform::Formatter;

// Labels set every frame format through Format: a text that fits the string's inline space must cost
// no allocation, and a longer one only its own.
TEST(FormatAllocationTest, FormatAllocatesOnlyTheTextItGives) {
    const std::string longPattern = "Guest/{0}/skeleton_SkeletonData";
    static_cast<void>(Formatter::Format(longPattern, std::string_view("warm-up")));
    size_t before = AllocationCount();
    const std::string count = Formatter::Format("{0}/{1}", 12, 30);
    const std::string price = Formatter::Format("+{0:#,##0}", 1250);
    EXPECT_EQ(AllocationCount() - before, 0u);
    EXPECT_EQ(count, "12/30");
    EXPECT_EQ(price, "+1,250");

    before = AllocationCount();
    const std::string path = Formatter::Format(longPattern, std::string_view("bear"));
    EXPECT_EQ(AllocationCount() - before, 1u);
    EXPECT_EQ(path, "Guest/bear/skeleton_SkeletonData");
}

}  // namespace
