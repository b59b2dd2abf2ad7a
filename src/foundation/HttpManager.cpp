/*
 * Sends HTTP requests one at a time from a queue and reports each outcome to the request's
 * callback. Post and Get build a queue entry, and Enqueue creates the manager when there is none
 * and calls doRequest, which starts the next entry if nothing is loading. Update polls the running
 * request and hands its result, or a timeout, to Finish, which stores a cookie, runs the callback
 * and calls doRequest again. Once the queue is empty the manager destroys its own scene object, so
 * callers should go through Instance and not keep the pointer.
 */
#include "foundation/HttpManager.h"

#include "foundation/Log.h"
#include "foundation/PrefsManager.h"
#include "platform/core/Application.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/net/Redact.h"

namespace Tollbrook {
namespace {

constexpr std::string_view kMultipartBoundary = "----KettlewoodFormBoundary7MA4YWxkTrZu0gW";

// Spelled-out ranges keep the answer independent of the locale, which isalnum would not. These are
// the characters RFC 3986 leaves unescaped.
bool Unreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

// Works byte by byte, so a multi-byte UTF-8 character becomes several escapes. A space turns into
// %20, not a plus: "a b&c" gives "a%20b%26c".
std::string UrlEncode(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        if (Unreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

std::string EncodeFields(const HttpManager::Params& param) {
    std::string out;
    for (const auto& [name, value] : param) {
        // Even a field with an empty name and value leaves "=" behind, so out is empty just before
        // the first field.
        if (!out.empty()) out += '&';
        out += UrlEncode(name);
        out += '=';
        out += UrlEncode(value);
    }
    return out;
}

// The form's data: url-encoded text fields, or a multipart form when byte fields are present (byte fields
// first, then the text fields).
std::string FormData(const HttpManager::HttpQueue& request) {
    if (request.paramBytes().empty()) return EncodeFields(request.param());
    std::string out;
    // Writes one part: boundary line, headers, a blank line, then the value unescaped. Byte fields
    // also get a file name made from the field name, so "photo" is sent as "photo.dat".
    const auto part = [&](std::string_view name, std::string_view value, bool binary) {
        out.append("--").append(kMultipartBoundary).append("\r\n");
        out.append("Content-Disposition: form-data; name=\"").append(name).append("\"");
        if (binary) out.append("; filename=\"").append(name).append(".dat\"");
        out.append("\r\n");
        out.append(binary ? "Content-Type: application/octet-stream\r\n\r\n"
                          : "Content-Type: text/plain; charset=utf-8\r\n\r\n");
        out.append(value).append("\r\n");
    };
    for (const auto& [name, data] : request.paramBytes())
        part(name, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()), true);
    for (const auto& [name, value] : request.param()) part(name, value, false);
    // The two extra hyphens after the boundary mark the end of the form; without them a receiver
    // would expect another part.
    out.append("--").append(kMultipartBoundary).append("--\r\n");
    return out;
}

// Cookies and the login token never reach the log, wherever they turn up.
std::string Redacted(std::string_view text) {
    return platform::RedactSecrets(text, {PrefsManager::GetCookieInfo(), PrefsManager::GetLoftmereAT()});
}

// The request for the log: address, headers and fields as plain text, with the cookie header, fields
// that name a secret, and the cookie and token wherever else they appear, masked.
std::string DescribeForLog(const HttpManager::HttpQueue& request, const platform::HeaderLines& headers) {
    std::string text = request.url();
    text += " headers:";
    for (const auto& [name, value] : headers) {
        text.append(" ").append(name).append(": ");
        // The comparison is exact and matches the spelling GetHeader uses, so the two have to
        // change together.
        text += name == "COOKIE" ? std::string("***") : value;
        text += ';';
    }
    text += " form:";
    for (const auto& [name, data] : request.paramBytes())
        text.append(" ").append(name).append("=<").append(std::to_string(data.size())).append(" bytes>;");
    for (const auto& [name, value] : request.param()) {
        text.append(" ").append(name).append("=");
        text += platform::IsSecretMemberName(name) ? std::string("***") : value;
        text += ';';
    }
    // Masking runs over the finished text, so it also covers the address and ordinary field
    // values.
    return Redacted(text);
}

}  // namespace

// createTime is taken when the entry is built; loadTime is set later by StartRequest, so time
// spent waiting in the queue does not count towards the timeout.
HttpManager::HttpQueue::HttpQueue(std::string url, HttpManager::Method method, Params param,
                                  ParamBytes paramBytes, std::optional<Bytes> bytes,
                                  CallBackByte callBackByte, CallBackString callBackString)
    : createTime(platform::DateTime::Now()),
      m_url(std::move(url)),
      m_method(method),
      m_callBackByte(std::move(callBackByte)),
      m_callBackString(std::move(callBackString)),
      m_param(std::move(param)),
      m_paramBytes(std::move(paramBytes)),
      m_bytes(std::move(bytes)) {}

HttpManager* HttpManager::Instance() {
    // Empty before first use and again after the manager has run out of work, so a later call
    // builds a fresh one.
    if (m_instance) return m_instance.get();
    platform::SceneObject* obj = platform::SceneObject::Create(TAG);
    HttpManager* manager = obj->AddComponent<HttpManager>();
    // Without this a scene change would destroy the object along with its queue and the running
    // request.
    platform::KeepAcrossScenes(obj);
    manager->m_isInit = true;
    m_instance = manager;
    return manager;
}

// The data becomes the raw body, and its optional is set even when the vector is empty, which
// StartRequest treats as a case of its own.
void HttpManager::Post(std::string url, Bytes data, CallBackByte callback) {
    Enqueue(std::make_shared<HttpQueue>(std::move(url), Method::Post, Params{}, ParamBytes{}, std::move(data),
                                        std::move(callback), nullptr));
}

void HttpManager::Post(std::string url, Params param, CallBackByte callback) {
    Enqueue(std::make_shared<HttpQueue>(std::move(url), Method::Post, std::move(param), ParamBytes{},
                                        std::nullopt, std::move(callback), nullptr));
}

void HttpManager::Get(std::string url, Params param, CallBackByte callback) {
    Enqueue(std::make_shared<HttpQueue>(std::move(url), Method::Get, std::move(param), ParamBytes{},
                                        std::nullopt, std::move(callback), nullptr));
}

// Starts the request at once when idle. While another is loading, doRequest returns early and the
// entry waits its turn; a null entry is ignored.
void HttpManager::Enqueue(std::shared_ptr<HttpQueue> request) {
    if (!request) return;
    HttpManager* manager = Instance();
    manager->m_downloadQueue.push_back(std::move(request));
    manager->doRequest();
}

platform::HeaderLines HttpManager::GetHeader() {
    platform::HeaderLines headers;
    if (PrefsManager::isValidCookieInfo()) headers.emplace_back("COOKIE", PrefsManager::GetCookieInfo());
    headers.emplace_back("Content-Type", "application/json");
    return headers;
}

HttpManager::HttpStatus HttpManager::StatusOf(const platform::HttpResult& result, bool abandoned) {
    // Tested first because an abandoned request comes with a blank result that says nothing about
    // the outcome.
    if (abandoned) return HttpStatus::Timeout;
    if (!result.networkError && result.error.empty() && !result.httpError()) return HttpStatus::Ok;
    if (result.networkError) return result.timedOut ? HttpStatus::Timeout : HttpStatus::Unknown;
    // Both arms give a temporary string whose life the reference extends. With no error text,
    // status 404 becomes "404" and maps to NotFound below.
    const std::string& text = result.error.empty() ? std::to_string(result.statusCode) : result.error;
    // A substring search, since the code may sit inside a longer message. The first match in this
    // order wins, and a code not listed, such as 502, ends as Unknown.
    if (text.find("404") != std::string::npos) return HttpStatus::NotFound;
    if (text.find("400") != std::string::npos) return HttpStatus::BadRequest;
    if (text.find("403") != std::string::npos) return HttpStatus::Forbidden;
    if (text.find("500") != std::string::npos) return HttpStatus::ServerException;
    return HttpStatus::Unknown;
}

void HttpManager::doRequest() {
    std::lock_guard lock(m_lock);
    // Keeps a single request in flight; Finish calls again once the current one is over.
    if (m_isLoading) return;
    if (m_downloadQueue.empty()) {
        // Cleared before the object is destroyed, so the next Instance call builds a new manager
        // and does not return this one.
        if (m_instance.get() == this) m_instance.reset();
        platform::Destroy(sceneObject());
        return;
    }
    m_currentQueue = std::move(m_downloadQueue.front());
    m_downloadQueue.pop_front();
    StartRequest();
}

void HttpManager::StartRequest() {
    HttpQueue& request = *m_currentQueue;
    // Update measures its own timeout from this moment.
    request.loadTime = NowMilliseconds();
    m_isLoading = true;

    platform::HttpRequest out;
    out.url = request.url();
    // HttpTimeout is in milliseconds. Dividing by 1000.0 keeps fractions, so 2500 would become 2.5
    // seconds and not 2.
    out.timeoutSeconds = HttpTimeout / 1000.0;
    // The data present picks the branch: none gives a fetch with headers, non-empty raw bytes are
    // sent as they are, and fields without raw bytes are encoded by FormData.
    const bool hasForm =
        !request.param().empty() || !request.paramBytes().empty() || request.bytes().has_value();
    if (!hasForm) {
        out.headers = GetHeader();
    } else if (request.bytes() && !request.bytes()->empty()) {
        out.method = platform::HttpRequest::Method::Post;
        out.headers = GetHeader();
        out.body.assign(request.bytes()->begin(), request.bytes()->end());
    } else if (!request.bytes()) {
        out.method = platform::HttpRequest::Method::Post;
        out.headers = GetHeader();
        out.body = FormData(request);
        Log::i(Log::Category::Http, DescribeForLog(request, out.headers));
    }
    // Present but empty raw bytes: a plain fetch of the address, no body and no headers.
    m_request = platform::Application::current().http().Send(std::move(out), nullptr);
}

void HttpManager::Update() {
    // Between requests m_currentQueue is null, and Finish empties it before running callbacks, so
    // there is nothing to poll then.
    if (!m_isLoading || !m_currentQueue) return;
    if (m_request.isDone()) {
        // The result is copied out before Dispose gives up the request it belongs to.
        const platform::HttpResult result = m_request.result();
        m_request.Dispose();
        Finish(result, false);
    } else if (NowMilliseconds() - m_currentQueue->loadTime > HttpTimeout) {
        m_request.Dispose();
        Finish(platform::HttpResult{}, true);
    }
}

void HttpManager::Finish(const platform::HttpResult& result, bool abandoned) {
    // Moved to a local so the entry and its callbacks stay alive until this method ends, whatever
    // the callbacks do.
    const std::shared_ptr<HttpQueue> request = std::move(m_currentQueue);
    const HttpStatus status = StatusOf(result, abandoned);
    if (status == HttpStatus::Ok) {
        // Stored before the callback runs, so a request made from there already carries the new
        // cookie. A failed reply leaves the stored cookie unchanged.
        if (std::optional<std::string> cookie = result.header("SET-COOKIE"))
            PrefsManager::SetCookieInfo(*cookie);
    } else {
        Log::e(Log::Category::Http,
               Redacted(request->url() + " failed: " + EnumToString(status) +
                        (result.error.empty() ? std::string() : " (" + result.error + ")")));
    }
    // The byte callback takes precedence when both are set. It receives the body on failure too,
    // while the string callback gets nullopt unless the status is Ok.
    if (request->callBackByte()) {
        const Bytes reply(result.body.begin(), result.body.end());
        request->callBackByte()(status, reply);
    } else if (request->callBackString()) {
        request->callBackString()(
            status, status == HttpStatus::Ok ? std::optional<std::string>(result.body) : std::nullopt);
    }
    // Cleared after the callbacks, so a request they enqueue waits in the queue; doRequest then
    // sends it and does not destroy the manager.
    m_isLoading = false;
    doRequest();
}

void HttpManager::OnDestroy() {
    m_request.Dispose();
    // By now m_instance may be empty or hold a newer manager, so it is reset just when it still
    // refers to this one.
    if (m_instance.get() == this) m_instance.reset();
}

std::int64_t HttpManager::NowMilliseconds() {
    return platform::DateTime::Now().Ticks() / platform::TimeSpan::kTicksPerMillisecond;
}

}  // namespace Tollbrook
