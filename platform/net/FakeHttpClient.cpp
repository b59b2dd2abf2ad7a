/*
 * Stands in for a server by answering requests from a script. The request calls build a Request
 * record and pass it to Start, which posts the scripted answer to the queue, or holds the request
 * while m_neverAnswer is set, and then records it. ReleaseHeld later answers the held ones.
 */
#include "platform/net/FakeHttpClient.h"

namespace platform {

FakeHttpClient::FakeHttpClient(MainLoopQueue& queue) : m_queue(queue) {
    // Until a default is set, an unscripted URL fails visibly instead of looking like an empty
    // success.
    m_default.networkError = true;
    m_default.error = "no scripted answer";
}

RequestHandle FakeHttpClient::Head(std::string url, double timeoutSeconds, HttpCallback done) {
    return Start({Method::Head, std::move(url), {}, timeoutSeconds, {}, {}}, std::move(done));
}

RequestHandle FakeHttpClient::Get(std::string url, double timeoutSeconds, HttpCallback done) {
    return Start({Method::Get, std::move(url), {}, timeoutSeconds, {}, {}}, std::move(done));
}

RequestHandle FakeHttpClient::PostForm(std::string url, FormFields fields, HttpCallback done) {
    return Start({Method::PostForm, std::move(url), std::move(fields), 0.0, {}, {}}, std::move(done));
}

RequestHandle FakeHttpClient::Send(HttpRequest request, HttpCallback done) {
    Request recorded;
    recorded.method = request.method == HttpRequest::Method::Post ? Method::Post : Method::Get;
    recorded.url = std::move(request.url);
    recorded.timeoutSeconds = request.timeoutSeconds;
    recorded.headers = std::move(request.headers);
    recorded.body = std::move(request.body);
    return Start(std::move(recorded), std::move(done));
}

void FakeHttpClient::Answer(std::string url, HttpResult result) {
    for (auto& [scriptedUrl, scripted] : m_answers) {
        // Replaced in place, so each URL has at most one entry and ScriptedFor can stop at the
        // first match.
        if (scriptedUrl == url) {
            scripted = std::move(result);
            return;
        }
    }
    m_answers.emplace_back(std::move(url), std::move(result));
}

void FakeHttpClient::AnswerByDefault(HttpResult result) {
    m_default = std::move(result);
}

void FakeHttpClient::ReleaseHeld() {
    std::vector<Held> held = std::move(m_held);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    m_held.clear();
    for (Held& request : held)
        RequestHandle::PostAnswer(m_queue, std::move(request.state), ScriptedFor(request.url));
}

RequestHandle FakeHttpClient::Start(Request request, HttpCallback done) {
    std::shared_ptr<RequestState> state = RequestHandle::NewState(std::move(done));
    if (m_neverAnswer) {
        // Copies the URL, since the request itself moves into m_requests below.
        m_held.push_back({request.url, state});
    } else {
        // The script is looked up during the call, so answers have to be set before the request is
        // made.
        RequestHandle::PostAnswer(m_queue, state, ScriptedFor(request.url));
    }
    m_requests.push_back(std::move(request));
    return RequestHandle(std::move(state));
}

// The reference points into m_answers or m_default, so use it before the script changes again.
const HttpResult& FakeHttpClient::ScriptedFor(const std::string& url) const {
    for (const auto& [scriptedUrl, scripted] : m_answers) {
        if (scriptedUrl == url) return scripted;
    }
    return m_default;
}

}  // namespace platform
