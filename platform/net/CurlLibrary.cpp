/*
 * Loads libcurl at run time and fills a table with its functions. Load looks up the name in a
 * process-wide map and, for a new name, has Open load the library, resolve each symbol and run the
 * global start-up. Success is shown by a non-null functions pointer, failure by the error text.
 */
#include "platform/net/CurlLibrary.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

#include "platform/base/Log.h"

namespace platform {
namespace {

// library.functions points at the functions member beside it, so an opened entry must stay where
// it is; a copy would still point into the old one.
struct Loaded {
    CurlFunctions functions;
    CurlLibrary library;
};

std::string DlError() {
    const char* text = dlerror();
    return text ? text : "unknown error";
}

template <typename Fn>
bool Resolve(void* handle, const std::string& library, const char* symbol, Fn& slot, std::string& error) {
    // Drops any older message, so that DlError reports this lookup.
    dlerror();
    void* address = dlsym(handle, symbol);
    if (!address) {
        error = library + " has no " + symbol + ": " + DlError();
        return false;
    }
    slot = reinterpret_cast<Fn>(address);
    return true;
}

void Open(const std::string& name, Loaded& loaded) {
    // Never closed: the functions stay valid for every client for the rest of the process.
    void* handle = dlopen(name.c_str(), RTLD_NOW | RTLD_LOCAL);
    std::string& error = loaded.library.error;
    if (!handle) {
        error = name + " could not be loaded: " + DlError();
        return;
    }
    CurlFunctions& f = loaded.functions;
    // The chain stops at the first missing symbol, which is the one the error names.
    const bool resolved = Resolve(handle, name, "curl_global_init", f.globalInit, error) &&
                          Resolve(handle, name, "curl_easy_init", f.easyInit, error) &&
                          Resolve(handle, name, "curl_easy_cleanup", f.easyCleanup, error) &&
                          Resolve(handle, name, "curl_easy_reset", f.easyReset, error) &&
                          Resolve(handle, name, "curl_easy_setopt", f.easySetopt, error) &&
                          Resolve(handle, name, "curl_easy_perform", f.easyPerform, error) &&
                          Resolve(handle, name, "curl_easy_getinfo", f.easyGetinfo, error) &&
                          Resolve(handle, name, "curl_easy_strerror", f.easyStrerror, error) &&
                          Resolve(handle, name, "curl_easy_escape", f.easyEscape, error) &&
                          Resolve(handle, name, "curl_free", f.free, error) &&
                          Resolve(handle, name, "curl_slist_append", f.slistAppend, error) &&
                          Resolve(handle, name, "curl_slist_free_all", f.slistFreeAll, error);
    if (!resolved) {
        dlclose(handle);
        return;
    }
    if (f.globalInit(CURL_GLOBAL_DEFAULT) != CURLE_OK) Log::Error("[Http] libcurl could not start");
    // Set last, so callers never get a partly filled table.
    loaded.library.functions = &f;
}

}  // namespace

const CurlLibrary& CurlLibrary::Load(const std::string& name) {
    // One entry per name, kept for the process; a map's nodes never move, so the answers handed out stay
    // valid.
    static std::mutex mutex;
    static std::map<std::string, Loaded> libraries;
    // Held during Open as well: a second thread asking for the same name waits for the finished
    // answer.
    std::lock_guard lock(mutex);
    const auto [entry, added] = libraries.try_emplace(name);
    Loaded& loaded = entry->second;
    if (added) {
        Open(name, loaded);
        if (!loaded.library.functions) Log::Error("[Http] " + loaded.library.error);
    }
    return loaded.library;
}

}  // namespace platform
