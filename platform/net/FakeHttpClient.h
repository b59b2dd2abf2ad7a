#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/HttpClient.h"
#include "platform/net/MainLoopQueue.h"

namespace platform {

// An HttpClient for tests: answers from a script by URL (or a default), records every request and answers
// through the queue, so the answer arrives at the next drain at the earliest. Main loop only.
class FakeHttpClient final : public HttpClient {
public:
    // Get is also how a Send of a Get is recorded; Post only comes from Send.
    enum class Method { Head, Get, PostForm, Post };

    struct Request {
        Method method = Method::Head;
        std::string url;
        FormFields fields;
        // The time-out asked for (HEAD and GET); 0 for form posts, which have none of their own.
        double timeoutSeconds = 0.0;
        // Requests made through Send only.
        HeaderLines headers;
        std::string body;
    };

    explicit FakeHttpClient(MainLoopQueue& queue);

    [[nodiscard]] RequestHandle Head(std::string url, double timeoutSeconds, HttpCallback done) override;
    [[nodiscard]] RequestHandle Get(std::string url, double timeoutSeconds, HttpCallback done) override;
    [[nodiscard]] RequestHandle PostForm(std::string url, FormFields fields, HttpCallback done) override;
    // Recorded as a Get or Post request with its headers and body.
    [[nodiscard]] RequestHandle Send(HttpRequest request, HttpCallback done) override;

    // The answer for one URL (exact match), replacing an earlier one.
    void Answer(std::string url, HttpResult result);
    // The answer for URLs without their own; at first a network error.
    void AnswerByDefault(HttpResult result);
    // While on, requests are recorded but held unanswered, as if the server never replied.
    void NeverAnswer(bool on) { m_neverAnswer = on; }
    // Answers every held request now, from the script as it stands (at the next drain, as always).
    void ReleaseHeld();

    [[nodiscard]] const std::vector<Request>& requests() const { return m_requests; }
    [[nodiscard]] std::size_t heldCount() const { return m_held.size(); }
    void ClearRequests() { m_requests.clear(); }

private:
    RequestHandle Start(Request request, HttpCallback done);
    const HttpResult& ScriptedFor(const std::string& url) const;

    struct Held {
        std::string url;
        std::weak_ptr<RequestState> state;
    };

    MainLoopQueue& m_queue;
    std::vector<std::pair<std::string, HttpResult>> m_answers;
    HttpResult m_default;
    bool m_neverAnswer = false;
    std::vector<Request> m_requests;
    std::vector<Held> m_held;
};

}  // namespace platform
