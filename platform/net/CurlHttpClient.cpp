/*
 * Runs HTTP requests one at a time on a worker thread and hands the answers to the main loop
 * queue. The public calls fill a Job and pass it to Enqueue, which ties it to a request state and
 * wakes the worker. RunWorker takes jobs in order, loads libcurl for the first one still wanted,
 * and calls Perform, which sets up the single reused easy handle and turns the outcome into an
 * HttpResult. The job list is shared between threads under m_mutex; the stop flag is atomic
 * because the progress callback reads it without the lock.
 */
#include "platform/net/CurlHttpClient.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <limits>
#include <mutex>
#include <utility>

#include "platform/net/CurlLibrary.h"

namespace platform {
namespace {

// Shared by all clients: their workers set it, LibraryStarted reads it, and nothing sets it back.
std::atomic<bool> g_curlStarted{false};

// Seconds to whole milliseconds, at least 1 (0 would mean "no time-out" to libcurl); NaN and negatives
// count as the shortest wait rather than none.
long ToTimeoutMs(double seconds) {
    constexpr double kMaxMs = 24.0 * 3600.0 * 1000.0;
    const double ms = seconds * 1000.0;
    // Negated on purpose: a comparison with NaN is false, so NaN ends here together with small and
    // negative waits.
    if (!(ms >= 1.0)) return 1;
    // Capped at one day, 86,400,000 ms, before the cast, because converting a double that does not
    // fit in a long is undefined. Infinity ends here too.
    if (ms >= kMaxMs) return static_cast<long>(kMaxMs);
    // Rounds up so a wait is not cut short: 0.0015 s is 1.5 ms and becomes 2.
    return static_cast<long>(std::ceil(ms));
}

// What the libcurl callbacks of one transfer share with Perform, reached through their user
// pointer. The two pointers borrow the client's stop flag and the job's state.
struct Transfer {
    std::string body;
    HeaderLines headers;
    std::size_t maxBody = 0;
    bool tooLarge = false;
    const std::atomic<bool>* stopping = nullptr;
    const std::weak_ptr<RequestState>* state = nullptr;
};

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    // Tested before appending, so the body never exceeds the limit: with maxBody 10 and 8 bytes
    // held, 2 more fit but 3 are refused.
    if (transfer->body.size() + bytes > transfer->maxBody) {
        transfer->tooLarge = true;
        // Taking fewer bytes than offered makes libcurl fail the transfer; tooLarge tells Perform
        // the real reason.
        return 0;
    }
    transfer->body.append(data, bytes);
    return bytes;
}

// One reply header line; a new status line (an interim reply) starts the list afresh.
size_t ReadHeader(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t bytes = size * count;
    std::string_view line(data, bytes);
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    if (line.starts_with("HTTP/")) {
        transfer->headers.clear();
        return bytes;
    }
    const size_t colon = line.find(':');
    // Lines without a name, such as the blank one that ends the headers, are skipped but still
    // counted as taken, or libcurl would fail the transfer.
    if (colon == std::string_view::npos || colon == 0) return bytes;
    std::string_view value = line.substr(colon + 1);
    while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
    transfer->headers.emplace_back(std::string(line.substr(0, colon)), std::string(value));
    return bytes;
}

// Called by libcurl during the transfer: lets a closing client or a disposed request stop early.
int CheckAbort(void* user, curl_off_t downloadTotal, curl_off_t downloaded, curl_off_t, curl_off_t) {
    const auto* transfer = static_cast<const Transfer*>(user);
    if (downloaded > 0)
        RequestHandle::ReportProgress(*transfer->state, static_cast<std::uint64_t>(downloaded),
                                      downloadTotal > 0 ? static_cast<std::uint64_t>(downloadTotal) : 0);
    // A non-zero result makes libcurl abort. It also calls this while no data flows, so a stalled
    // request can be stopped too.
    return (transfer->stopping->load() || RequestHandle::Abandoned(*transfer->state)) ? 1 : 0;
}

// Joins escaped pairs: ("a", "b c") and ("d", "e") become "a=b%20c&d=e". A failed escape discards
// everything and returns an empty string.
std::string EncodeForm(const CurlFunctions& api, CURL* curl, const FormFields& fields) {
    std::string body;
    auto append = [&](const std::string& text) {
        // libcurl takes the length as an int, so a longer text is refused before the cast could
        // change its size.
        if (text.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return false;
        char* escaped = api.easyEscape(curl, text.data(), static_cast<int>(text.size()));
        if (!escaped) return false;
        body += escaped;
        // The escaped text was allocated by libcurl and has to go back through its own free
        // function.
        api.free(escaped);
        return true;
    };
    for (const auto& [name, value] : fields) {
        if (!body.empty()) body += '&';
        if (!append(name)) return {};
        body += '=';
        if (!append(value)) return {};
    }
    return body;
}

}  // namespace

CurlHttpClient::CurlHttpClient(MainLoopQueue& queue, CurlHttpOptions options)
    : m_queue(queue), m_options(options) {
    // Started in the body, when the mutex, job list and stop flag that RunWorker uses are already
    // built.
    m_worker = std::thread([this] { RunWorker(); });
}

CurlHttpClient::~CurlHttpClient() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock: otherwise the worker could test the wait condition, miss the change
        // and the notify, and sleep on while join waits forever.
        m_stopping.store(true);
        m_jobs.clear();
    }
    m_wake.notify_all();
    m_worker.join();
}

