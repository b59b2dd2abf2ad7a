// Whole business days played headless by the scripted player on the sample content: how many seconds of
// game time a wall second plays, how often a frame allocates outside scene loads, and how much memory three
// days in a row take.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "platform/allocations/AllocationCounter.h"
#include "platform/core/Ref.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"
#include "player/HeadlessHost.h"
#include "shift/GameLayer.h"

namespace {

// Resident memory of this process now, in MB.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Heap memory in live allocations now, in MB: what the game holds, without the pages the allocator keeps.
double HeapInUseMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// The most resident memory this process has had, in MB.
double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

Tollbrook::Player::HostOptions TestHostOptions(platform::TestApplication& t) {
    Tollbrook::Player::HostOptions options;
    options.tick = [&t] { t.Step(); };
    return options;
}

// The allocations the application's frames make, leaving out the frames that switch scenes, the first
// frame of each scene (its objects' starts), which build the scene rather than play it, and the frame that
// ends the day: it builds the result popup and saves the day's progress, a load of the next screen rather
// than play.
struct FrameAllocations {
    size_t frames = 0;
    size_t allocations = 0;
    bool counting = true;
    bool sceneStarting = true;
    platform::Ref<Tollbrook::GameLayer> layer;

    Tollbrook::Player::HostOptions Options(platform::TestApplication& t) {
        Tollbrook::Player::HostOptions options;
        options.tick = [this, &t] {
            const bool switching = t.app().scenes().switchPending();
            if (!layer) layer = platform::World::current().FindFirstActive<Tollbrook::GameLayer>();
            const bool dayWasOn = layer && !layer->IsEndOfDay();
            const size_t before = platform::AllocationCount();
            t.Step();
            const size_t made = platform::AllocationCount() - before;
            const bool dayEnded = dayWasOn && layer && layer->IsEndOfDay();
            if (counting && !switching && !sceneStarting && !dayEnded) {
                ++frames;
                allocations += made;
            }
            sceneStarting = switching;
        };
        return options;
    }
};

// One day from the scene load to the read result popup; the counters are game seconds per wall second and
// the allocations per frame outside scene loads.
void BM_DayPlayed(benchmark::State& state) {
    double simulated = 0;
    double wall = 0;
    size_t frames = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        Tollbrook::Player::HeadlessHost::ResetProcessState();
        platform::TestApplication t(platform::TestOptions{KW_SAMPLE_CONTENT, 7});
        FrameAllocations counted;
        Tollbrook::Player::HeadlessHost host(t.app(), counted.Options(t));
        host.Prepare();
        const double before = host.simulatedSeconds();
        const auto start = std::chrono::steady_clock::now();
        host.PlayDay();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        simulated += host.simulatedSeconds() - before;
        frames += counted.frames;
        allocations += counted.allocations;
    }
    state.counters["game_s_per_wall_s"] = benchmark::Counter(wall > 0 ? simulated / wall : 0);
    state.counters["allocs_per_frame"] =
        benchmark::Counter(frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0);
    state.counters["game_s_per_day"] =
        benchmark::Counter(simulated / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_DayPlayed)->Unit(benchmark::kMillisecond)->Iterations(3);

// The steady state: one warm-up day in the application, then the frames of the second and third days
// counted as above. Whatever grows on first use has grown by then, so a frame here should allocate nothing.
void BM_SecondDayPlayed(benchmark::State& state) {
    size_t frames = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        Tollbrook::Player::HeadlessHost::ResetProcessState();
        platform::TestApplication t(platform::TestOptions{KW_SAMPLE_CONTENT, 7});
        FrameAllocations counted;
        counted.counting = false;
        Tollbrook::Player::HeadlessHost host(t.app(), counted.Options(t));
        host.PlayDay();
        counted.counting = true;
        host.PlayDay();
        host.PlayDay();
        frames += counted.frames;
        allocations += counted.allocations;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(frames > 0 ? static_cast<double>(allocations) / static_cast<double>(frames) : 0);
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_SecondDayPlayed)->Unit(benchmark::kMillisecond)->Iterations(3);

// Three days in a row in one application, as the host plays them: the process's peak resident memory,
// and the resident and live heap memory after the first and the third day (equal but for what the later
// stages load for the first time, when nothing grows from day to day).
void BM_ThreeDaysMemory(benchmark::State& state) {
    double afterFirst = 0;
    double afterThird = 0;
    double heapFirst = 0;
    double heapThird = 0;
    for (auto _ : state) {
        Tollbrook::Player::HeadlessHost::ResetProcessState();
        platform::TestApplication t(platform::TestOptions{KW_SAMPLE_CONTENT, 11});
        Tollbrook::Player::HeadlessHost host(t.app(), TestHostOptions(t));
        host.PlayDay();
        afterFirst = ResidentMegabytes();
        heapFirst = HeapInUseMegabytes();
        host.PlayDay();
        host.PlayDay();
        afterThird = ResidentMegabytes();
        heapThird = HeapInUseMegabytes();
    }
    state.counters["peak_rss_MB"] = benchmark::Counter(PeakResidentMegabytes());
    state.counters["rss_after_day1_MB"] = benchmark::Counter(afterFirst);
    state.counters["rss_after_day3_MB"] = benchmark::Counter(afterThird);
    state.counters["heap_after_day1_MB"] = benchmark::Counter(heapFirst);
    state.counters["heap_after_day3_MB"] = benchmark::Counter(heapThird);
}
BENCHMARK(BM_ThreeDaysMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
