// The farm scene on the sample content: the time of an idle frame and of a pan of the field strip, with
// the heap allocations a frame makes once the farm has settled (both should be none), and the farm's load
// from the tap on the lobby's farm button to its first frame.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "farm/FarmGameLayer.h"
#include "farm/FarmGameUI.h"
#include "meta/LobbyUI.h"
#include "platform/allocations/AllocationCounter.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"
#include "services/PopupUI.h"
#include "support/SettledLobby.h"

namespace {

Tollbrook::FarmGameLayer* Farm() {
    return platform::World::current().FindFirstActive<Tollbrook::FarmGameLayer>();
}

// The settled lobby, then the farm entered by its button with the first visit's book closed.
struct SettledFarm : BenchSupport::SettledLobby {
    bool Enter() {
        if (!lobby) return false;
        t.TapNamed(root(), "FarmButton");
        if (!t.RunUntil([] { return Farm() != nullptr; }, 600)) return false;
        t.Step(30);
        Tollbrook::PopupUI::HideAllPopup();
        t.Step(120);  // what grows on first use grows here
        return Tollbrook::PopupUI::popupStack().empty();
    }
    // One pan of the strip to the left and back, as a finger drags it.
    void Pan() {
        platform::Input::QueueDrag({900, 80}, {300, 80}, 8);
        t.Step(10);
        platform::Input::QueueDrag({300, 80}, {900, 80}, 8);
        t.Step(10);
    }
};

void BM_FarmIdleFrame(benchmark::State& state) {
    SettledFarm farm;
    if (!farm.Enter()) {
        state.SkipWithError("the farm did not settle");
        return;
    }
    size_t frames = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = platform::AllocationCount();
        farm.t.Step();
        allocations += platform::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
}
BENCHMARK(BM_FarmIdleFrame)->Unit(benchmark::kMicrosecond);

// Twenty frames a pan, after one warm-up pan.
void BM_FarmPan(benchmark::State& state) {
    SettledFarm farm;
    if (!farm.Enter()) {
        state.SkipWithError("the farm did not settle");
        return;
    }
    farm.Pan();
    size_t frames = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = platform::AllocationCount();
        farm.Pan();
        allocations += platform::AllocationCount() - before;
        frames += 20;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
}
BENCHMARK(BM_FarmPan)->Unit(benchmark::kMicrosecond);

// From the tap on the farm button to the farm's first frame; the way back is left out.
void BM_FarmSceneLoad(benchmark::State& state) {
    SettledFarm farm;
    if (!farm.Enter()) {
        state.SkipWithError("the farm did not settle");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        Tollbrook::FarmGameUI* ui = platform::World::current().FindFirstActive<Tollbrook::FarmGameUI>();
        if (ui) ui->onClickBack();
        farm.t.RunUntil(
            [] { return platform::World::current().FindFirstActive<Tollbrook::LobbyUI>() != nullptr; }, 600);
        farm.t.Step(5);
        Tollbrook::PopupUI::HideAllPopup();
        farm.lobby = platform::World::current().FindFirstActive<Tollbrook::LobbyUI>();
        state.ResumeTiming();
        farm.t.TapNamed(farm.root(), "FarmButton");
        farm.t.RunUntil([] { return Farm() != nullptr; }, 600);
    }
}
BENCHMARK(BM_FarmSceneLoad)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
