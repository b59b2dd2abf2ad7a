// Table text from a delivered file: rows come out or a TableError names the fault; nothing else escapes.
// Reading the cells straight into rows and reading the text's JSON form back agree on every text: the same
// rows with the same kinds of values, or the same error.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/DataTable.h"
#include "foundation/JSONObject.h"
#include "foundation/TableError.h"

namespace {

bool SameValue(const Tollbrook::JSONValue& a, const Tollbrook::JSONValue& b) {
    if (a.value.index() != b.value.index()) return false;
    if (const double* d = a.As<double>())
        return (std::isnan(*d) && std::isnan(*b.As<double>())) || *d == *b.As<double>();
    return a.value == b.value;
}

bool SameRows(const std::vector<Tollbrook::JSONObject>& a, const std::vector<Tollbrook::JSONObject>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const Tollbrook::JSONMap& x = *a[i].Data();
        const Tollbrook::JSONMap& y = *b[i].Data();
        if (x.size() != y.size()) return false;
        for (auto p = x.begin(), q = y.begin(); p != x.end(); ++p, ++q)
            if (p->first != q->first || !SameValue(p->second, q->second)) return false;
    }
    return true;
}

// The rows, or the error's message.
struct Outcome {
    std::optional<std::vector<Tollbrook::JSONObject>> rows;
    std::string error;
};

template <class Read>
Outcome Run(Read read) {
    Outcome outcome;
    try {
        outcome.rows = read();
    } catch (const Tollbrook::TableError& error) {
        outcome.error = error.what();
    }
    return outcome;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Outcome direct = Run([&] { return Tollbrook::DataTable::RowsOf("Fuzz", text); });
    const Outcome json = Run([&] { return Tollbrook::DataTable::RowsThroughJson("Fuzz", text); });
    if (direct.error != json.error || direct.rows.has_value() != json.rows.has_value() ||
        (direct.rows && !SameRows(*direct.rows, *json.rows)))
        std::abort();
    return 0;
}
