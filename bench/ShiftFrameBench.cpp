// One frame of the busiest shift: the boss and three guests ordering with their patience running, every
// blender mixing, every coin cell flying, both ice-cream levers pouring and a waiting ice cream held in
// the middle of a drag, in the real "Game" scene on the sample content.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>

#include "foundation/Config.h"
#include "platform/allocations/AllocationCounter.h"
#include "platform/base/Vector.h"
#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"
#include "player/HeadlessHost.h"
#include "progression/EnchantEntity.h"
#include "progression/EnchantManager.h"
#include "progression/tables/SideDishData.h"
#include "shift/CoinEffectManager.h"
#include "shift/GameLayer.h"
#include "shift/GuestObject.h"
#include "shift/IngameCoinEffect.h"
#include "shift/OrderManager.h"
#include "shift/stations/BasketObject.h"
#include "shift/stations/BlenderObject.h"
#include "shift/stations/IcecreamObject.h"
#include "shift/stations/IcecreamType.h"
#include "shift/stations/SideDishGameManager.h"

namespace {

using Tollbrook::GuestObject;

// The first town's scripted boss day.
constexpr int kBossStage = 10;
// Frames measured per pass: shorter than a coin's flight and a blender's mix, so all of it stays busy.
constexpr int kFrames = 45;

platform::Vector2 Screen(platform::Vector3 world) {
    const platform::Vector3 s = platform::Camera::main()->WorldToScreenPoint(world);
    return {s.x, s.y};
}

bool Ordering(const GuestObject* guest) {
    return guest && guest->sceneObject()->activeSelf() &&
           guest->characterStatus() == GuestObject::CharacterStatus::Order;
}

// Steps until `done`, or throws naming what never came.
template <class F>
void StepUntil(platform::TestApplication& t, F done, const char* what) {
    if (!t.RunUntil(done, 60 * 30)) throw std::runtime_error(std::string("busy shift: no ") + what);
}

// Every slot of both levers unlocked, so a waiting ice cream never keeps a lever from pouring.
void UnlockIcecreamSlots(Tollbrook::SideDishGameManager& machine) {
    for (const auto type : {Tollbrook::IcecreamType::Banana, Tollbrook::IcecreamType::Choco})
        if (const Tollbrook::SideDishData* data = machine.Data(type))
            if (auto slots = Tollbrook::EnchantManager::Instance()->Get(data->EnchantIdQuantity()))
                while (!slots->Max()) slots->Enchant(slots->Enchant() + 1);
    machine.Init();
}

Tollbrook::IcecreamObject* WaitingIcecream(const Tollbrook::SideDishGameManager& machine) {
    for (const auto& item : machine.m_icecreamObjects)
        if (item && item->sceneObject()->activeInHierarchy() && item->Index >= 0 &&
            item->GetCommonStatus() == Tollbrook::CommonStatus::Valid)
            return item.get();
    return nullptr;
}

// Presses on `world`, moves the pointer a little over a few frames and keeps it held there, so the object
// under it is being dragged for as long as the benchmark runs.
void HoldDrag(platform::Vector3 world) {
    using Step = platform::Input::Step;
    const platform::Vector2 from = Screen(world);
    platform::Input::Queue({Step::Pointer::Down, from, false, true});
    for (int i = 1; i <= 8; ++i)
        platform::Input::Queue({Step::Pointer::Held, {from.x + 10.0f * i, from.y + 10.0f * i}, false, true});
}

void BM_BusiestShiftFrame(benchmark::State& state) {
    Tollbrook::Player::HeadlessHost::ResetProcessState();
    platform::TestApplication t(platform::TestOptions{KW_SAMPLE_CONTENT, 3});
    Tollbrook::Player::HostOptions options;
    options.tick = [&t] { t.Step(); };
    options.stageID = kBossStage;
    Tollbrook::Player::HeadlessHost host(t.app(), options);
    host.Prepare();

    StepUntil(
        t, [] { return platform::World::current().FindFirstActive<Tollbrook::GameLayer>() != nullptr; },
        "scene");
    Tollbrook::GameLayer* layer = platform::World::current().FindFirstActive<Tollbrook::GameLayer>();
    Tollbrook::OrderManager* orders = layer->m_orderManager.get();
    StepUntil(
        t, [&] { return Ordering(orders->m_bossGuestObject.get()); }, "boss");
    // The first ice cream pours while the guests come, so one waits in its slot to be picked up later.
    Tollbrook::SideDishGameManager* icecreams = layer->m_icecreamMachineObject.get();
    if (!icecreams) throw std::runtime_error("busy shift: the town has no ice-cream machine");
    UnlockIcecreamSlots(*icecreams);
    icecreams->onClickBanana();
    // Normal guests come only after the boss has left; seat three beside it with the day's next orders.
    const auto& recipes = orders->recipes();
    if (recipes.empty()) throw std::runtime_error("busy shift: the day has no orders");
    for (size_t i = 0; i < orders->m_guests.size(); ++i) {
        const size_t next = std::min(static_cast<size_t>(orders->recipePivot()) + i, recipes.size() - 1);
        orders->m_guests[i]->SetRecipes(recipes[next], false, nullptr);
    }
    StepUntil(
        t,
        [&] {
            for (const auto& g : orders->m_guests)
                if (!Ordering(g.get())) return false;
            return true;
        },
        "three guests");

    StepUntil(
        t, [&] { return WaitingIcecream(*icecreams) != nullptr; }, "waiting ice cream");
    // The stand at its most blenders, and a fruit into each by hand, so each mixes.
    if (auto blenders =
            Tollbrook::EnchantManager::Instance()->Get(Tollbrook::Config::ENCHANT_ID_BLENDER_QUANTITY)) {
        while (!blenders->Max()) blenders->Enchant(blenders->Enchant() + 1);
        layer->updateBlenderVisibles();
        t.Step();
    }
    for (size_t i = 0; i < layer->m_blenderObjects.size() && i < layer->m_basketObjects.size(); ++i) {
        Tollbrook::BasketObject* basket = layer->m_basketObjects[i].get();
        Tollbrook::BlenderObject* blender = layer->m_blenderObjects[i].get();
        if (!basket || !blender || !basket->sceneObject()->activeInHierarchy() ||
            !blender->sceneObject()->activeInHierarchy())
            continue;
        t.Drag(Screen(basket->transform()->position()), Screen(blender->transform()->position()), 10);
        t.Step(2);
    }
    auto* coins = Tollbrook::CoinEffectManager::Instance();
    for (size_t i = 0; i < coins->m_effectCells.size(); ++i) coins->Play({0, 1, 0}, [] {});
    // Both levers pour again and the waiting ice cream is picked up; the flights start, the press and
    // the moves reach the ice cream, and every list reaches its working size.
    Tollbrook::IcecreamObject* held = WaitingIcecream(*icecreams);
    icecreams->onClickBanana();
    icecreams->onClickChoco();
    HoldDrag(held->transform()->position());
    t.Step(10);

    int mixing = 0;
    for (const auto& blender : layer->m_blenderObjects)
        if (blender && blender->GetCommonStatus() == Tollbrook::CommonStatus::Use) ++mixing;
    int ordering = Ordering(orders->m_bossGuestObject.get()) ? 1 : 0;
    for (const auto& g : orders->m_guests) ordering += Ordering(g.get()) ? 1 : 0;
    int flying = 0;
    for (const auto& cell : coins->m_effectCells)
        if (cell && cell->Status == Tollbrook::CommonStatus::Play) ++flying;

    int pouring = 0;
    for (const auto type : {Tollbrook::IcecreamType::Banana, Tollbrook::IcecreamType::Choco})
        pouring += icecreams->IsValidMaking(type) ? 0 : 1;
    const bool dragging = held->GetCommonStatus() == Tollbrook::CommonStatus::Play;

    const size_t before = platform::AllocationCount();
    int frames = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        t.Step();
        ++frames;
    }
    const std::chrono::duration<double, std::milli> spent = std::chrono::steady_clock::now() - start;
    const size_t allocations = platform::AllocationCount() - before;
    state.counters["ms_per_frame"] = benchmark::Counter(spent.count() / static_cast<double>(frames));
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
    state.counters["blenders_mixing"] = mixing;
    state.counters["coins_flying"] = flying;
    state.counters["guests_ordering"] = ordering;
    state.counters["levers_pouring"] = pouring;
    state.counters["side_dishes_dragged"] = dragging ? 1 : 0;
}
BENCHMARK(BM_BusiestShiftFrame)->Unit(benchmark::kMicrosecond)->Iterations(kFrames)->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
