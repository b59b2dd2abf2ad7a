// One frame of the busiest shift: the boss and three guests ordering with their patience running, every
// blender mixing, every coin cell flying, the town's machine busy (both ice-cream levers pouring, or every
// cookie or skewer frame baking) with a finished side dish held in the middle of a drag, and the tutorial
// overlay shown, in the real "Game" scene on the sample content; one benchmark per kind of machine.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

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
#include "progression/QBUser.h"
#include "progression/Town.h"
#include "progression/tables/SideDishData.h"
#include "progression/tables/SideDishMachineData.h"
#include "progression/tables/SideDishMachineTable.h"
#include "progression/tables/TownData.h"
#include "services/PopupUI.h"
#include "shift/CoinEffectManager.h"
#include "shift/GameLayer.h"
#include "shift/GuestObject.h"
#include "shift/IngameCoinEffect.h"
#include "shift/OrderManager.h"
#include "shift/TutorialGameManger.h"
#include "shift/stations/BasketObject.h"
#include "shift/stations/BlenderObject.h"
#include "shift/stations/CookieFrameObject.h"
#include "shift/stations/CookieItemObject.h"
#include "shift/stations/CookieMachineObject.h"
#include "shift/stations/CookieStatus.h"
#include "shift/stations/IcecreamObject.h"
#include "shift/stations/IcecreamType.h"
#include "shift/stations/SideDishGameManager.h"
#include "shift/stations/TanghuruFrameObject.h"
#include "shift/stations/TanghuruMachineObject.h"