RequestHandle CurlHttpClient::Head(std::string url, double timeoutSeconds, HttpCallback done) {
    Job job;
    job.head = true;
    job.url = std::move(url);
    job.timeoutSeconds = timeoutSeconds;
    return Enqueue(std::move(job), std::move(done));
}

RequestHandle CurlHttpClient::Get(std::string url, double timeoutSeconds, HttpCallback done) {
    Job job;
    job.get = true;
    job.url = std::move(url);
    job.timeoutSeconds = timeoutSeconds;
    return Enqueue(std::move(job), std::move(done));
}

RequestHandle CurlHttpClient::PostForm(std::string url, FormFields fields, HttpCallback done) {
    // With head, get and request all left unset, Perform takes its form branch.
    Job job;
    job.url = std::move(url);
    job.fields = std::move(fields);
    job.timeoutSeconds = m_options.postTimeoutSeconds;
    return Enqueue(std::move(job), std::move(done));
}

RequestHandle CurlHttpClient::Send(HttpRequest request, HttpCallback done) {
    Job job;
    // Copied out before request is moved into the job; the other order would read a moved-from
    // URL.
    job.url = request.url;
    job.timeoutSeconds = request.timeoutSeconds;
    job.request = std::move(request);
    return Enqueue(std::move(job), std::move(done));
}

RequestHandle CurlHttpClient::Enqueue(Job job, HttpCallback done) {
    std::shared_ptr<RequestState> state = RequestHandle::NewState(std::move(done));
    // The job keeps only a weak reference, so waiting in the queue does not keep the request state
    // alive.
    job.state = state;
    {
        std::lock_guard lock(m_mutex);
        m_jobs.push_back(std::move(job));
    }
    m_wake.notify_one();
    return RequestHandle(std::move(state));
}

bool CurlHttpClient::LibraryStarted() {
    return g_curlStarted.load();
}

void CurlHttpClient::RunWorker() {
    // Loaded before the first transfer, so a client that never sends pays nothing for libcurl.
    const CurlLibrary* library = nullptr;
    CURL* curl = nullptr;
    for (;;) {
        Job job;
        {
            std::unique_lock lock(m_mutex);
            m_wake.wait(lock, [this] { return m_stopping.load() || !m_jobs.empty(); });
            // Stopping wins over jobs still queued.
            if (m_stopping.load()) break;
            job = std::move(m_jobs.front());
            m_jobs.pop_front();
        }
        if (RequestHandle::Abandoned(job.state)) continue;
        // Runs outside the lock, so callers can go on queueing during the load. It is tried once
        // per client: after a failure later jobs get an error without another attempt.
        if (!library) {
            library = &CurlLibrary::Load(m_options.libraryName);
            if (library->functions) {
                g_curlStarted.store(true);
                curl = library->functions->easyInit();
            }
        }
        HttpResult result;
        if (curl) {
            result = Perform(*library->functions, curl, job);
        } else {
            result.networkError = true;
            result.error = library->functions ? "libcurl could not start a transfer" : library->error;
        }
        // A transfer cut short by the destructor would look like a network error, so its result is
        // dropped.
        if (m_stopping.load()) break;
        RequestHandle::PostAnswer(m_queue, std::move(job.state), std::move(result));
    }
    if (curl) library->functions->easyCleanup(curl);
}

