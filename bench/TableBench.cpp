#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/DataTable.h"
#include "foundation/JSONObject.h"

namespace {

// About 1 MB of table text shaped like the content tables: ids, names, rates, flags, list cells and a
// description with quotes and an escaped line break.
const std::string& TableText() {
    static const std::string text = [] {
        std::string t = "ID\tName\tPrice\tRate\tUnlock\tItems\tRates\tColor\tDesc\tLevel\tTime\tOn\n";
        for (int id = 1; t.size() < (1u << 20); ++id) {
            t += std::to_string(id) + "\tItem" + std::to_string(id) + "\t" + std::to_string(id * 25) +
                 "\t0." + std::to_string(id % 100) + "\t" + std::to_string(id % 7) + "\t1/2/" +
                 std::to_string(id % 9) + "\t0.5/0.25|0.25\tff" +
                 std::to_string(100000 + id % 800000).substr(0, 4) + "\tA \"fresh\" drink\\nserved cold\t" +
                 std::to_string(id % 30) + "\t" + std::to_string(id * 3 % 3600) + "\t" +
                 (id % 2 ? "true" : "false") + "\n";
        }
        return t;
    }();
    return text;
}

// The JSON document the table text becomes, which both readers parse.
const std::string& RowsJson() {
    static const std::string json = "{\"Bench\" : " + *Tollbrook::JSONObject::TsvToJson(TableText()) + "}";
    return json;
}

// Table text to rows, the whole text per iteration.
void TextToRows(benchmark::State& state, std::string_view name, std::string_view text) {
    size_t rows = 0;
    for (auto _ : state) {
        std::optional<std::vector<Tollbrook::JSONObject>> list = Tollbrook::DataTable::RowsOf(name, text);
        rows = list->size();
        benchmark::DoNotOptimize(list);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
    state.counters["rows"] = static_cast<double>(rows);
}

void TableTextToRows(benchmark::State& state) {
    TextToRows(state, "Bench", TableText());
}
BENCHMARK(TableTextToRows)->Unit(benchmark::kMillisecond);

// Rows as wide as the widest content tables, past the width where a row's lookups use an index.
const std::string& WideTableText() {
    static const std::string text = [] {
        constexpr int kColumns = 40;
        std::string t;
        for (int j = 0; j < kColumns; ++j) t += (j ? "\tColumn" : "Column") + std::to_string(j);
        for (int id = 1; t.size() < (1u << 20); ++id) {
            t += '\n';
            for (int j = 0; j < kColumns; ++j) {
                if (j) t += '\t';
                t += j % 4 == 3 ? "Text" + std::to_string(id % 50) : std::to_string(id * kColumns + j);
            }
        }
        return t + '\n';
    }();
    return text;
}

void WideTableTextToRows(benchmark::State& state) {
    TextToRows(state, "Wide", WideTableText());
}
BENCHMARK(WideTableTextToRows)->Unit(benchmark::kMillisecond);

void JSONObjectParsesRowsJson(benchmark::State& state) {
    const std::string_view json = RowsJson();
    for (auto _ : state) {
        Tollbrook::JSONObject doc(json);
        benchmark::DoNotOptimize(doc.Data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(json.size()));
}
BENCHMARK(JSONObjectParsesRowsJson)->Unit(benchmark::kMillisecond);

void OrderedJsonParsesRowsJson(benchmark::State& state) {
    const std::string& json = RowsJson();
    for (auto _ : state) {
        nlohmann::ordered_json doc = nlohmann::ordered_json::parse(json);
        benchmark::DoNotOptimize(doc);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(json.size()));
}
BENCHMARK(OrderedJsonParsesRowsJson)->Unit(benchmark::kMillisecond);

// Both readers on the same rows' JSON in each iteration; the counter is our time over the reference's.
// Each span is a whole parse-and-free cycle: a document's freeing is part of what reading it costs.
void ParseTimeRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::string& json = RowsJson();
    Clock::duration ours{};
    Clock::duration reference{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            Tollbrook::JSONObject doc(json);
            benchmark::DoNotOptimize(doc.Data());
        }
        const auto t1 = Clock::now();
        {
            nlohmann::ordered_json ref = nlohmann::ordered_json::parse(json);
            benchmark::DoNotOptimize(ref);
        }
        const auto t2 = Clock::now();
        ours += t1 - t0;
        reference += t2 - t1;
    }
    state.counters["JSONObject/ordered_json"] =
        reference.count() > 0 ? static_cast<double>(ours.count()) / static_cast<double>(reference.count())
                              : 0.0;
}
BENCHMARK(ParseTimeRatio)->Unit(benchmark::kMillisecond);

// The table text read into rows against the reference reading the same rows' JSON, each a whole
// read-and-free cycle in the same iteration; the counter is our time over the reference's.
void RowsReadTimeRatio(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    const std::string_view text = TableText();
    const std::string& json = RowsJson();
    Clock::duration ours{};
    Clock::duration reference{};
    for (auto _ : state) {
        const auto t0 = Clock::now();
        {
            std::optional<std::vector<Tollbrook::JSONObject>> rows =
                Tollbrook::DataTable::RowsOf("Bench", text);
            benchmark::DoNotOptimize(rows);
        }
        const auto t1 = Clock::now();
        {
            nlohmann::ordered_json ref = nlohmann::ordered_json::parse(json);
            benchmark::DoNotOptimize(ref);
        }
        const auto t2 = Clock::now();
        ours += t1 - t0;
        reference += t2 - t1;
    }
    state.counters["rows/ordered_json"] =
        reference.count() > 0 ? static_cast<double>(ours.count()) / static_cast<double>(reference.count())
                              : 0.0;
}
BENCHMARK(RowsReadTimeRatio)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
