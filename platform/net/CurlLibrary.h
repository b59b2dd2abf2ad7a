#pragma once

#include <curl/curl.h>

#include <string>

namespace platform {

// The libcurl entry points the HTTP client calls, resolved at run time: a process that sends no request
// never maps libcurl and the TLS, Kerberos and LDAP libraries it pulls in.
struct CurlFunctions {
    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_easy_reset) easyReset = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_easy_escape) easyEscape = nullptr;
    decltype(&curl_free) free = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
};

struct CurlLibrary {
    // Null when the library or one of its functions could not be loaded; `error` then says why.
    const CurlFunctions* functions = nullptr;
    std::string error;

    // Opens the shared library `name` and runs its global start-up, once per name for the whole process
    // (safe from any thread); the answer, success or failure, is kept for every later call.
    static const CurlLibrary& Load(const std::string& name);
};

}  // namespace platform