HttpResult CurlHttpClient::Perform(const CurlFunctions& api, void* handle, const Job& job) {
    CURL* curl = static_cast<CURL*>(handle);
    // Clears the previous job's options and keeps open connections for reuse.
    api.easyReset(curl);

    Transfer transfer;
    transfer.maxBody = m_options.maxBodyBytes;
    transfer.stopping = &m_stopping;
    transfer.state = &job.state;
    char errorText[CURL_ERROR_SIZE] = {};

    api.easySetopt(curl, CURLOPT_URL, job.url.c_str());
    // Keeps libcurl from using signals for time-outs, which does not work well in a process with
    // several threads.
    api.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
    api.easySetopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
#if LIBCURL_VERSION_NUM >= 0x075500
    api.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
#else
    api.easySetopt(curl, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
    // With this option left unset, libcurl takes a proxy from variables such as https_proxy.
    if (!m_options.useEnvironmentProxy) api.easySetopt(curl, CURLOPT_PROXY, "");
    // Covers the whole request, connecting included: with 5 s here and 10 s for the connection, an
    // unanswered connect ends after 5.
    api.easySetopt(curl, CURLOPT_TIMEOUT_MS, ToTimeoutMs(job.timeoutSeconds));
    api.easySetopt(curl, CURLOPT_CONNECTTIMEOUT_MS, ToTimeoutMs(m_options.connectTimeoutSeconds));
    api.easySetopt(curl, CURLOPT_ERRORBUFFER, errorText);
    api.easySetopt(curl, CURLOPT_WRITEFUNCTION, &WriteBody);
    api.easySetopt(curl, CURLOPT_WRITEDATA, &transfer);
    api.easySetopt(curl, CURLOPT_HEADERFUNCTION, &ReadHeader);
    api.easySetopt(curl, CURLOPT_HEADERDATA, &transfer);
    // libcurl calls CheckAbort only with this switched off; otherwise there would be neither
    // progress nor early stopping.
    api.easySetopt(curl, CURLOPT_NOPROGRESS, 0L);
    api.easySetopt(curl, CURLOPT_XFERINFOFUNCTION, &CheckAbort);
    api.easySetopt(curl, CURLOPT_XFERINFODATA, &transfer);

    // Declared outside the branches because libcurl does not copy POSTFIELDS: the text must live
    // until easyPerform returns.
    std::string form;
    // Without this libcurl asks longer forms for "100 Continue" and waits for a reply some servers never
    // send.
    curl_slist* headers = nullptr;
    if (job.request) {
        for (const auto& [name, value] : job.request->headers) {
            // A header can never smuggle in a line of its own.
            if (name.empty() || name.find_first_of("\r\n:") != std::string::npos ||
                value.find_first_of("\r\n") != std::string::npos) {
                // This return skips the release after the transfer, so the headers gathered so far
                // are freed here; a null list is fine.
                api.slistFreeAll(headers);
                HttpResult failed;
                failed.networkError = true;
                failed.error = "a header name or value holds a line break";
                return failed;
            }
            // "Name;" is how libcurl sends a header with an empty value.
            const std::string line = value.empty() ? name + ";" : name + ": " + value;
            headers = api.slistAppend(headers, line.c_str());
        }
        if (job.request->method == HttpRequest::Method::Post) {
            // An explicit size lets a body contain zero bytes; without it libcurl would stop at
            // the first one.
            api.easySetopt(curl, CURLOPT_POSTFIELDSIZE_LARGE,
                           static_cast<curl_off_t>(job.request->body.size()));
            api.easySetopt(curl, CURLOPT_POSTFIELDS, job.request->body.data());
            headers = api.slistAppend(headers, "Expect:");
        } else {
            api.easySetopt(curl, CURLOPT_HTTPGET, 1L);
        }
        api.easySetopt(curl, CURLOPT_HTTPHEADER, headers);
    } else if (job.head) {
        api.easySetopt(curl, CURLOPT_NOBODY, 1L);
    } else if (job.get) {
        api.easySetopt(curl, CURLOPT_HTTPGET, 1L);
    } else {
        form = EncodeForm(api, curl, job.fields);
        // A single field yields at least "=", so an empty form with fields present means that
        // escaping failed.
        if (form.empty() && !job.fields.empty()) {
            HttpResult failed;
            failed.networkError = true;
            failed.error = "form fields could not be encoded";
            return failed;
        }
        // Sets the POST method and the form content type.
        api.easySetopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(form.size()));
        api.easySetopt(curl, CURLOPT_POSTFIELDS, form.c_str());
        headers = api.slistAppend(headers, "Expect:");
        api.easySetopt(curl, CURLOPT_HTTPHEADER, headers);
    }

    const CURLcode code = api.easyPerform(curl);
    // Freed only now, since libcurl reads the header list during the transfer without copying it.
    api.slistFreeAll(headers);
    HttpResult result;
    long status = 0;
    api.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    result.headers = std::move(transfer.headers);
    if (code != CURLE_OK) {
        result.networkError = true;
        result.timedOut = code == CURLE_OPERATION_TIMEDOUT;
        // Can be a real status when the reply broke off midway; it is 0 when no reply arrived.
        result.statusCode = status;
        if (transfer.tooLarge) {
            result.error = "reply larger than " + std::to_string(transfer.maxBody) + " bytes";
        } else {
            // The buffer is empty when libcurl gave no detail; the general text for the code then
            // stands in.
            result.error = errorText[0] != '\0' ? errorText : api.easyStrerror(code);
        }
        return result;
    }
    result.statusCode = status;
    result.body = std::move(transfer.body);
    // The body is already stored, so an HTTP error still carries what the server sent with it.
    if (result.httpError()) result.error = "HTTP " + std::to_string(status);
    return result;
}

}  // namespace platform
