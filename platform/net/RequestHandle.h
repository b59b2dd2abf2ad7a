#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

class MainLoopQueue;

// The answer to one HTTP request.
struct HttpResult {
    // No reply at all: refused, unreachable, timed out, aborted.
    bool networkError = false;
    // The network error was the request's time-out running out.
    bool timedOut = false;
    // Why it failed, empty on success; an error status also gets a text ("HTTP 500").
    std::string error;
    // 0 when no reply came.
    long statusCode = 0;
    std::string body;
    // The reply's header lines in the order received, names as the server wrote them.
    std::vector<std::pair<std::string, std::string>> headers;

    [[nodiscard]] bool httpError() const { return statusCode >= 400; }
    // The value of the last header of that name, matched without regard to case.
    [[nodiscard]] std::optional<std::string> header(std::string_view name) const;
};

using HttpCallback = std::function<void(const HttpResult&)>;

// Reading the result of a request that has not finished.
class RequestHandleError : public std::logic_error {
public:
    explicit RequestHandleError(const std::string& what) : std::logic_error(what) {}
};

// What a request's handle and its client share. The client's worker only keeps a weak reference and looks
// at `disposed`; everything else is touched on the main loop alone.
struct RequestState {
    std::atomic<bool> disposed{false};
    // Written by the client's worker while a GET runs; 1 once the answer is a success.
    std::atomic<double> progress{0.0};
    std::atomic<std::uint64_t> receivedBytes{0};
    bool done = false;
    HttpResult result;
    HttpCallback callback;
};

// The caller's side of a request: either a callback or polling isDone() once per frame. Dropping or
// disposing the handle abandons the request: its callback never runs and a late answer is thrown away.
class RequestHandle {
public:
    RequestHandle() = default;
    explicit RequestHandle(std::shared_ptr<RequestState> state) : m_state(std::move(state)) {}
    RequestHandle(RequestHandle&& other) noexcept = default;
    RequestHandle& operator=(RequestHandle&& other) noexcept;
    RequestHandle(const RequestHandle&) = delete;
    RequestHandle& operator=(const RequestHandle&) = delete;
    ~RequestHandle() { Dispose(); }

    // False for an empty or disposed handle.
    [[nodiscard]] bool isDone() const { return m_state && m_state->done; }
    // Valid once isDone(); throws RequestHandleError before that.
    [[nodiscard]] const HttpResult& result() const;
    void Dispose();
    [[nodiscard]] bool valid() const { return m_state != nullptr; }
    // How far a GET has come, 0 to 1 (0 while the size is unknown); 0 for an empty handle.
    [[nodiscard]] double progress() const { return m_state ? m_state->progress.load() : 0.0; }
    [[nodiscard]] std::uint64_t receivedBytes() const { return m_state ? m_state->receivedBytes.load() : 0; }

    // For clients: a fresh state carrying the callback.
    static std::shared_ptr<RequestState> NewState(HttpCallback callback);
    // For clients, on any thread: true once nobody waits for the answer any more.
    static bool Abandoned(const std::weak_ptr<RequestState>& state);
    // For clients, on any thread: hands the answer to the main loop, which completes the request at its next
    // drain unless the handle is gone by then.
    static void PostAnswer(MainLoopQueue& queue, std::weak_ptr<RequestState> state, HttpResult result);
    // For clients, on any thread: the bytes received so far of `total` (0 when unknown).
    static void ReportProgress(const std::weak_ptr<RequestState>& state, std::uint64_t received,
                               std::uint64_t total);

private:
    static void Complete(const std::weak_ptr<RequestState>& state, HttpResult& result);

    std::shared_ptr<RequestState> m_state;
};

}  // namespace platform
