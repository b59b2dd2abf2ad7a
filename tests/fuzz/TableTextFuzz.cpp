// Table text from a delivered file: rows come out or a TableError names the fault; nothing else escapes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "foundation/DataTable.h"
#include "foundation/TableError.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)Tollbrook::DataTable::RowsOf("Fuzz", text);
    } catch (const Tollbrook::TableError&) {
    }
    return 0;
}
