#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/EnumNames.h"
#include "platform/base/DateTime.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/net/HttpClient.h"
#include "platform/net/RequestHandle.h"

namespace Tollbrook {

// A serial HTTP request queue with a stored cookie and a 40-second time-out. Requests run one at a time,
// each polled once per frame; the queue's object exists only while requests wait or run and destroys
// itself when it finds the queue empty.
//
// A failure is classified by the text of its error status (404, 400, 403, 500, in that order), or as a
// time-out; anything else is Unknown, never Ok. Network errors carry no status to read, so their texts
// (which name hosts and ports) are not searched for codes.
class HttpManager : public platform::Behaviour {
public:
    enum class HttpStatus {
        Ok = 200,
        BadRequest = 400,
        Forbidden = 403,
        NotFound = 404,
        ServerException = 500,
        Unknown = 9999,
        Timeout = 10000,
    };

    enum class Method { Get = 0, Post = 1 };

    using Bytes = std::vector<std::uint8_t>;
    // Form fields in the order they were added.
    using Params = std::vector<std::pair<std::string, std::string>>;
    using ParamBytes = std::vector<std::pair<std::string, Bytes>>;
    using CallBackByte = std::function<void(HttpStatus, const Bytes&)>;
    // The reply text, or nothing on failure.
    using CallBackString = std::function<void(HttpStatus, const std::optional<std::string>&)>;

    // One request as queued.
    class HttpQueue {
    public:
        HttpQueue(std::string url, HttpManager::Method method, Params param, ParamBytes paramBytes,
                  std::optional<Bytes> bytes, CallBackByte callBackByte, CallBackString callBackString);

        const std::string& url() const { return m_url; }
        const Params& param() const { return m_param; }
        const ParamBytes& paramBytes() const { return m_paramBytes; }
        // A raw body; nothing when the request has none.
        const std::optional<Bytes>& bytes() const { return m_bytes; }
        const CallBackByte& callBackByte() const { return m_callBackByte; }
        const CallBackString& callBackString() const { return m_callBackString; }
        HttpManager::Method Method() const { return m_method; }

        // Milliseconds of local time when the request started.
        std::int64_t loadTime = 0;
        // When it was queued.
        platform::DateTime createTime;

    private:
        std::string m_url;
        HttpManager::Method m_method;
        CallBackByte m_callBackByte;
        CallBackString m_callBackString;
        Params m_param;
        ParamBytes m_paramBytes;
        std::optional<Bytes> m_bytes;
    };

    static constexpr int HttpTimeout = 40000;
    static constexpr std::string_view TAG = "HttpManager";

    // Empty; nothing reads it (the cookie lives in PrefsManager).
    static inline std::string cookieInfo;

    // The queue's object, made when none exists ("HttpManager", kept across scene loads).
    static HttpManager* Instance();
    // The instance if there is one, without making it.
    static HttpManager* InstanceOrNull() { return m_instance.get(); }

    // Queue a request and start the next one. The raw bytes are the body (empty bytes: a plain fetch
    // without headers); the fields are posted as a form; Get with fields posts them too, as the queue never
    // looks at the method, and Get without fields is a fetch with the headers.
    static void Post(std::string url, Bytes data, CallBackByte callback);
    static void Post(std::string url, Params param, CallBackByte callback);
    static void Get(std::string url, Params param, CallBackByte callback);
    // Queue any request; what the three above do with their arguments.
    static void Enqueue(std::shared_ptr<HttpQueue> request);

    // "COOKIE" with the stored cookie when one is stored, then "Content-Type" = "application/json".
    static platform::HeaderLines GetHeader();

    // The status of a finished request; `abandoned` when the queue gave up waiting.
    static HttpStatus StatusOf(const platform::HttpResult& result, bool abandoned);

    bool isLoading() const { return m_isLoading; }
    void isLoading(bool loading) { m_isLoading = loading; }
    std::size_t queuedCount() const { return m_downloadQueue.size(); }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void doRequest();
    void StartRequest();
    void Finish(const platform::HttpResult& result, bool abandoned);
    static std::int64_t NowMilliseconds();

    static inline platform::Ref<HttpManager> m_instance;

    bool m_isInit = false;
    std::deque<std::shared_ptr<HttpQueue>> m_downloadQueue;
    std::shared_ptr<HttpQueue> m_currentQueue;
    bool m_isLoading = false;
    platform::RequestHandle m_request;
    // Everything runs on the main loop; kept because the queue's contract takes it.
    std::recursive_mutex m_lock;
};

template <>
struct EnumNames<HttpManager::HttpStatus> {
    static constexpr std::pair<HttpManager::HttpStatus, std::string_view> members[] = {
        {HttpManager::HttpStatus::Ok, "Ok"},
        {HttpManager::HttpStatus::BadRequest, "BadRequest"},
        {HttpManager::HttpStatus::Forbidden, "Forbidden"},
        {HttpManager::HttpStatus::NotFound, "NotFound"},
        {HttpManager::HttpStatus::ServerException, "ServerException"},
        {HttpManager::HttpStatus::Unknown, "Unknown"},
        {HttpManager::HttpStatus::Timeout, "Timeout"},
    };
};

template <>
struct EnumNames<HttpManager::Method> {
    static constexpr std::pair<HttpManager::Method, std::string_view> members[] = {
        {HttpManager::Method::Get, "Get"},
        {HttpManager::Method::Post, "Post"},
    };
};

}  // namespace Tollbrook
