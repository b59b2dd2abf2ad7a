/*
 * Times one settings write and its commit to a SQLite store in a temporary folder, always under
 * the same key.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "platform/storage/SqliteSettingsStore.h"
#include "platform/testing/TempFolder.h"

// One manager rewriting its whole ~2 KB entry, then the end-of-frame commit.
static void SettingsWriteAndCommit(benchmark::State& state) {
    const platform::TempFolder folder("kw-bench");
    platform::SqliteSettingsStore store(folder / "settings.db");
    std::string entry(2048, 'x');
    size_t n = 0;
    for (auto _ : state) {
        // The index wraps at 2048 and the letter at 26: pass 2048 puts 'u' over the 'a' at index
        // 0.
        entry[n % entry.size()] = static_cast<char>('a' + n % 26);
        ++n;
        store.SetString("SAVE_STAGE_RECORD", entry);
        benchmark::DoNotOptimize(store.Commit());
    }
}
BENCHMARK(SettingsWriteAndCommit)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
