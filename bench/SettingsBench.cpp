#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/storage/SqliteSettingsStore.h"

// One manager rewriting its whole ~2 KB entry, then the end-of-frame commit.
static void SettingsWriteAndCommit(benchmark::State& state) {
    std::string folder = "/tmp/kw-bench-XXXXXX";
    if (!mkdtemp(folder.data())) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    {
        platform::SqliteSettingsStore store(std::filesystem::path(folder) / "settings.db");
        std::string entry(2048, 'x');
        size_t n = 0;
        for (auto _ : state) {
            entry[n % entry.size()] = static_cast<char>('a' + n % 26);
            ++n;
            store.SetString("SAVE_STAGE_RECORD", entry);
            benchmark::DoNotOptimize(store.Commit());
        }
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(SettingsWriteAndCommit)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