namespace {

using Tollbrook::GuestObject;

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

// The machine row's frame count at its upgrade's top.
void UnlockFrames() {
    const Tollbrook::TownData* town = Tollbrook::QBUser::EnterTown->TownData();
    const Tollbrook::SideDishMachineData* row = Tollbrook::SideDishMachineTable::GetData(town->MachineID());
    if (!row) throw std::runtime_error("busy shift: the town's machine has no row");
    if (auto frames = Tollbrook::EnchantManager::Instance()->Get(row->EnchantIdQuantity()))
        while (!frames->Max()) frames->Enchant(frames->Enchant() + 1);
}

std::vector<Tollbrook::BlenderObject*> ShownBlenders(const Tollbrook::GameLayer& layer) {
    std::vector<Tollbrook::BlenderObject*> out;
    for (const auto& b : layer.m_blenderObjects)
        if (b && b->sceneObject()->activeInHierarchy()) out.push_back(b.get());
    return out;
}

std::vector<Tollbrook::BasketObject*> ShownBaskets(const Tollbrook::GameLayer& layer) {
    std::vector<Tollbrook::BasketObject*> out;
    for (const auto& b : layer.m_basketObjects)
        if (b && b->sceneObject()->activeInHierarchy()) out.push_back(b.get());
    return out;
}

bool AtRest(const Tollbrook::BaseDragObject* station) {
    return station->GetCommonStatus() == Tollbrook::CommonStatus::Valid;
}

// Fills `frame` as the player does: a blended drink (of blender `blender`) poured on a cookie frame, a fruit
// dropped on a skewer frame; waits until it bakes.
template <class Frame>
void Fill(platform::TestApplication& t, Tollbrook::GameLayer& layer, Frame& frame, size_t blender) {
    // A basket of its own for each frame, so none runs empty before the blenders take their fruit.
    const std::vector<Tollbrook::BasketObject*> baskets = ShownBaskets(layer);
    Tollbrook::BasketObject* basket = baskets.at(blender % baskets.size());
    const platform::Vector3 at = frame.transform()->position();
    if constexpr (std::is_same_v<Frame, Tollbrook::CookieFrameObject>) {
        Tollbrook::BlenderObject* b = ShownBlenders(layer).at(blender);
        StepUntil(
            t, [&] { return AtRest(basket) && AtRest(b) && !b->CurrentDrinkData(); }, "empty blender");
        t.Drag(Screen(basket->transform()->position()), Screen(b->transform()->position()), 10);
        StepUntil(
            t, [&] { return AtRest(b) && b->CurrentDrinkData(); }, "mixed drink");
        t.Drag(Screen(b->transform()->position()), Screen(at), 10);
    } else {
        (void)blender;
        StepUntil(
            t, [&] { return AtRest(basket); }, "basket at rest");
        t.Drag(Screen(basket->transform()->position()), Screen(at), 10);
    }
    StepUntil(
        t, [&] { return frame.CookieStatus == Tollbrook::CookieStatus::Play; }, "frame baking");
}

// Every frame of the machine baking, the first one's item done and waiting; gives that item.
template <class Machine>
Tollbrook::CookieItemObject* BakeOnEveryFrame(platform::TestApplication& t, Tollbrook::GameLayer& layer,
                                              Machine& machine, const Tollbrook::SideDishMachineData* row) {
    UnlockFrames();
    machine.Init(row);
    std::vector<decltype(machine.m_frameObjects[0].get())> frames;
    for (const auto& f : machine.m_frameObjects)
        if (f && f->CookieStatus == Tollbrook::CookieStatus::Cache) frames.push_back(f.get());
    if (frames.empty()) throw std::runtime_error("busy shift: the machine has no free frame");
    Fill(t, layer, *frames[0], 0);
    Tollbrook::CookieItemObject* done = nullptr;
    StepUntil(
        t,
        [&] {
            for (const auto& item : machine.m_objects)
                if (item && item->sceneObject()->activeInHierarchy() && AtRest(item.get())) done = item.get();
            return done != nullptr;
        },
        "finished item");
    for (size_t i = 1; i < frames.size(); ++i) Fill(t, layer, *frames[i], i);
    return done;
}

void BM_BusiestShiftFrame(benchmark::State& state) {
    Tollbrook::Player::HeadlessHost::ResetProcessState();
    platform::TestApplication t(platform::TestOptions{KW_SAMPLE_CONTENT, 3});
    Tollbrook::Player::HostOptions options;
    options.tick = [&t] { t.Step(); };
    options.townID = static_cast<int>(state.range(0));
    options.stageID = static_cast<int>(state.range(1));
    Tollbrook::Player::HeadlessHost host(t.app(), options);
    host.Prepare();

    StepUntil(
        t, [] { return platform::World::current().FindFirstActive<Tollbrook::GameLayer>() != nullptr; },
        "scene");
    Tollbrook::GameLayer* layer = platform::World::current().FindFirstActive<Tollbrook::GameLayer>();
    Tollbrook::OrderManager* orders = layer->m_orderManager.get();
    StepUntil(
        t, [&] { return Ordering(orders->m_bossGuestObject.get()); }, "boss");

    // The stage-start popup's dimming swallows presses until it has gone.
    StepUntil(
        t, [] { return Tollbrook::PopupUI::popupStack().empty(); }, "closed start popup");

    // The stand at its most blenders.
    if (auto blenders =
            Tollbrook::EnchantManager::Instance()->Get(Tollbrook::Config::ENCHANT_ID_BLENDER_QUANTITY)) {
        while (!blenders->Max()) blenders->Enchant(blenders->Enchant() + 1);
        layer->updateBlenderVisibles();
        t.Step();
    }

    // The machine made busy before the guests sit, so their patience lasts the measurement: the first ice
    // cream pours while they come (one waits in its slot later), or every frame bakes, the first done.
    const Tollbrook::SideDishMachineData* machineRow =
        Tollbrook::SideDishMachineTable::GetData(Tollbrook::QBUser::EnterTown->TownData()->MachineID());
    Tollbrook::SideDishGameManager* icecreams = nullptr;
    Tollbrook::BaseDragObject* held = nullptr;
    auto countBaking = [&] {
        int n = 0;
        if (layer->m_cookieMachineObject && layer->m_cookieMachineObject->sceneObject()->activeSelf())
            for (const auto& f : layer->m_cookieMachineObject->m_frameObjects)
                n += f && f->CookieStatus == Tollbrook::CookieStatus::Play ? 1 : 0;
        if (layer->m_tanghuruMachineObject && layer->m_tanghuruMachineObject->sceneObject()->activeSelf())
            for (const auto& f : layer->m_tanghuruMachineObject->m_frameObjects)
                n += f && f->CookieStatus == Tollbrook::CookieStatus::Play ? 1 : 0;
        return n;
    };
    switch (machineRow ? machineRow->SideDishType() : Tollbrook::SideDishType::None) {
        case Tollbrook::SideDishType::Cookie:
            held = BakeOnEveryFrame(t, *layer, *layer->m_cookieMachineObject, machineRow);
            break;
        case Tollbrook::SideDishType::Tanghuru:
            held = BakeOnEveryFrame(t, *layer, *layer->m_tanghuruMachineObject, machineRow);
            break;
        default:
            icecreams = layer->m_icecreamMachineObject.get();
            if (!icecreams) throw std::runtime_error("busy shift: the town has no ice-cream machine");
            UnlockIcecreamSlots(*icecreams);
            icecreams->onClickBanana();
            break;
    }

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
    if (icecreams) {
        StepUntil(
            t, [&] { return WaitingIcecream(*icecreams) != nullptr; }, "waiting ice cream");
        held = WaitingIcecream(*icecreams);
    }

    // A fruit into each blender by hand, so each mixes; a stage with fewer baskets than blenders uses one
    // basket twice.
    const std::vector<Tollbrook::BlenderObject*> blenders = ShownBlenders(*layer);
    const std::vector<Tollbrook::BasketObject*> baskets = ShownBaskets(*layer);
    if (blenders.empty() || baskets.empty()) throw std::runtime_error("busy shift: no blender or no basket");
    for (size_t i = 0; i < blenders.size(); ++i) {
        Tollbrook::BasketObject* basket = baskets[i % baskets.size()];
        StepUntil(
            t, [&] { return AtRest(blenders[i]) && AtRest(basket) && !blenders[i]->CurrentDrinkData(); },
            "blender at rest");
        t.Drag(Screen(basket->transform()->position()), Screen(blenders[i]->transform()->position()), 10);
        t.Step(2);
    }
    auto* coins = Tollbrook::CoinEffectManager::Instance();
    for (size_t i = 0; i < coins->m_effectCells.size(); ++i) coins->Play({0, 1, 0}, [] {});
    // The overlay as a drag step shows it: the stencil open at a blender, the speech and the looping hand.
    Tollbrook::TutorialGameManger* overlay = Tollbrook::TutorialGameManger::Find();
    if (!overlay) throw std::runtime_error("busy shift: the scene has no tutorial overlay");
    overlay->Show(blenders.at(0)->transform()->position(), {});
    overlay->ShowGuide(baskets.at(0)->transform(), blenders.at(0)->transform());
    // The levers pour again and the finished side dish is picked up; the flights start, the press and the
    // moves reach the side dish, and every list reaches its working size.
    if (icecreams) {
        icecreams->onClickBanana();
        icecreams->onClickChoco();
    }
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
    if (icecreams)
        for (const auto type : {Tollbrook::IcecreamType::Banana, Tollbrook::IcecreamType::Choco})
            pouring += icecreams->IsValidMaking(type) ? 0 : 1;
    const int baking = countBaking();
    const bool dragging = held->GetCommonStatus() == Tollbrook::CommonStatus::Play;
    const bool overlayShown = overlay->m_stencilObject && overlay->m_stencilObject->activeInHierarchy();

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
    state.counters["frames_baking"] = baking;
    state.counters["side_dishes_dragged"] = dragging ? 1 : 0;
    state.counters["tutorial_overlay"] = overlayShown ? 1 : 0;
}
// Town and boss stage: the ice-cream machine, the hot cookie oven, the skewer stove.
BENCHMARK(BM_BusiestShiftFrame)
    ->Args({1, 10})
    ->Args({2, 2010})
    ->Args({3, 3010})
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(kFrames)
    ->Repetitions(5);

}  // namespace

BENCHMARK_MAIN();
