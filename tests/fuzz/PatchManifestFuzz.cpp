// A server's patch manifest: refused with its own errors, or taken, stored and read back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string_view>

#include "foundation/JSONObject.h"
#include "foundation/JSONText.h"
#include "foundation/Util.h"
#include "foundation/VersionInfo.h"
#include "platform/testing/TestApplication.h"

// Input that is not a JSON map, or holds a null one, ends the run before any import.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace Tollbrook;
    // The manifest's path lives in the application's cache folder.
    static auto app = std::make_unique<platform::TestApplication>();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const JSONValue value = JSONText::Read(text);
    const JSONMapPtr* map = value.As<JSONMapPtr>();
    if (!map || !*map) return 0;

    VersionInfo manifest;
    // PatchError and UtilError are the accepted refusals. Another exception type leaves the
    // function uncaught, which the fuzzer reports as a crash.
    try {
        manifest.Import(JSONObject(*map));
    } catch (const PatchError&) {
        return 0;
    } catch (const UtilError&) {
        return 0;
    }
    const std::string stored = manifest.ToText();
    // A fresh object, so a value lost in the stored text cannot be hidden by what the first import
    // left.
    VersionInfo again;
    // Here a PatchError is a failure too: text that ToText wrote has to import.
    try {
        again.Import(JSONObject(stored));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "the stored manifest does not read back (%s):\n%s\n", e.what(), stored.c_str());
        std::abort();
    }
    if (again.patchInfos != manifest.patchInfos) {
        std::fprintf(stderr, "the stored manifest reads back changed:\n%s\n", stored.c_str());
        std::abort();
    }
    return 0;
}
