// The lobby at rest and its town ring turning, on the sample content: the time of a frame and the heap
// allocations a frame makes once the lobby has settled (both should be none in steady state).
#include <benchmark/benchmark.h>

#include <cstddef>

#include "foundation/Config.h"
#include "meta/LobbyUI.h"
#include "meta/SelectTownUI.h"
#include "platform/allocations/AllocationCounter.h"
#include "platform/core/World.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"
#include "player/HeadlessHost.h"
#include "services/PopupUI.h"
#include "support/SettledLobby.h"

namespace {

// The settled lobby, with its ring turned as a player turns it.
struct SettledLobby : BenchSupport::SettledLobby {
    // One arrow press and the frames until every item has reached its place.
    size_t Turn(const char* arrow, size_t& frames) {
        const size_t before = platform::AllocationCount();
        t.TapNamed(root(), arrow);
        constexpr int kTurnFrames = 60;
        t.Step(kTurnFrames);
        frames += kTurnFrames;
        return platform::AllocationCount() - before;
    }
};

// Frames of the settled lobby with nothing pressed: the wallet bar, the town panel and the ring at rest.
void BM_LobbyIdleFrame(benchmark::State& state) {
    SettledLobby lobby;
    if (!lobby.lobby || !Tollbrook::PopupUI::popupStack().empty()) {
        state.SkipWithError("the lobby did not settle");
        return;
    }
    lobby.t.Step(120);  // what grows on first use grows here
    size_t frames = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = platform::AllocationCount();
        lobby.t.Step();
        allocations += platform::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
}
BENCHMARK(BM_LobbyIdleFrame)->Unit(benchmark::kMicrosecond);

// A turn of the ring one town right and one back, pressed as a player presses the arrows, after one warm-up
// turn each way; the tap's frames and the tweens' frames are all counted.
void BM_CarouselTurn(benchmark::State& state) {
    SettledLobby lobby;
    if (!lobby.lobby || !Tollbrook::PopupUI::popupStack().empty()) {
        state.SkipWithError("the lobby did not settle");
        return;
    }
    size_t frames = 0;
    lobby.Turn("Right", frames);
    lobby.Turn("Left", frames);
    const int centre = lobby.lobby->m_selectTownUI->centerID();
    frames = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        allocations += lobby.Turn("Right", frames);
        allocations += lobby.Turn("Left", frames);
    }
    if (lobby.lobby->m_selectTownUI->centerID() != centre) state.SkipWithError("the ring did not come back");
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
}
BENCHMARK(BM_CarouselTurn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
