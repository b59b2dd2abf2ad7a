#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform::nettest {

// A tiny HTTP server for the client's tests: listens on 127.0.0.1 only, on a port the system picks,
// answers canned replies by path one connection at a time, and stops itself when destroyed.
class LocalHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string headers;  // extra header lines, each ending in "\r\n"
        std::string body;
        bool never = false;  // read the request, then keep the connection open without a word
    };

    struct Captured {
        std::string method;
        std::string target;
        std::string head;  // the request line and headers as received
        std::string body;
    };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // The reply for one path; other paths get 200 with an empty body.
    void SetReply(std::string target, Reply reply);
    [[nodiscard]] std::string Url(const std::string& target) const;
    [[nodiscard]] std::vector<Captured> requests() const;
    [[nodiscard]] std::size_t requestCount() const;

    // A port on 127.0.0.1 that nothing listens on: bound, read back, closed.
    static std::uint16_t RefusingPort();

private:
    void Serve();
    void Handle(int connection);
    Reply ReplyFor(const std::string& target) const;

    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    mutable std::mutex m_mutex;
    std::vector<std::pair<std::string, Reply>> m_replies;
    std::vector<Captured> m_requests;
    std::vector<int> m_held;
    std::thread m_thread;
};

}  // namespace platform::nettest
