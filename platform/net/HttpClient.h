#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/net/RequestHandle.h"

namespace platform {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// HTTP as the game uses it. `done` may be empty when the caller polls the handle instead. Every answer comes
// through the main loop queue in a later frame, never inside the requesting call; keep the handle for as long
// as the answer is wanted.
class HttpClient {
public:
    virtual ~HttpClient() = default;

    // A HEAD request that gives up after timeoutSeconds.
    [[nodiscard]] virtual RequestHandle Head(std::string url, double timeoutSeconds, HttpCallback done) = 0;
    // A GET of the whole reply into the body, giving up after timeoutSeconds; the handle shows progress and
    // received bytes while it runs.
    [[nodiscard]] virtual RequestHandle Get(std::string url, double timeoutSeconds, HttpCallback done) = 0;
    // A POST of the fields, url-encoded in the given order as application/x-www-form-urlencoded.
    [[nodiscard]] virtual RequestHandle PostForm(std::string url, FormFields fields, HttpCallback done) = 0;
};

}  // namespace platform
