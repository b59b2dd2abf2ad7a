/*
 * Carries an HTTP answer from a client's worker to the caller on the main loop. NewState makes the
 * state that the handle owns, and the worker reaches it through a weak pointer to report progress
 * or check Abandoned. PostAnswer queues Complete, which stores the result, marks the request done
 * and runs the callback, unless Dispose came first.
 */
#include "platform/net/RequestHandle.h"

#include <utility>

#include "platform/net/MainLoopQueue.h"

namespace platform {

std::optional<std::string> HttpResult::header(std::string_view name) const {
    const auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    // Searched from the back, so the last of several headers with the same name is returned.
    for (auto it = headers.rbegin(); it != headers.rend(); ++it) {
        const std::string& candidate = it->first;
        if (candidate.size() != name.size()) continue;
        bool same = true;
        for (std::size_t i = 0; i < name.size() && same; ++i) same = lower(candidate[i]) == lower(name[i]);
        if (same) return it->second;
    }
    return std::nullopt;
}

RequestHandle& RequestHandle::operator=(RequestHandle&& other) noexcept {
    if (this != &other) {
        // Assigning over a handle abandons the request it held.
        Dispose();
        m_state = std::move(other.m_state);
    }
    return *this;
}

const HttpResult& RequestHandle::result() const {
    if (!isDone()) throw RequestHandleError("RequestHandle::result read before the request is done");
    return m_state->result;
}

void RequestHandle::Dispose() {
    if (!m_state) return;
    m_state->disposed.store(true);
    // Released here, on the main loop, so whatever the callback holds never dies on the worker.
    m_state->callback = nullptr;
    m_state.reset();
}

std::shared_ptr<RequestState> RequestHandle::NewState(HttpCallback callback) {
    auto state = std::make_shared<RequestState>();
    state->callback = std::move(callback);
    return state;
}

bool RequestHandle::Abandoned(const std::weak_ptr<RequestState>& state) {
    const std::shared_ptr<RequestState> alive = state.lock();
    return !alive || alive->disposed.load();
}

void RequestHandle::PostAnswer(MainLoopQueue& queue, std::weak_ptr<RequestState> state, HttpResult result) {
    queue.Post([state = std::move(state), result = std::move(result)]() mutable { Complete(state, result); });
}

void RequestHandle::ReportProgress(const std::weak_ptr<RequestState>& state, std::uint64_t received,
                                   std::uint64_t total) {
    const std::shared_ptr<RequestState> alive = state.lock();
    if (!alive) return;
    alive->receivedBytes.store(received);
    // 50 of 200 bytes gives 0.25. With an unknown total, or more bytes than announced, the
    // previous value stays, so the fraction can't pass 1.
    if (total > 0 && received <= total)
        alive->progress.store(static_cast<double>(received) / static_cast<double>(total));
}

void RequestHandle::Complete(const std::weak_ptr<RequestState>& state, HttpResult& result) {
    // Held for the whole call, so the callback may drop its own handle.
    const std::shared_ptr<RequestState> alive = state.lock();
    // The `done` check makes a second answer to the same request have no effect.
    if (!alive || alive->disposed.load() || alive->done) return;
    alive->result = std::move(result);
    if (!alive->result.networkError && !alive->result.httpError()) {
        alive->progress.store(1.0);
        alive->receivedBytes.store(alive->result.body.size());
    }
    // Set before the callback runs, so result() can already be read from inside it.
    alive->done = true;
    // Moved to a local first: if the callback disposes its own handle, Dispose clears the state's
    // callback, which would otherwise destroy the function while it runs.
    HttpCallback callback = std::move(alive->callback);
    alive->callback = nullptr;
    if (callback) callback(alive->result);
}

}  // namespace platform
