#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/Config.h"
#include "foundation/DataTable.h"
#include "meta/LobbyUI.h"
#include "platform/base/SeededRandom.h"
#include "platform/base/SystemClock.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/LocalAnalyticsService.h"
#include "platform/net/LocalRewardedVideoService.h"
#include "platform/net/MainLoopQueue.h"
#include "platform/resources/Device.h"
#include "platform/resources/Resources.h"
#include "platform/storage/SqliteSettingsStore.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"
#include "player/HeadlessHost.h"
#include "progression/QBUser.h"
#include "progression/tables/ContentCheck.h"
#include "progression/tables/MaterialTable.h"
#include "services/LangPack.h"

namespace {

namespace fs = std::filesystem;

// Tables whose shape is fixed (one row; a week of attendance days; one default town): never repeated.
bool KeepsItsRows(const fs::path& table) {
    const std::string stem = table.stem().string();
    return stem == "Config" || stem == "Attendances" || stem == "Towns";
}

// The sample content with every table's rows (and the language texts) repeated `times` over. Each repeat
// gets ids of its own (the content check refuses a repeated id) and names the sample's rows, so the tables
// and the managers' walks over them grow with it while every reference still holds. The copy goes into
// `scratch`; a single repeat is the sample itself.
fs::path ScaledContent(int times, const platform::TempFolder& scratch) {
    const fs::path sample = KW_SAMPLE_CONTENT;
    if (times == 1) return sample;
    const fs::path& root = scratch.path();
    fs::copy(sample, root, fs::copy_options::recursive);
    for (const fs::directory_entry& entry : fs::directory_iterator(sample)) {
        if (entry.is_directory() || entry.path().extension() != ".txt" || KeepsItsRows(entry.path()))
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string header;
        std::getline(in, header);
        const bool hasIds = header.rfind("ID\t", 0) == 0;
        std::vector<std::string> rows;
        for (std::string row; std::getline(in, row);)
            if (!row.empty()) rows.push_back(row);
        std::ofstream out(root / entry.path().filename(), std::ios::binary | std::ios::trunc);
        out << header << '\n';
        for (int i = 0; i < times; ++i) {
            for (const std::string& row : rows) {
                const size_t tab = row.find('\t');
                if (i == 0 || !hasIds || tab == std::string::npos) {
                    out << row << '\n';
                    continue;
                }
                out << std::stoll(row.substr(0, tab)) + static_cast<long long>(i) * 1000000 << row.substr(tab)
                    << '\n';
            }
        }
    }
    return root;
}

// What the title tap does: the language and the 28 tables from the content files, then the whole player
// state from the settings store (a fresh install on the first pass, its own saved state afterwards).
void BM_StartUp(benchmark::State& state) {
    const int times = static_cast<int>(state.range(0));
    const platform::TempFolder scratch("kettlewood-startup");
    const fs::path root = ScaledContent(times, scratch);
    platform::TestApplication t(platform::TestOptions{root});
    for (auto _ : state) {
        state.PauseTiming();
        Tollbrook::QBUser::UnloadStaticDatasForTest();
        Tollbrook::LangPack::Reset();
        t.app().resources().ReleaseUnused();
        state.ResumeTiming();
        Tollbrook::QBUser::LoadStaticDatas();
        Tollbrook::QBUser::LoadDatas();
        benchmark::DoNotOptimize(Tollbrook::MaterialTable::Datas().size());
    }
    state.counters["materials"] = static_cast<double>(Tollbrook::MaterialTable::Datas().size());
    state.SetComplexityN(times);
}
// The content check alone over rows already read: it must grow with the content, not with its square.
void BM_ContentCheck(benchmark::State& state) {
    const int times = static_cast<int>(state.range(0));
    const platform::TempFolder scratch("kettlewood-content-check");
    const fs::path root = ScaledContent(times, scratch);
    platform::TestApplication t(platform::TestOptions{root});
    struct Table {
        std::string name;
        std::vector<Tollbrook::JSONObject> rows;
        std::vector<int> lines;
    };
    std::vector<Table> tables;
    size_t rows = 0;
    for (std::string_view name : Tollbrook::ContentCheck::kTables) {
        const std::string text = Tollbrook::DataTable::RequireTableText(name, true);
        Table& table = tables.emplace_back();
        table.name = std::string(name);
        table.rows = *Tollbrook::DataTable::RowsOf(name, std::string_view(text));
        table.lines = Tollbrook::DataTable::RowLines(text);
        rows += table.rows.size();
    }
    for (auto _ : state) {
        Tollbrook::ContentCheck check;
        for (const Table& table : tables) check.OnRows(table.name, table.rows, table.lines);
        check.Finish();
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.SetComplexityN(static_cast<int64_t>(rows));
}
BENCHMARK(BM_ContentCheck)
    ->Arg(1)
    ->Arg(10)
    ->Arg(20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

BENCHMARK(BM_StartUp)->Arg(1)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

// The services as the headless host makes them, over a fresh data folder and settings file; a returning
// player has seen the intro.
std::unique_ptr<platform::Application> HostApplication(const fs::path& content, const fs::path& data,
                                                       bool returning) {
    platform::Device::PrepareDataFolder(data);
    platform::ApplicationServices s;
    s.mainLoop = std::make_unique<platform::MainLoopQueue>();
    s.resources = std::make_unique<platform::Resources>(content);
    s.settings =
        std::make_unique<platform::SqliteSettingsStore>(data / platform::SqliteSettingsStore::kFileName);
    if (returning) s.settings->SetInt(Tollbrook::Config::SAVE_INTRO_VIEW_KEY, 1);
    s.device = std::make_unique<platform::Device>(data);
    s.http = std::make_unique<platform::CurlHttpClient>(*s.mainLoop);
    s.random = std::make_shared<platform::SeededRandom>(3);
    s.clock = std::make_shared<platform::SystemClock>();
    s.analytics = std::make_unique<platform::LocalAnalyticsService>(data);
    s.rewardedVideo = std::make_unique<platform::LocalRewardedVideoService>(
        *s.mainLoop, [] { return platform::Time::realtimeExact(); });
    return std::make_unique<platform::Application>(std::move(s));
}

// Times `start` from a fresh application over a fresh data folder up to the frame it waits for; the
// application's quit and the folder's removal are outside the timing.
template <typename Start>
void TimedStarts(benchmark::State& state, const fs::path& content, bool returning, Start start) {
    const platform::TempFolder scratch("kettlewood-startup-data");
    const fs::path data = scratch / "data";
    for (auto _ : state) {
        state.PauseTiming();
        Tollbrook::Player::HeadlessHost::ResetProcessState();
        fs::remove_all(data);
        state.ResumeTiming();
        {
            std::unique_ptr<platform::Application> made = HostApplication(content, data, returning);
            if (!start(*made)) state.SkipWithError("the awaited frame never came");
            state.PauseTiming();
            made->Quit();
        }
        state.ResumeTiming();
    }
    Tollbrook::Player::HeadlessHost::ResetProcessState();
}

// What the headless host does from its start to the first frame of the shift: the services as it makes
// them (a fresh data folder and settings file), the language, the tables and the player state, the game
// scene's load and its first frame. The process's own start (loading the shared libraries) is not in it.
void BM_StartToFirstShiftFrame(benchmark::State& state) {
    TimedStarts(state, KW_SAMPLE_CONTENT, false, [](platform::Application& app) {
        Tollbrook::Player::HeadlessHost host(app);
        host.RunUntil([&host] { return host.frames() >= 1; }, 1.0);
        benchmark::DoNotOptimize(host.frames());
        return host.frames() >= 1;
    });
}
BENCHMARK(BM_StartToFirstShiftFrame)->Unit(benchmark::kMillisecond);

// A returning player's start, as the phone build starts: the services, the logo scene, the title and its tap
// (the language, the tables and the player state), then the lobby's load and its first frame, with the
// scripted player tapping as soon as each screen takes it. The logo's two seconds are frames of game time.
// The argument repeats the sample's table rows that many times over.
void BM_StartToLobbyFirstFrame(benchmark::State& state) {
    const int times = static_cast<int>(state.range(0));
    const platform::TempFolder content("kettlewood-startup-content");
    const fs::path root = ScaledContent(times, content);
    TimedStarts(state, root, true, [](platform::Application& app) {
        Tollbrook::Player::HostOptions options;
        options.fromFirstScene = true;
        Tollbrook::Player::HeadlessHost host(app, std::move(options));
        const bool up = host.RunUntil(
            [] {
                const Tollbrook::LobbyUI* lobby =
                    platform::World::current().FindFirstActive<Tollbrook::LobbyUI>();
                return lobby && lobby->selectTown();
            },
            30.0);
        benchmark::DoNotOptimize(host.frames());
        return up;
    });
    state.SetComplexityN(times);
}
BENCHMARK(BM_StartToLobbyFirstFrame)
    ->Arg(1)
    ->Arg(10)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
