// A normal ten-invitation on the sample content, tapped from the settled lobby as a player taps it: the
// frames of its result popup while a guest is revealed (the chest idling behind, the guest's animation,
// the glow and the particles), which should make no heap allocation in steady state, and the reveal's
// steps from one guest to the next and on to the grid.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "foundation/Config.h"
#include "meta/LobbyUI.h"
#include "meta/VipGainPopup.h"
#include "meta/VipRandomInvitePopup.h"
#include "platform/allocations/AllocationCounter.h"
#include "platform/core/World.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"
#include "player/HeadlessHost.h"
#include "progression/Wealth.h"
#include "services/PopupUI.h"
#include "support/SettledLobby.h"

namespace {

using Tollbrook::PopupUI;
using Tollbrook::VipGainPopup;
using Tollbrook::VipRandomInvitePopup;

template <class P>
P* TopAs() {
    const auto& stack = PopupUI::popupStack();
    return stack.empty() ? nullptr : dynamic_cast<P*>(stack.back().get());
}

constexpr int64_t kGold = 1000000000;

// A returning player's lobby, settled, with the invitation popup open over it.
struct OpenInvitation : BenchSupport::SettledLobby {
    VipRandomInvitePopup* invite = nullptr;

    OpenInvitation() {
        if (!lobby) return;
        // A tap the scripted player queued as the lobby settled lands first; whatever it opened is closed.
        t.RunFor(1.0);
        PopupUI::HideAllPopup();
        t.Step(2);
        t.TapNamed(root(), "GachaButton");
        t.RunFor(0.6);
        invite = TopAs<VipRandomInvitePopup>();
    }

    // A ten-invitation tapped and its result popup shown and settled; nullptr when it never shows.
    VipGainPopup* InviteTen() {
        if (TopAs<VipRandomInvitePopup>() != invite) return nullptr;
        // The price rises with every ten-invitation; the wallet never runs short here.
        Tollbrook::Wealth::Instance()->Gold(kGold);
        t.TapNamed(*invite->sceneObject()->transform(), "NormalMulti");
        t.RunUntil([] { return TopAs<VipGainPopup>() != nullptr; }, 600);
        t.RunFor(0.6);
        return TopAs<VipGainPopup>();
    }
    void CloseResult(VipGainPopup& result) {
        while (!result.m_okButtonObject->activeSelf()) t.TapNamed(*result.sceneObject()->transform(), "Next");
        t.TapNamed(*result.sceneObject()->transform(), "OK");
        t.RunFor(0.6);
    }
};

// Frames of the open result popup between two reveals.
void BM_VipRevealFrame(benchmark::State& state) {
    OpenInvitation game;
    VipGainPopup* result = game.invite ? game.InviteTen() : nullptr;
    if (!result) {
        state.SkipWithError("no invitation result");
        return;
    }
    // A reveal step or two first: what grows on first use grows here.
    game.t.TapNamed(*result->sceneObject()->transform(), "Next");
    game.t.Step(120);
    size_t frames = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = platform::AllocationCount();
        game.t.Step();
        allocations += platform::AllocationCount() - before;
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(frames));
}
BENCHMARK(BM_VipRevealFrame)->Unit(benchmark::kMicrosecond);

// One tap on next: the next guest's animation, info block, glow and particles, or the grid of all ten.
void BM_VipRevealStep(benchmark::State& state) {
    OpenInvitation game;
    VipGainPopup* result = game.invite ? game.InviteTen() : nullptr;
    if (!result) {
        state.SkipWithError("no invitation result");
        return;
    }
    size_t steps = 0;
    for (auto _ : state) {
        if (result->m_okButtonObject->activeSelf()) {
            state.PauseTiming();
            game.CloseResult(*result);
            result = game.InviteTen();
            state.ResumeTiming();
            if (!result) {
                state.SkipWithError("no invitation result");
                break;
            }
        }
        game.t.TapNamed(*result->sceneObject()->transform(), "Next");
        ++steps;
    }
    state.counters["steps"] = benchmark::Counter(static_cast<double>(steps));
}
BENCHMARK(BM_VipRevealStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
