#include "platform/base/ProcessState.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string g_trace;
void ResetA() { g_trace += 'a'; }
void ResetB() { g_trace += 'b'; }
void ResetC() { g_trace += 'c'; }
// A reset that makes its state again registers while the resets run.
void ResetThatRegisters() {
    g_trace += 'r';
    platform::ProcessState::Register(&ResetC);
}

TEST(ProcessStateTest, RunsEachResetOnceLatestFirstAndKeepsLateRegistrationsForNextTime) {
    const int before = platform::ProcessState::registeredCount();
    platform::ProcessState::Register(&ResetA);
    platform::ProcessState::Register(&ResetB);
    platform::ProcessState::Register(&ResetA);  // again: not added twice
    platform::ProcessState::Register(&ResetThatRegisters);
    platform::ProcessState::Register(nullptr);
    EXPECT_EQ(platform::ProcessState::registeredCount(), before + 3);

    g_trace.clear();
    platform::ProcessState::ResetAll();
    // Other tests' resets may run too; ours run latest first, and C only from the next call on.
    EXPECT_EQ(g_trace.substr(0, 3), "rba");
    EXPECT_EQ(platform::ProcessState::registeredCount(), before + 4);

    g_trace.clear();
    platform::ProcessState::ResetAll();
    EXPECT_EQ(g_trace.substr(0, 4), "crba");
}

}  // namespace
