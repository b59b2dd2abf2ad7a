#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/Application.h"
#include "platform/resources/Resources.h"
#include "platform/testing/TestApplication.h"
#include "progression/QBUser.h"
#include "progression/tables/MaterialTable.h"
#include "services/LangPack.h"

namespace {

namespace fs = std::filesystem;

// The sample content with every table's rows (and the language texts) repeated `times` over; repeated ids
// are kept as rows, so the tables and the managers' walks over them grow with it.
fs::path ScaledContent(int times) {
    const fs::path sample = KW_SAMPLE_CONTENT;
    if (times == 1) return sample;
    const fs::path root = fs::temp_directory_path() / ("kettlewood-startup-x" + std::to_string(times));
    fs::remove_all(root);
    fs::create_directories(root);
    for (const fs::directory_entry& entry : fs::directory_iterator(sample)) {
        if (entry.is_directory() || entry.path().extension() != ".txt") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::string header;
        std::getline(in, header);
        std::stringstream rest;
        rest << in.rdbuf();
        std::string rows = rest.str();
        if (!rows.empty() && rows.back() != '\n') rows += '\n';
        std::ofstream out(root / entry.path().filename(), std::ios::binary);
        out << header << '\n';
        // "Config" is a one-row table.
        const int copies = entry.path().stem() == "Config" ? 1 : times;
        for (int i = 0; i < copies; ++i) out << rows;
    }
    return root;
}

// What the title tap does: the language and the 28 tables from the content files, then the whole player
// state from the settings store (a fresh install on the first pass, its own saved state afterwards).
void BM_StartUp(benchmark::State& state) {
    const int times = static_cast<int>(state.range(0));
    const fs::path root = ScaledContent(times);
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
    if (times != 1) fs::remove_all(root);
}
BENCHMARK(BM_StartUp)->Arg(1)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

}  // namespace

BENCHMARK_MAIN();
