#include <gtest/gtest.h>

#include "platform/core/Application.h"
#include "platform/core/FrameSystem.h"
#include "platform/testing/TestApplication.h"

using namespace platform;

namespace {

template <int N>
struct CountingSystem : FrameSystem {
    int afterInput = 0;
    int animate = 0;
    void AfterInput() override { ++afterInput; }
    void Animate() override { ++animate; }
};

// Asks for many systems the first time its stage runs, as a click that makes the first sound does.
struct GrowingSystem : FrameSystem {
    template <int... I>
    static void AskFor(std::integer_sequence<int, I...>) {
        (Application::current().System<CountingSystem<I>>(), ...);
    }
    void AfterInput() override {
        if (!asked) AskFor(std::make_integer_sequence<int, 16>{});
        asked = true;
    }
    bool asked = false;
};

}  // namespace

TEST(ApplicationSystems, ASystemFirstUsedInsideAStageJoinsTheFrame) {
    TestApplication t;
    t.app().System<GrowingSystem>();
    t.Step();
    ASSERT_TRUE(t.app().System<GrowingSystem>().asked);
    auto& first = t.app().System<CountingSystem<0>>();
    auto& last = t.app().System<CountingSystem<15>>();
    // Added during this frame's first stage, so they take part in its later stages.
    EXPECT_EQ(first.animate, 1);
    EXPECT_EQ(last.afterInput, 1);
    t.Step();
    EXPECT_EQ(first.afterInput, 2);
    EXPECT_EQ(last.animate, 2);
}
