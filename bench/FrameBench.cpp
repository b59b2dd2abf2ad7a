// One frame of a busy scene: many behaviours, running tweens and waiting routines, and the point query
// the drag code makes every frame.
#include <benchmark/benchmark.h>

#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/testing/TestApplication.h"
#include "platform/tween/TweenPosition.h"
#include "support/AllocationCounter.h"

using namespace platform;

namespace {

class Ticker : public Behaviour {
public:
    float accumulated = 0;

protected:
    void Update() override { accumulated += Time::deltaTime(); }
};

class Waiter : public Behaviour {
public:
    Routine Loop() {
        for (;;) {
            co_await WaitForSeconds(0.25f);
            ++wakes;
            co_await NextFrame();
        }
    }
    int wakes = 0;

protected:
    void Start() override { StartCoroutine(Loop()); }
};

void BM_BusyFrame(benchmark::State& state) {
    TestApplication t;
    for (int i = 0; i < 1000; ++i) SceneObject::Create("ticker")->AddComponent<Ticker>();
    for (int i = 0; i < 200; ++i) {
        SceneObject* obj = SceneObject::Create("tweened");
        auto* tw = obj->AddComponent<TweenPosition>();
        tw->from({0, 0, 0});
        tw->to({1, 1, 0});
        tw->duration(1.0f);
        tw->style(UITweener::Style::PingPong);
        tw->PlayForward();
    }
    for (int i = 0; i < 50; ++i) SceneObject::Create("waiter")->AddComponent<Waiter>();
    t.Step(120);  // warm up: starts done, vectors at their working size

    const size_t before = bench::AllocationCount();
    for (auto _ : state) t.Step();
    const size_t allocations = bench::AllocationCount() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

void BM_OverlapPointAll500(benchmark::State& state) {
    TestApplication t;
    for (int i = 0; i < 500; ++i) {
        SceneObject* obj = SceneObject::Create("box");
        obj->transform()->position({static_cast<float>(i % 25) * 0.4f - 5, static_cast<float>(i / 25) * 0.3f - 3,
                                    static_cast<float>(i % 7)});
        obj->AddComponent<BoxCollider2D>()->size({1, 1});
    }
    std::vector<Collider2D*> hits;
    hits.reserve(64);
    size_t found = 0;
    for (auto _ : state) {
        Physics2D::OverlapPointAll({0.1f, 0.2f}, Physics2D::kDefaultRaycastLayers, hits);
        found += hits.size();
        benchmark::DoNotOptimize(hits.data());
    }
    state.counters["hits"] = static_cast<double>(found) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_OverlapPointAll500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
