#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/net/HttpClient.h"
#include "platform/net/MainLoopQueue.h"

namespace platform {

struct CurlHttpOptions {
    // Form posts have no time-out argument of their own.
    double postTimeoutSeconds = 30.0;
    double connectTimeoutSeconds = 10.0;
    // A longer reply is a network error rather than unbounded memory.
    std::size_t maxBodyBytes = 4u << 20;
    // Off: never go through a proxy from the environment (tests talking to 127.0.0.1 need that).
    bool useEnvironmentProxy = true;
    // Loaded on the first request, so a run that sends none never maps it.
    std::string libraryName = "libcurl.so.4";
};

struct CurlFunctions;

// HttpClient on libcurl: one worker thread runs the requests one after another and posts each answer to
// the main loop queue, which must outlive the client. Only http and https, no redirects followed.
class CurlHttpClient final : public HttpClient {
public:
    explicit CurlHttpClient(MainLoopQueue& queue, CurlHttpOptions options = {});
    // Queued requests are dropped unanswered; the running one is aborted; then the worker is joined.
    ~CurlHttpClient() override;
    CurlHttpClient(const CurlHttpClient&) = delete;
    CurlHttpClient& operator=(const CurlHttpClient&) = delete;

    [[nodiscard]] RequestHandle Head(std::string url, double timeoutSeconds, HttpCallback done) override;
    [[nodiscard]] RequestHandle Get(std::string url, double timeoutSeconds, HttpCallback done) override;
    [[nodiscard]] RequestHandle PostForm(std::string url, FormFields fields, HttpCallback done) override;
    [[nodiscard]] RequestHandle Send(HttpRequest request, HttpCallback done) override;

    // True once any client has loaded and started libcurl, which waits for the first request that is not
    // abandoned.
    [[nodiscard]] static bool LibraryStarted();

private:
    struct Job {
        bool head = false;
        bool get = false;
        std::string url;
        FormFields fields;
        double timeoutSeconds = 0.0;
        // Set for Send: its method, headers and body replace the fixed shapes above.
        std::optional<HttpRequest> request;
        std::weak_ptr<RequestState> state;
    };

    RequestHandle Enqueue(Job job, HttpCallback done);
    void RunWorker();
    HttpResult Perform(const CurlFunctions& api, void* curl, const Job& job);

    MainLoopQueue& m_queue;
    const CurlHttpOptions m_options;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<Job> m_jobs;
    std::atomic<bool> m_stopping{false};
    std::thread m_worker;
};

}  // namespace platform
