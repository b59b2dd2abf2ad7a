/*
 * Runs a small HTTP server on the loopback address, with one thread that takes connections one
 * after another. Serve waits for a connection and Handle reads a request, records it, then sends
 * the scripted reply and closes, or keeps the connection open if the reply is marked never. The
 * mutex guards the replies and the captures, which the test's thread uses as well. The held
 * connections are touched by the serving thread until the destructor has joined it.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace platform::nettest {
namespace {

// Both loops look at m_stop between waits of this length, so the destructor is not kept waiting
// long.
constexpr int kPollMs = 10;
// Longest time spent reading one request; a client that stalls cannot block the thread beyond it.
constexpr auto kReadLimit = std::chrono::seconds(3);

// Returns a socket that is bound but not yet listening; the caller has to close it.
int BoundLoopbackSocket(std::uint16_t& port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) throw std::runtime_error("LocalHttpServer: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 has the system pick a free port, which getsockname reads back below. Test processes
    // running side by side therefore do not collide.
    address.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        throw std::runtime_error("LocalHttpServer: bind to 127.0.0.1 failed");
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

const char* Reason(int status) {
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

}  // namespace

LocalHttpServer::LocalHttpServer() {
    m_listener = BoundLoopbackSocket(m_port);
    if (::listen(m_listener, 8) != 0) {
        ::close(m_listener);
        throw std::runtime_error("LocalHttpServer: listen failed");
    }
    // Started last, once the socket is listening, since Serve uses it straight away. Clients that
    // connect before the first accept wait in the backlog.
    m_thread = std::thread([this] { Serve(); });
}

LocalHttpServer::~LocalHttpServer() {
    m_stop.store(true);
    // The thread uses the listener and adds to m_held without a lock, so it must have ended before
    // either is closed.
    m_thread.join();
    for (const int fd : m_held) ::close(fd);
    ::close(m_listener);
}

// Adds to the list without replacing. ReplyFor searches from the back, so the latest reply set for
// a target wins.
void LocalHttpServer::SetReply(std::string target, Reply reply) {
    std::lock_guard lock(m_mutex);
    m_replies.emplace_back(std::move(target), std::move(reply));
}

std::string LocalHttpServer::Url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + target;
}

std::vector<LocalHttpServer::Captured> LocalHttpServer::requests() const {
    std::lock_guard lock(m_mutex);
    // A copy made under the lock, so the caller can read it while the server goes on capturing.
    return m_requests;
}

std::size_t LocalHttpServer::requestCount() const {
    std::lock_guard lock(m_mutex);
    return m_requests.size();
}

// The port is bound without listening and closed at once, which leaves this server no listener on
// it.
std::uint16_t LocalHttpServer::RefusingPort() {
    std::uint16_t port = 0;
    ::close(BoundLoopbackSocket(port));
    return port;
}

LocalHttpServer::Reply LocalHttpServer::ReplyFor(const std::string& target) const {
    std::lock_guard lock(m_mutex);
    for (auto it = m_replies.rbegin(); it != m_replies.rend(); ++it) {
        if (it->first == target) return it->second;
    }
    return {};
}

void LocalHttpServer::Serve() {
    while (!m_stop.load()) {
        pollfd waiting{m_listener, POLLIN, 0};
        // A timeout and an error both lead back to the check of m_stop.
        if (::poll(&waiting, 1, kPollMs) <= 0) continue;
        const int connection = ::accept(m_listener, nullptr, nullptr);
        if (connection >= 0) Handle(connection);
    }
}

void LocalHttpServer::Handle(int connection) {
    std::string received;
    std::size_t headEnd = std::string::npos;
    std::size_t wanted = 0;
    const auto giveUp = std::chrono::steady_clock::now() + kReadLimit;
    while (!m_stop.load() && std::chrono::steady_clock::now() < giveUp) {
        // The request is complete once the head, the 4 bytes of the blank line and the announced
        // body are in. A head of 100 bytes with Content-Length 5 needs 109 bytes.
        if (headEnd != std::string::npos && received.size() >= headEnd + 4 + wanted) break;
        pollfd readable{connection, POLLIN, 0};
        if (::poll(&readable, 1, kPollMs) <= 0) continue;
        char buffer[4096];
        const ssize_t got = ::recv(connection, buffer, sizeof buffer, 0);
        if (got <= 0) break;
        received.append(buffer, static_cast<std::size_t>(got));
        if (headEnd == std::string::npos) {
            // The head can arrive in pieces, so the whole buffer is searched again after each one
            // until its end is found.
            headEnd = received.find("\r\n\r\n");
            if (headEnd != std::string::npos) {
                // A match past headEnd lies in the body and is ignored. The 16 below is the length
                // of the searched text, so the number is read from just behind it. Without the
                // header, wanted stays 0 and the request ends with its head.
                const std::size_t length = received.find("Content-Length: ");
                if (length != std::string::npos && length < headEnd) {
                    wanted =
                        static_cast<std::size_t>(std::strtoul(received.c_str() + length + 16, nullptr, 10));
                }
            }
        }
    }
    // Without a complete head there is no request to record, so the connection is dropped.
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
    const Reply reply = ReplyFor(request.target);
    {
        // Recorded before any byte of the reply goes out, so a client that has its answer will
        // find the request in requests().
        std::lock_guard lock(m_mutex);
        m_requests.push_back(request);
    }
    if (reply.never) {
        m_held.push_back(connection);
        return;
    }
    const bool head = request.method == "HEAD";
    std::string out = "HTTP/1.1 " + std::to_string(reply.status) + " " + Reason(reply.status) + "\r\n" +
                      reply.headers + "Connection: close\r\n";
    // HTTP allows neither a body nor a Content-Length with a 204. For HEAD a length of 0 is sent
    // and the body is left out.
    if (reply.status != 204)
        out += "Content-Length: " + std::to_string(head ? 0 : reply.body.size()) + "\r\n";
    out += "\r\n";
    if (!head) out += reply.body;
    std::size_t sent = 0;
    while (sent < out.size()) {
        // send may take part of the data, hence the loop. MSG_NOSIGNAL turns a closed connection
        // into an error return, where SIGPIPE would by default end the test process.
        const ssize_t put = ::send(connection, out.data() + sent, out.size() - sent, MSG_NOSIGNAL);
        if (put <= 0) break;
        sent += static_cast<std::size_t>(put);
    }
    ::close(connection);
}

}  // namespace platform::nettest
