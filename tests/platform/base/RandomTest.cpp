/*
 * Checks that the static helpers draw from one shared, installed source, which each test replaces
 * through SetSource before it draws.
 */
#include "platform/base/Random.h"

#include <gtest/gtest.h>

#include "platform/base/ScriptedRandom.h"
#include "platform/base/SeededRandom.h"

namespace platform {
namespace {

TEST(Random, StaticHelpersDrawFromTheInstalledSource) {
    auto script = std::make_shared<ScriptedRandom>(std::initializer_list<float>{1.0f, 0.5f, 0.0f, 0.75f});
    Random::SetSource(script);
    EXPECT_EQ(&Random::source(), script.get());
    EXPECT_EQ(Random::Value(), 1.0f);
    // Each helper here uses up one scripted value, so the order of the calls matters: this one
    // takes 0.5, and half of 0 to 10 is 5.
    EXPECT_EQ(Random::Range(0, 10), 5);
    EXPECT_EQ(Random::Range(1.0f, 3.0f), 1.0f);
    EXPECT_EQ(Random::ValueExclusive(), 0.75f);
    EXPECT_EQ(script->remaining(), 0u);
}

TEST(Random, SeededSourceReplaysARun) {
    Random::SetSource(std::make_shared<SeededRandom>(99));
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::Range(0, 100));
    Random::SetSource(std::make_shared<SeededRandom>(99));
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::Range(0, 100), first[static_cast<size_t>(i)]);
}

TEST(Random, ResettingGivesTheDefaultSource) {
    Random::SetSource(nullptr);
    const float a = Random::Value();
    Random::SetSource(nullptr);
    // The same first draw after each null means the default source starts its sequence afresh.
    EXPECT_EQ(Random::Value(), a);
}

}  // namespace
}  // namespace platform
