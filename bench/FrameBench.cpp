// One frame of a busy scene: a few live behaviours among many idle ones, running tweens and waiting
// routines, and the point query the drag code makes every frame.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/allocations/AllocationCounter.h"
#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/physics/Physics2D.h"
#include "platform/testing/TestApplication.h"
#include "platform/tween/TweenPosition.h"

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

// Shaped like the shift scene: about 150 live behaviours among some 2,500, the rest on hidden popups
// and cells or switched off.
void BM_BusyFrame(benchmark::State& state) {
    TestApplication t;
    for (int i = 0; i < 100; ++i) SceneObject::Create("ticker")->AddComponent<Ticker>();
    for (int i = 0; i < 40; ++i) {
        SceneObject* obj = SceneObject::Create("tweened");
        auto* tw = obj->AddComponent<TweenPosition>();
        tw->from({0, 0, 0});
        tw->to({1, 1, 0});
        tw->duration(1.0f);
        tw->style(UITweener::Style::PingPong);
        tw->PlayForward();
    }
    for (int i = 0; i < 10; ++i) SceneObject::Create("waiter")->AddComponent<Waiter>();
    std::vector<SceneObject*> popups;
    std::vector<Ticker*> idle;
    for (int popup = 0; popup < 80; ++popup) {
        popups.push_back(SceneObject::Create("popup"));
        for (int i = 0; i < 25; ++i)
            SceneObject::Create("cell", popups.back()->transform())->AddComponent<Ticker>();
    }
    for (int i = 0; i < 400; ++i) idle.push_back(SceneObject::Create("idle")->AddComponent<Ticker>());
    t.Step();  // like the game's, the idle ones ran once before they were hidden
    for (SceneObject* popup : popups) popup->SetActive(false);
    for (Ticker* ticker : idle) ticker->enabled(false);
    t.Step(120);  // warm up: starts done, vectors at their working size

    const size_t before = platform::AllocationCount();
    for (auto _ : state) t.Step();
    const size_t allocations = platform::AllocationCount() - before;
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMicrosecond);

void BM_OverlapPointAll500(benchmark::State& state) {
    TestApplication t;
    for (int i = 0; i < 500; ++i) {
        SceneObject* obj = SceneObject::Create("box");
        obj->transform()->position({static_cast<float>(i % 25) * 0.4f - 5,
                                    static_cast<float>(i / 25) * 0.3f - 3, static_cast<float>(i % 7)});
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
