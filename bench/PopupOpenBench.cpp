// From the tap on a lobby button (or a town panel button) to the first shown frame of the popup it opens, on
// the sample content with a returning player's lobby settled: the tap's own frames, the popup's copy from its
// template, its set-up and the frame that first shows it. Each iteration closes the popup again outside the
// timing. Target: under 2 ms per open in a release build.
//
// To add a row: append {benchmark name, the button's object name, the popup kind it opens} to kRows below;
// the button is looked up by name under the lobby's UI root (the town panel's buttons sit there too).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/Config.h"
#include "foundation/EnumNames.h"
#include "meta/LobbyUI.h"
#include "meta/SelectTownUI.h"
#include "platform/allocations/AllocationCounter.h"
#include "platform/core/World.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"
#include "player/HeadlessHost.h"
#include "services/PopupType.h"
#include "services/PopupUI.h"
#include "support/SettledLobby.h"

namespace {

using Tollbrook::PopupType;
using Tollbrook::PopupUI;

struct PopupRow {
    std::string_view name;
    std::string_view button;
    PopupType popup;
};

constexpr PopupRow kRows[] = {
    {"Shop", "ShopButton", PopupType::ShopPopup},
    {"Booster", "BoosterButton", PopupType::BoosterPurchasePopup},
    {"Upgrade", "UpgradeButton", PopupType::UpgradePopup},
    {"TownUpgrade", "TownUpgradeButton", PopupType::TownUpgradePopup},
    {"TownQuest", "TownQuestButton", PopupType::TownQuestPopup},
    {"Vip", "VipButton", PopupType::VipPopup},
    {"VipInvite", "GachaButton", PopupType::VipRandomInvitePopup},
    {"Collection", "CollectButton", PopupType::CollectPopup},
    {"Menu", "MenuButton", PopupType::MenuPopup},
    {"WorldMap", "MapButton", PopupType::WorldMapPopup},
};

// Frames a popup may take to appear before the row fails: a tap is two frames, a slow open a few more.
constexpr int kMaxOpenFrames = 30;

// The settled lobby, opening and closing popups as a player does.
struct SettledLobby : BenchSupport::SettledLobby {
    static PopupUI* Top() {
        const auto& stack = PopupUI::popupStack();
        return stack.empty() ? nullptr : stack.back().get();
    }

    // Taps `button` and steps until a popup of `kind` is on top, then one more frame: the first it is shown
    // in. False when it never appears.
    bool Open(std::string_view button, PopupType kind) {
        t.TapNamed(root(), button);
        for (int i = 0; i < kMaxOpenFrames; ++i) {
            const PopupUI* top = Top();
            if (top && top->popupType() == kind) {
                t.Step();
                return true;
            }
            t.Step();
        }
        return false;
    }

    void CloseAll() {
        PopupUI::HideAllPopup();
        t.Step(2);
    }
};

void BM_PopupOpen(benchmark::State& state, PopupRow row) {
    SettledLobby lobby;
    if (!lobby.lobby || !PopupUI::popupStack().empty()) {
        state.SkipWithError("the lobby did not settle");
        return;
    }
    // One open outside the timing: what grows on first use grows here.
    if (!lobby.Open(row.button, row.popup)) {
        state.SkipWithError(("no " + std::string(Tollbrook::EnumName(row.popup)) + " after tapping " +
                             std::string(row.button))
                                .c_str());
        return;
    }
    lobby.CloseAll();
    size_t opens = 0;
    size_t allocations = 0;
    for (auto _ : state) {
        const size_t before = platform::AllocationCount();
        const bool shown = lobby.Open(row.button, row.popup);
        allocations += platform::AllocationCount() - before;
        state.PauseTiming();
        if (!shown) {
            state.SkipWithError("the popup stopped opening");
            break;
        }
        ++opens;
        lobby.CloseAll();
        state.ResumeTiming();
    }
    if (opens > 0)
        state.counters["allocs_per_open"] =
            benchmark::Counter(static_cast<double>(allocations) / static_cast<double>(opens));
}

}  // namespace

int main(int argc, char** argv) {
    for (const PopupRow& row : kRows)
        benchmark::RegisterBenchmark(("BM_PopupOpen/" + std::string(row.name)).c_str(), BM_PopupOpen, row)
            ->Unit(benchmark::kMillisecond);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
