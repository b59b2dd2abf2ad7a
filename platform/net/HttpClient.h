#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/net/RequestHandle.h"

namespace platform {

using FormFields = std::vector<std::pair<std::string, std::string>>;
using HeaderLines = std::vector<std::pair<std::string, std::string>>;

// A request of any shape, for callers that set their own headers or body.
struct HttpRequest {
    enum class Method { Get, Post };

    Method method = Method::Get;
    std::string url;
    // Sent in this order, as given.
    HeaderLines headers;
    // The body of a Post, sent as it stands (a "Content-Type" header names its kind); a Get sends none.
    std::string body;
    double timeoutSeconds = 30.0;
};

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
    // The request as described; the answer carries the reply's headers.
    [[nodiscard]] virtual RequestHandle Send(HttpRequest request, HttpCallback done) = 0;
};

}  // namespace platform
