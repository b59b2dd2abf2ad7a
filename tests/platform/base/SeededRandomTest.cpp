/*
 * Checks that equal seeds replay equal draws and that raw 64-bit numbers map onto floats and
 * integers within the promised ends. The mapping functions are static, so their extreme inputs are
 * tested directly instead of hoping that a random run meets them.
 */
#include "platform/base/SeededRandom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

namespace platform {
namespace {

TEST(SeededRandom, SameSeedGivesTheSameDraws) {
    SeededRandom a(12345), b(12345), c(54321);
    bool differs = false;
    for (int i = 0; i < 100; ++i) {
        const float x = a.Value();
        EXPECT_EQ(x, b.Value());
        EXPECT_EQ(a.Range(0, 1000), b.Range(0, 1000));
        if (x != c.Value()) differs = true;
        // Keeps c at the same position as a and b, so the next comparison is between matching
        // draws.
        c.Range(0, 1000);
    }
    EXPECT_TRUE(differs);
}

TEST(SeededRandom, MappingReachesBothEndsExactly) {
    EXPECT_EQ(SeededRandom::UnitInclusive(0), 0.0f);
    EXPECT_EQ(SeededRandom::UnitInclusive(UINT64_MAX), 1.0f);
    // An input 2^41 below the largest must already fall short of 1.0.
    EXPECT_LT(SeededRandom::UnitInclusive(UINT64_MAX - (uint64_t{1} << 41)), 1.0f);
    EXPECT_EQ(SeededRandom::UnitInclusive(uint64_t{1} << 63), 0.5f);
    EXPECT_EQ(SeededRandom::UnitExclusive(0), 0.0f);
    EXPECT_LT(SeededRandom::UnitExclusive(UINT64_MAX), 1.0f);
    EXPECT_EQ(SeededRandom::Below(0, 6), 0u);
    EXPECT_EQ(SeededRandom::Below(UINT64_MAX, 6), 5u);
}

TEST(SeededRandom, DrawsStayInTheirRanges) {
    SeededRandom random(7);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const float v = random.Value();
        EXPECT_GE(v, 0.0f);
        EXPECT_LE(v, 1.0f);
        const float e = random.ValueExclusive();
        EXPECT_GE(e, 0.0f);
        EXPECT_LT(e, 1.0f);
        const int r = random.Range(-2, 3);
        EXPECT_GE(r, -2);
        EXPECT_LT(r, 3);
        seen.insert(r);
        const float f = random.Range(2.0f, 4.0f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LE(f, 4.0f);
    }
    // The fixed seed makes it repeatable that 2000 draws meet all five values.
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
}

TEST(SeededRandom, EmptyOrWholeIntRanges) {
    SeededRandom random(1);
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(5, 2), 5);
    for (int i = 0; i < 100; ++i) {
        // This span is 2^32 - 1, which does not fit in a signed 32-bit difference.
        const int r = random.Range(INT32_MIN, INT32_MAX);
        EXPECT_LT(r, INT32_MAX);
    }
}

}  // namespace
}  // namespace platform
