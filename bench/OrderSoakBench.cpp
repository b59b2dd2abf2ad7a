// The "Test" scene's order generation run headless for 100,000 orders: orders drawn per second, and every
// order checked servable; the first unservable one fails the run, named with its items.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "layouts/Layouts.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"
#include "player/HeadlessHost.h"
#include "progression/QBUser.h"
#include "progression/Town.h"
#include "shift/OrderServability.h"
#include "shift/Recipe.h"
#include "shift/Recipes.h"
#include "shift/TestLayer.h"

namespace {

constexpr long kOrders = 100000;
// A frame a little longer than the scene's wait between orders, so each frame draws one.
constexpr double kStep = 0.06;

// Joins the ToListString text of the non-null items in order, adding no separator of its own; only
// a failing order is listed.
std::string ItemsOf(const Tollbrook::Recipes& order) {
    std::string text;
    for (const auto& item : order.recipes())
        if (item) text += item->ToListString();
    return text;
}

void BM_TestSceneOrderSoak(benchmark::State& state) {
    // Logging is put back after the loop, so a failure inside leaves with break, not return.
    const bool wasLogging = platform::Log::enabled();
    platform::Log::enabled(false);
    for (auto _ : state) {
        Tollbrook::Player::HeadlessHost::ResetProcessState();
        platform::TestApplication t(platform::TestOptions{KW_SAMPLE_CONTENT, 5});
        Tollbrook::Player::HostOptions options;
        options.scene = std::string(Tollbrook::Layouts::kTestScene);
        options.step = kStep;
        // The tick holds t by reference; t is declared before the host and so outlives it.
        options.tick = [&t] { t.app().Tick(kStep); };
        Tollbrook::Player::HeadlessHost host(t.app(), options);
        // The scene's start enters its town and stage; its first order follows one wait later.
        Tollbrook::TestLayer* layer = nullptr;
        // The condition also fills layer for the code below, and holds only once the layer has its
        // first order.
        host.RunUntil(
            [&] {
                layer = platform::World::current().FindFirstActive<Tollbrook::TestLayer>();
                return layer && layer->m_recipes;
            },
            1.0);
        if (!layer || !layer->m_recipes || !Tollbrook::QBUser::EnterTown ||
            !Tollbrook::QBUser::EnterStageData) {
            state.SkipWithError("the Test scene drew no order on the sample content");
            break;
        }
        const Tollbrook::StageData& stage = *Tollbrook::QBUser::EnterStageData;
        const Tollbrook::TownData& town = *Tollbrook::QBUser::EnterTown->TownData();

        long orders = 0;
        // Holding the previous order keeps its memory from being reused, so a new order can't get
        // the same address and pass for the old one.
        std::shared_ptr<Tollbrook::Recipes> last;
        std::string fault;
        // The limit is 100,000 * 0.06 * 2 = 12,000 game seconds, twice what one order per frame
        // needs.
        const bool done = host.RunUntil(
            [&] {
                // A new order is known by its pointer, and one check counts one at most: an order
                // replaced between two checks would go uncounted and unchecked. As last starts
                // empty, the order awaited above counts as the first.
                if (layer->m_recipes && layer->m_recipes != last) {
                    last = layer->m_recipes;
                    ++orders;
                    if (std::string why = Tollbrook::UnservableReason(*last, stage, town); !why.empty())
                        fault = "order " + std::to_string(orders) + ": " + why + "\n" + ItemsOf(*last);
                }
                return orders >= kOrders || !fault.empty();
            },
            static_cast<double>(kOrders) * kStep * 2);
        // A fault also makes the condition true, so done alone doesn't mean that every order was
        // drawn.
        if (!fault.empty()) {
            state.SkipWithError(fault.c_str());
            break;
        }
        if (!done) {
            state.SkipWithError(("the scene drew only " + std::to_string(orders) + " orders").c_str());
            break;
        }
        state.counters["orders"] = static_cast<double>(orders);
        // kIsRate divides the count by the benchmark's measured time, which here includes the
        // scene's start.
        state.counters["orders_per_second"] =
            benchmark::Counter(static_cast<double>(orders), benchmark::Counter::kIsRate);
        state.counters["frames_per_order"] = static_cast<double>(host.frames()) / static_cast<double>(orders);
    }
    platform::Log::enabled(wasLogging);
    Tollbrook::Player::HeadlessHost::ResetProcessState();
}
// One iteration is already the whole soak, so the library must not choose a higher count.
BENCHMARK(BM_TestSceneOrderSoak)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
