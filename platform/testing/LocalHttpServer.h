/*
 * Runs a small HTTP server on its own thread inside a test program, so a real client can be
 * pointed at scripted replies and its requests inspected afterwards. The constructor binds a
 * loopback port and starts the thread, which accepts a connection, reads one request, looks up the
 * reply, records the request and answers, then waits again. The test thread may set replies and
 * read captured requests meanwhile, so those lists share one mutex. A reply must be set before the
 * client's request has been read, because the lookup happens then. A client that reports through a
 * main-loop queue is pumped until a condition holds.
 */
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "platform/net/MainLoopQueue.h"

// Header-only so any test program can use it without linking the testing library.
namespace platform::nettest {

namespace detail {

// Longest single wait in poll, in milliseconds. The stop flag is looked at again after each wait,
// so this bounds how late an idle server thread notices the destructor.
inline constexpr int kPollMs = 10;
// Covers the reading of a whole request, not each read, so a client that sends half a request
// cannot hold the single server thread indefinitely.
inline constexpr auto kReadLimit = std::chrono::seconds(3);

// Returns an open socket, not yet listening, that the caller must close, and stores its port in
// `port`. Throws when the socket cannot be made or bound.
inline int BoundLoopbackSocket(std::uint16_t& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("LocalHttpServer: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free port, so tests running side by side do not collide.
    address.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        throw std::runtime_error("LocalHttpServer: bind to 127.0.0.1 failed");
    }
    // The chosen port is known only after bind, so the address is read back; it comes in network
    // byte order, hence ntohs.
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

inline const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 204:
            return "No Content";
        case 302:
            return "Found";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

// Folds ASCII letters only and ignores the locale, which is enough for header names.
inline char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

inline bool SameNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// The digit's value, 0 to 15, or -1 for any other character, which FormDecode uses to spot a
// broken escape.
inline int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "+" is a space and "%XX" a byte; a broken escape stays as it stands.
inline std::string FormDecode(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            // A literal plus sign has to arrive as "%2B": "a%2Bb+c" decodes to "a+b c".
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
                   HexDigit(text[i + 2]) >= 0) {
            // For "%2B" this is 2 * 16 + 11 = 43, the code of "+". The two digits are then
            // skipped, and the loop's own increment passes the percent sign.
            out += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace detail

// A tiny HTTP server for tests of anything that speaks HTTP: listens on 127.0.0.1 only, on a port the system
// picks, answers canned replies by path one connection at a time, and stops itself when destroyed.
class LocalHttpServer {
public:
    struct Reply {
        int status = 200;
        std::string headers;  // extra header lines, each ending in "\r\n"
        std::string body;
        // The other fields are then unused; the client sees silence until the server is destroyed,
        // which is how a test provokes a timeout.
        bool never = false;  // read the request, then keep the connection open without a word
    };

    struct Captured {
        std::string method;
        std::string target;
        std::string head;  // the request line and headers as received
        std::string body;

        // The value of the request's header of that name (any case), or nullopt.
        [[nodiscard]] std::optional<std::string> Header(std::string_view name) const;
        // The body read as an url-encoded form: names and values decoded, in the order sent.
        [[nodiscard]] std::vector<std::pair<std::string, std::string>> FormFields() const;
    };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    // The reply for one path; other paths get 200 with an empty body.
    void SetReply(std::string target, Reply reply);
    // The reply for one path whatever query follows it ("/file" answers "/file?rnd=0.5"); an exact
    // SetReply comes first.
    void SetReplyForPath(std::string path, Reply reply);
    [[nodiscard]] std::string Url(const std::string& target) const;
    [[nodiscard]] std::vector<Captured> requests() const;
    [[nodiscard]] std::size_t requestCount() const;

    // A port on 127.0.0.1 that nothing listens on: bound, read back, closed.
    static std::uint16_t RefusingPort();

private:
    void Serve();
    void Handle(int connection);
    Reply ReplyFor(const std::string& target) const;

    // Opened by the constructor and closed by the destructor after the thread has ended.
    int m_listener = -1;
    std::uint16_t m_port = 0;
    std::atomic<bool> m_stop{false};
    // Guards the two reply lists and m_requests, which the test thread and the server thread both
    // use. It is not recursive, so no method may call another locking one while holding it.
    mutable std::mutex m_mutex;
    std::vector<std::pair<std::string, Reply>> m_replies;
    std::vector<std::pair<std::string, Reply>> m_pathReplies;
    std::vector<Captured> m_requests;
    // Connections left open for `never` replies. Only the server thread adds to it, and the
    // destructor reads it after the join, so it needs no lock.
    std::vector<int> m_held;
    std::thread m_thread;
};

// Walks the header lines and returns the first match, with leading spaces removed from the value.
inline std::optional<std::string> LocalHttpServer::Captured::Header(std::string_view name) const {
    // The first line break ends the request line, so the search begins at the headers; a head
    // without any headers gives nullopt at once.
    std::size_t start = head.find("\r\n");
    while (start != std::string::npos) {
        start += 2;
        // The stored head has no trailing line break, so for the last line find returns npos and
        // min turns that into the end of the text.
        const std::size_t end = std::min(head.find("\r\n", start), head.size());
        const std::string_view line(head.data() + start, end - start);
        const std::size_t colon = line.find(':');
        if (colon != std::string_view::npos && detail::SameNoCase(line.substr(0, colon), name)) {
            std::string_view value = line.substr(colon + 1);
            while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
            return std::string(value);
        }
        if (end >= head.size()) break;
        // `start` points at the line break again, as at the top of the loop, where 2 is added to
        // step over it. In "GET / HTTP/1.1\r\nHost: a" the break is at 14 and the first header
        // starts at 16.
        start = end;
    }
    return std::nullopt;
}

// Splits before decoding, so an escaped "&" or "=" stays inside its value. "a=1&b" gives ("a",
// "1") and ("b", ""), and repeated names are all kept.
inline std::vector<std::pair<std::string, std::string>> LocalHttpServer::Captured::FormFields() const {
    std::vector<std::pair<std::string, std::string>> fields;
    std::size_t start = 0;
    while (start < body.size()) {
        const std::size_t end = std::min(body.find('&', start), body.size());
        const std::string_view pair(body.data() + start, end - start);
        // Only the first "=" separates: "a=b=c" is the name "a" with the value "b=c".
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            fields.emplace_back(detail::FormDecode(pair), std::string());
        else
            fields.emplace_back(detail::FormDecode(pair.substr(0, equals)),
                                detail::FormDecode(pair.substr(equals + 1)));
        start = end + 1;
    }
    return fields;
}

// The socket listens before the constructor returns, so a client may connect straight away, even
// if the thread has not yet reached its first accept.
inline LocalHttpServer::LocalHttpServer() {
    m_listener = detail::BoundLoopbackSocket(m_port);
    // A constructor that throws gets no destructor call, so the socket must be closed here by
    // hand.
    if (::listen(m_listener, 8) != 0) {
        ::close(m_listener);
        throw std::runtime_error("LocalHttpServer: listen failed");
    }
    // Started last, since Serve uses the listener and the other members at once.
    m_thread = std::thread([this] { Serve(); });
}

// The order matters: the thread polls the listener and may add to m_held, so both are closed only
// after the join.
inline LocalHttpServer::~LocalHttpServer() {
    m_stop.store(true);
    m_thread.join();
    for (const int fd : m_held) ::close(fd);
    ::close(m_listener);
}

inline void LocalHttpServer::SetReply(std::string target, Reply reply) {
    std::lock_guard lock(m_mutex);
    // Appends without removing an earlier reply for the same target; ReplyFor searches from the
    // back, so the newest one wins and a test can change a reply midway.
    m_replies.emplace_back(std::move(target), std::move(reply));
}

inline void LocalHttpServer::SetReplyForPath(std::string path, Reply reply) {
    std::lock_guard lock(m_mutex);
    m_pathReplies.emplace_back(std::move(path), std::move(reply));
}

// `target` is appended as it stands, so it should begin with "/".
inline std::string LocalHttpServer::Url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + target;
}

// Returns a copy made under the lock, so the caller can go through it while the server thread adds
// more.
inline std::vector<LocalHttpServer::Captured> LocalHttpServer::requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

inline std::size_t LocalHttpServer::requestCount() const {
    std::lock_guard lock(m_mutex);
    return m_requests.size();
}

inline std::uint16_t LocalHttpServer::RefusingPort() {
    std::uint16_t port = 0;
    ::close(detail::BoundLoopbackSocket(port));
    return port;
}

inline LocalHttpServer::Reply LocalHttpServer::ReplyFor(const std::string& target) const {
    std::lock_guard lock(m_mutex);
    for (auto it = m_replies.rbegin(); it != m_replies.rend(); ++it) {
        if (it->first == target) return it->second;
    }
    // Without a "?" find gives npos and substr keeps the whole target, so a path reply also
    // answers a request with no query.
    const std::string path = target.substr(0, target.find('?'));
    for (auto it = m_pathReplies.rbegin(); it != m_pathReplies.rend(); ++it) {
        if (it->first == path) return it->second;
    }
    return {};
}

inline void LocalHttpServer::Serve() {
    while (!m_stop.load()) {
        pollfd waiting{m_listener, POLLIN, 0};
        // A timeout or a failed poll goes back to the loop condition, so the stop flag is seen
        // even when no client connects.
        if (::poll(&waiting, 1, detail::kPollMs) <= 0) continue;
        const int connection = ::accept(m_listener, nullptr, nullptr);
        if (connection >= 0) Handle(connection);
    }
}

// Takes ownership of `connection`: it is closed here on every way out except `never`, which hands
// it to m_held. It runs on the server thread, so other clients wait until it returns.
inline void LocalHttpServer::Handle(int connection) {
    std::string received;
    std::size_t headEnd = std::string::npos;
    // Body bytes still expected after the head; stays 0 when no length is found, so the request
    // then ends with its head.
    std::size_t wanted = 0;
    const auto giveUp = std::chrono::steady_clock::now() + detail::kReadLimit;
    while (!m_stop.load() && std::chrono::steady_clock::now() < giveUp) {
        // The 4 is the blank-line marker "\r\n\r\n". With the head ending at 60 and a length of 5,
        // reading stops once 69 bytes are in.
        if (headEnd != std::string::npos && received.size() >= headEnd + 4 + wanted) break;
        // Waiting in poll first keeps recv from blocking past the stop flag or the time limit.
        pollfd readable{connection, POLLIN, 0};
        if (::poll(&readable, 1, detail::kPollMs) <= 0) continue;
        char buffer[4096];
        const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        received.append(buffer, static_cast<std::size_t>(got));
        if (headEnd == std::string::npos) {
            headEnd = received.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                const std::size_t length = received.find("Content-Length: ");
                // A match beyond the head would be body text, so it does not count.
                if (length != std::string::npos && length < headEnd) {
                    wanted =
                        static_cast<std::size_t>(std::strtoul(received.c_str() + length + 16, nullptr, 10));
                }
            }
        }
    }
    // The client left, time ran out or the server is stopping before a full head came; nothing is
    // recorded or answered.
    if (headEnd == std::string::npos) {
        ::close(connection);
        return;
    }
    Captured request;
    request.head = received.substr(0, headEnd);
    request.body = received.substr(headEnd + 4);
    const std::size_t firstSpace = request.head.find(' ');
    const std::size_t secondSpace = request.head.find(' ', firstSpace + 1);
    request.method = request.head.substr(0, firstSpace);
    request.target = request.head.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    // Must stay outside the block below, because ReplyFor takes the same mutex itself.
    const Reply reply = ReplyFor(request.target);
    {
        std::lock_guard lock(m_mutex);
        // Recorded before a byte of the reply goes out, so a test that has seen the reply also
        // finds the request in requests().
        m_requests.push_back(request);
    }
    if (reply.never) {
        m_held.push_back(connection);
        return;
    }
    const bool head = request.method == "HEAD";
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + detail::Reason(reply.status) +
                      "\r\n" + reply.headers + "Connection: close\r\n";
    // HTTP allows no Content-Length on a 204 reply.
    if (reply.status != 204)
        out += "Content-Length: " + std::to_string(head ? 0 : reply.body.size()) + "\r\n";
    out += "\r\n";
    if (!head) out += reply.body;
    std::size_t sent = 0;
    while (sent < out.size()) {
        // One send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client
        // that hung up into an error return instead of a SIGPIPE that would end the test program.
        const ssize_t put = ::send(connection, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (put <= 0) break;
        sent += static_cast<std::size_t>(put);
    }
    ::close(connection);
}

// Drains the main-loop queue frame by frame until `finished` holds, with a bound so a broken client fails
// the test instead of hanging it; whether it held.
inline bool DrainUntil(MainLoopQueue& queue, const std::function<bool()>& finished, int maxFrames = 800) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        // Drained before the check, so work already queued counts on the first frame. The default
        // 800 frames with 5 ms pauses wait at least 4 seconds before giving up.
        queue.Drain();
        if (finished()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

}  // namespace platform::nettest
