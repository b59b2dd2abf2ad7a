#pragma once

namespace platform {

// Process-wide state (singletons, loaded tables, hook structs) that a fresh game in the same process must
// forget: the headless host between runs and the test fixtures between tests. Each holder registers its
// reset once, when the state is first made, so nobody keeps a hand-written list of every singleton.
// Main loop only: no lock.
class ProcessState {
public:
    using ResetFn = void (*)();

    // Adds `reset` to the resets ResetAll runs; a reset already registered is not added again.
    static void Register(ResetFn reset);
    // Runs every registered reset, the latest registered first (what was made last may lean on what was
    // made before it). Resets registered while it runs (state made again by a reset) are kept for the next
    // call. The registrations stay: a holder registers once per process.
    static void ResetAll();
    // How many resets are registered.
    static int registeredCount();
};

}  // namespace platform
