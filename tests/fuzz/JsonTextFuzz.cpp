// The JSON reader never throws, and what it reads writes out as text that reads back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "foundation/JSONText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using Tollbrook::JSONText;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string once = JSONText::Write(JSONText::Read(text));
    const std::string twice = JSONText::Write(JSONText::Read(once));
    if (once != twice) {
        std::fprintf(stderr, "round trip changed the text:\n%s\n%s\n", once.c_str(), twice.c_str());
        std::abort();
    }
    return 0;
}
