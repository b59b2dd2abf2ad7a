/*
 * Drives CurlHttpClient against a loopback LocalHttpServer and checks what a request leaves in its
 * handle, its callback and the server's capture list. Results come back through the MainLoopQueue,
 * so a test starts a request, then lets DrainUntil drain the queue until the awaited condition
 * holds. The client works through its requests in turn, and several tests use a path that the
 * server holds without answering to keep the worker busy while they look at what is waiting behind
 * it. The last test needs a process of its own, because loading libcurl happens once per process.
 */
#include "platform/net/CurlHttpClient.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "platform/testing/LocalHttpServer.h"

namespace platform {
namespace {

using nettest::DrainUntil;
using nettest::LocalHttpServer;
using Clock = std::chrono::steady_clock;

// With the environment proxy off, a proxy variable on the machine cannot divert the loopback
// requests. The 3 second limit is for PostForm, which takes no timeout argument.
CurlHttpOptions LocalOnly() {
    CurlHttpOptions options;
    options.useEnvironmentProxy = false;
    options.postTimeoutSeconds = 3.0;
    return options;
}

// Members are destroyed in reverse order, so the client goes before the queue it was given and the
// server it talks to. It sits in an optional so that a test can end it early with reset() while
// the other two live on.
struct CurlHttpClientTest : ::testing::Test {
    LocalHttpServer server;
    MainLoopQueue queue;
    std::optional<CurlHttpClient> client{std::in_place, queue, LocalOnly()};
};

TEST_F(CurlHttpClientTest, HeadReportsTheStatusOfTheReply) {
    struct Case {
        const char* path;
        int status;
    };
    const Case cases[] = {{"/ok", 200}, {"/empty", 204}, {"/missing", 404}, {"/broken", 500}};
    // The last field of a reply is `never`: false has the server answer and close, true has it
    // hold the connection without sending a byte.
    for (const Case& c : cases) server.SetReply(c.path, {c.status, "", "", false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        int calls = 0;
        RequestHandle handle = client->Head(server.Url(c.path), 2.0, [&](const HttpResult&) { ++calls; });
        // The callback must not run inside Head(); it is due when DrainUntil drains the queue.
        EXPECT_EQ(calls, 0);
        ASSERT_TRUE(DrainUntil(queue, [&] { return handle.isDone(); }));
        EXPECT_EQ(calls, 1);
        const HttpResult& result = handle.result();
        EXPECT_FALSE(result.networkError) << result.error;
        EXPECT_EQ(result.statusCode, c.status);
        // An error status is still a reply: at 404 networkError stays false while httpError() is
        // true and error holds a text. At 204 both flags are false and error is empty.
        EXPECT_EQ(result.httpError(), c.status >= 400);
        EXPECT_EQ(result.error.empty(), c.status < 400);
    }
    const std::vector<LocalHttpServer::Captured> seen = server.requests();
    // One capture per case also shows that no request was repeated.
    ASSERT_EQ(seen.size(), std::size(cases));
    for (const auto& request : seen) EXPECT_EQ(request.method, "HEAD");
}

TEST_F(CurlHttpClientTest, HeadWithoutAReplyTimesOutAfterTheGivenTime) {
    server.SetReply("/silent", {200, "", "", true});
    const auto start = Clock::now();
    RequestHandle handle = client->Head(server.Url("/silent"), 0.3, {});
    ASSERT_TRUE(DrainUntil(queue, [&] { return handle.isDone(); }));
    const double waited = std::chrono::duration<double>(Clock::now() - start).count();
    EXPECT_TRUE(handle.result().networkError);
    // The 200 in the script is not sent for a held reply, so no status arrives and the code stays
    // 0.
    EXPECT_EQ(handle.result().statusCode, 0);
    EXPECT_FALSE(handle.result().error.empty());
    // The bound sits 10 ms under the 0.3 s asked for, which leaves room for timer rounding. There
    // is no upper bound, so a slow machine does not fail this check.
    EXPECT_GE(waited, 0.29);
    EXPECT_EQ(server.requestCount(), 1u);
}

TEST_F(CurlHttpClientTest, RefusedConnectionIsANetworkError) {
    const std::string url = "http://127.0.0.1:" + std::to_string(LocalHttpServer::RefusingPort()) + "/";
    RequestHandle head = client->Head(url, 2.0, {});
    RequestHandle post = client->PostForm(url, {{"a", "b"}}, {});
    ASSERT_TRUE(DrainUntil(queue, [&] { return head.isDone() && post.isDone(); }));
    for (const RequestHandle* handle : {&head, &post}) {
        EXPECT_TRUE(handle->result().networkError);
        EXPECT_EQ(handle->result().statusCode, 0);
        EXPECT_FALSE(handle->result().error.empty());
    }
}

TEST_F(CurlHttpClientTest, OnlyHttpIsSpoken) {
    // On many Linux systems this file exists and is readable, so a client that let libcurl use its
    // file protocol would come back with a body. That is why the body is checked as well as the
    // error.
    RequestHandle handle = client->PostForm("file:///etc/hostname", {}, {});
    ASSERT_TRUE(DrainUntil(queue, [&] { return handle.isDone(); }));
    EXPECT_TRUE(handle.result().networkError);
    EXPECT_TRUE(handle.result().body.empty());
}

TEST_F(CurlHttpClientTest, PostFormSendsTheFieldsUrlEncodedInOrder) {
    server.SetReply("/form", {200, "", "thanks", false});
    struct Case {
        FormFields fields;
        const char* body;
    };
    // Names are escaped as well as values: "k&=" becomes k%26%3D. A space becomes %20 and a
    // literal plus %2B, so the two cannot be confused, and the two UTF-8 bytes C3 A9 get an escape
    // each. The z, a, m case would fail if the fields were sorted.
    const Case cases[] = {
        {{{"text", "a b"}, {"date", "2024-05-01 10:00:00"}}, "text=a%20b&date=2024-05-01%2010%3A00%3A00"},
        {{{"z", "1"}, {"a", "2"}, {"m", "3"}}, "z=1&a=2&m=3"},
        {{{"q", "x&y=z"}, {"k&=", "v"}}, "q=x%26y%3Dz&k%26%3D=v"},
        {{{"name", "caf\xC3\xA9"}, {"plus", "1+1"}}, "name=caf%C3%A9&plus=1%2B1"},
        {{{"empty", ""}}, "empty="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        // The server keeps its captures from case to case, so the expected count is relative to
        // this one.
        const std::size_t before = server.requestCount();
        RequestHandle handle = client->PostForm(server.Url("/form"), c.fields, {});
        ASSERT_TRUE(DrainUntil(queue, [&] { return handle.isDone(); }));
        EXPECT_FALSE(handle.result().networkError) << handle.result().error;
        EXPECT_EQ(handle.result().statusCode, 200);
        EXPECT_EQ(handle.result().body, "thanks");
        const std::vector<LocalHttpServer::Captured> seen = server.requests();
        ASSERT_EQ(seen.size(), before + 1);
        EXPECT_EQ(seen.back().method, "POST");
        EXPECT_EQ(seen.back().body, c.body);
        EXPECT_NE(seen.back().head.find("Content-Type: application/x-www-form-urlencoded"),
                  std::string::npos);
    }
}

TEST_F(CurlHttpClientTest, LongFormIsSentWithoutWaitingForAContinue) {
    // libcurl asks for a continue above 1 MiB.
    const std::string note(1200000, 'x');
    // No reply is set for /form in this test, so the server falls back to a default Reply,
    // expected to carry status 200.
    RequestHandle handle = client->PostForm(server.Url("/form"), {{"note", note}}, {});
    ASSERT_TRUE(DrainUntil(queue, [&] { return handle.isDone(); }));
    EXPECT_EQ(handle.result().statusCode, 200);
    const std::vector<LocalHttpServer::Captured> seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    // Compared whole but not printed: a failure would dump a megabyte.
    EXPECT_TRUE(seen[0].body == "note=" + note) << "body of " << seen[0].body.size() << " bytes";
    // A client that sends an Expect header holds its body back until the server tells it to go on.
    // LocalHttpServer sends no such interim reply, so the header would cost a wait.
    EXPECT_EQ(seen[0].head.find("Expect:"), std::string::npos);
}

TEST_F(CurlHttpClientTest, RedirectIsReportedNotFollowed) {
    // The header text carries its own line end because the server pastes it into the reply as it
    // stands.
    server.SetReply("/moved", {302, "Location: /target\r\n", "", false});
    RequestHandle handle = client->Head(server.Url("/moved"), 2.0, {});
    ASSERT_TRUE(DrainUntil(queue, [&] { return handle.isDone(); }));
    EXPECT_EQ(handle.result().statusCode, 302);
    const std::vector<LocalHttpServer::Captured> seen = server.requests();
    // The server answers and captures unscripted targets too, so a followed redirect would show up
    // here as a second request for /target.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].target, "/moved");
}

TEST_F(CurlHttpClientTest, AbandonedRequestNeverCallsBack) {
    server.SetReply("/slow", {200, "", "", true});
    struct Case {
        const char* name;
        // Lambdas without captures convert to plain function pointers, so one table can hold both
        // ways of giving up a request. The optional lets the second way end the handle's lifetime
        // on the spot.
        void (*abandon)(std::optional<RequestHandle>&);
    };
    const Case cases[] = {
        {"disposed", [](std::optional<RequestHandle>& h) { h->Dispose(); }},
        {"destroyed", [](std::optional<RequestHandle>& h) { h.reset(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int abandonedCalls = 0;
        const std::size_t before = server.requestCount();
        // The 0.3 s limit bounds how long the unanswered request can occupy the worker and delay
        // the one sent after it.
        std::optional<RequestHandle> abandoned(
            client->Head(server.Url("/slow"), 0.3, [&](const HttpResult&) { ++abandonedCalls; }));
        // Abandoned while in flight: the server has it and is not answering.
        ASSERT_TRUE(DrainUntil(queue, [&] { return server.requestCount() > before; }));
        c.abandon(abandoned);
        // One worker runs requests in turn, so once this one is answered the abandoned one is over.
        RequestHandle after = client->Head(server.Url("/ok"), 2.0, {});
        ASSERT_TRUE(DrainUntil(queue, [&] { return after.isDone(); }));
        // A late callback could still be sitting in the queue, so it is drained a few more times
        // before the count is read.
        for (int frame = 0; frame < 5; ++frame) queue.Drain();
        EXPECT_EQ(abandonedCalls, 0);
    }
}

TEST_F(CurlHttpClientTest, GetDeliversTheWholeBodyAndEndsAtFullProgress) {
    // Binary bytes, zeros included, and long enough to arrive in several pieces.
    std::string bytes;
    // Since 7 and 256 share no factor, the pattern runs through all 256 byte values before it
    // repeats: 0, 7, 14 and so on to 252, then 3.
    for (int i = 0; i < 300000; ++i) bytes += static_cast<char>((i * 7) % 256);
    server.SetReply("/file.bin", {200, "", bytes, false});
    server.SetReply("/gone", {404, "", "no such file", false});
    server.SetReply("/held", {200, "", "", true});
    // The worker runs requests in turn: while the held one is in flight the file cannot have begun.
    RequestHandle held = client->Head(server.Url("/held"), 0.3, {});
    RequestHandle file = client->Get(server.Url("/file.bin"), 3.0, {});
    RequestHandle gone = client->Get(server.Url("/gone"), 3.0, {});
    // One capture means that the worker is on /held, so the two zeros below are read before the
    // file has begun.
    ASSERT_TRUE(DrainUntil(queue, [&] { return server.requestCount() == 1; }));
    EXPECT_EQ(file.progress(), 0.0);
    EXPECT_EQ(file.receivedBytes(), 0u);
    ASSERT_TRUE(DrainUntil(queue, [&] { return file.isDone() && gone.isDone(); }));
    EXPECT_FALSE(file.result().networkError) << file.result().error;
    EXPECT_EQ(file.result().statusCode, 200);
    EXPECT_TRUE(file.result().body == bytes) << "body of " << file.result().body.size() << " bytes";
    EXPECT_EQ(file.progress(), 1.0);
    EXPECT_EQ(file.receivedBytes(), bytes.size());
    // An error status does not discard the body: the text sent with the 404 is delivered.
    EXPECT_TRUE(gone.result().httpError());
    EXPECT_EQ(gone.result().body, "no such file");
    const std::vector<LocalHttpServer::Captured> seen = server.requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].method, "HEAD");
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_EQ(seen[i].method, "GET");
}

TEST_F(CurlHttpClientTest, GetWithoutAReplyTimesOut) {
    server.SetReply("/silent", {200, "", "", true});
    RequestHandle handle = client->Get(server.Url("/silent"), 0.3, {});
    ASSERT_TRUE(DrainUntil(queue, [&] { return handle.isDone(); }));
    EXPECT_TRUE(handle.result().networkError);
    // The request is done, yet progress stays at 0, so a caller cannot take full progress as the
    // sign of completion.
    EXPECT_EQ(handle.progress(), 0.0);
}

TEST_F(CurlHttpClientTest, DestroyingTheClientWithRequestsInFlightIsClean) {
    server.SetReply("/silent", {200, "", "", true});
    int calls = 0;
    auto count = [&](const HttpResult&) { ++calls; };
    // With a 30 second limit, a destructor that waited for this request to run out would stall the
    // test for half a minute.
    RequestHandle running = client->Head(server.Url("/silent"), 30.0, count);
    RequestHandle queued = client->PostForm(server.Url("/form"), {{"a", "b"}}, count);
    ASSERT_TRUE(DrainUntil(queue, [&] { return server.requestCount() == 1; }));
    client.reset();
    // Neither callback may run after the reset, even if something was left in the queue.
    for (int frame = 0; frame < 5; ++frame) queue.Drain();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(running.isDone());
    EXPECT_FALSE(queued.isDone());
    // Still one capture: the waiting form was dropped without being sent.
    EXPECT_EQ(server.requestCount(), 1u);
    // The handles outlive their client.
    running.Dispose();
}

// Whether the dynamic linker has mapped libcurl into this process.
bool CurlMapped() {
    // Linux lists the process's mappings here, one per line with the path of the mapped file. If
    // the list cannot be opened the loop ends at once and the answer is false.
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line))
        if (line.find("/libcurl") != std::string::npos) return true;
    return false;
}

// In a fresh process of its own, since any earlier test here has started the library already.
TEST(CurlHttpClientStartTest, TheLibraryIsLoadedAndStartedWithTheFirstRequestNotWithTheClient) {
    // The threadsafe style runs the test binary again for the child instead of going on from a
    // plain fork, so the child does not inherit a libcurl that is already loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Each exit code names the step that failed: 2 and 6 mean started or mapped before a request,
    // 3 no result, 4 a wrong status, 7 and 5 not mapped or not started afterwards. The 50 ms sleep
    // gives the client's worker time to load the library too early, if it were to. _Exit skips
    // destructors, so no thread is joined on the way out.
    EXPECT_EXIT(
        {
            LocalHttpServer server;
            MainLoopQueue queue;
            CurlHttpClient client(queue, LocalOnly());
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
            if (CurlHttpClient::LibraryStarted()) std::_Exit(2);
            if (CurlMapped()) std::_Exit(6);
            RequestHandle handle = client.Head(server.Url("/ok"), 2.0, {});
            if (!DrainUntil(queue, [&] { return handle.isDone(); })) std::_Exit(3);
            if (handle.result().statusCode != 200) std::_Exit(4);
            if (!CurlMapped()) std::_Exit(7);
            std::_Exit(CurlHttpClient::LibraryStarted() ? 0 : 5);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace platform
