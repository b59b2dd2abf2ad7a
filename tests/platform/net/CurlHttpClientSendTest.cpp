/*
 * Sends real requests through the libcurl client to a small server on the same machine and checks
 * both ends: what the server captured and what the caller gets back. A request returns a handle,
 * and its result becomes ready as the test drains the main loop queue, so the tests wait through
 * Finish before they read anything. They cover headers and bodies, error statuses, timeouts,
 * refused connections and malformed headers.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/CurlHttpClient.h"
#include "platform/testing/LocalHttpServer.h"

namespace platform {
namespace {

using nettest::DrainUntil;
using nettest::LocalHttpServer;

CurlHttpOptions LocalOnly() {
    CurlHttpOptions options;
    // A proxy set in the environment could otherwise take the requests meant for the local server.
    options.useEnvironmentProxy = false;
    return options;
}

// The client comes last so that it is destroyed first, while the queue it was given and the server
// still exist.
struct CurlHttpClientSendTest : ::testing::Test {
    LocalHttpServer server;
    MainLoopQueue queue;
    std::optional<CurlHttpClient> client{std::in_place, queue, LocalOnly()};

    HttpResult Finish(RequestHandle& handle) {
        EXPECT_TRUE(DrainUntil(queue, [&] { return handle.isDone(); }));
        // After a failed wait an empty result is returned, so the test goes on to report failures
        // and does not read a result that is not there.
        return handle.isDone() ? handle.result() : HttpResult{};
    }
};

TEST_F(CurlHttpClientSendTest, PostSendsItsHeadersAndBodyAsGivenAndReadsTheReplyHeaders) {
    server.SetReply("/save",
                    {200, "Set-Cookie: sid=42; Path=/\r\nX-Count: 1\r\nx-count: 2\r\n", "saved", false});
    HttpRequest request;
    request.method = HttpRequest::Method::Post;
    request.url = server.Url("/save");
    request.headers = {{"COOKIE", "sid=41"}, {"Content-Type", "application/json"}};
    // The length is given because the body has a zero byte inside: 7 characters of JSON, the zero
    // and 4 of "tail" make 12. Without it the string would end at the zero.
    request.body = std::string("{\"a\":1}\0tail", 12);
    RequestHandle handle = client->Send(std::move(request), {});
    const HttpResult result = Finish(handle);
    EXPECT_FALSE(result.networkError) << result.error;
    EXPECT_EQ(result.statusCode, 200);
    EXPECT_EQ(result.body, "saved");
    EXPECT_EQ(result.header("set-cookie"), "sid=42; Path=/");
    // The last of two headers with one name, whatever their case.
    EXPECT_EQ(result.header("X-COUNT"), "2");
    EXPECT_EQ(result.header("Missing"), std::nullopt);

    const std::vector<LocalHttpServer::Captured> seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "POST");
    EXPECT_EQ(seen[0].body, std::string("{\"a\":1}\0tail", 12));
    EXPECT_EQ(seen[0].Header("Cookie"), "sid=41");
    EXPECT_EQ(seen[0].Header("content-type"), "application/json");
    // libcurl can add an Expect header to a POST on its own, which would make it wait for the
    // server before sending the body.
    EXPECT_EQ(seen[0].Header("Expect"), std::nullopt);
}

TEST_F(CurlHttpClientSendTest, GetSendsNoBodyAndAnErrorStatusKeepsItsText) {
    server.SetReply("/gone", {404, "", "nothing here", false});
    HttpRequest request;
    request.url = server.Url("/gone");
    request.headers = {{"COOKIE", "sid=7"}};
    request.body = "ignored for a get";
    RequestHandle handle = client->Send(std::move(request), {});
    const HttpResult result = Finish(handle);
    EXPECT_FALSE(result.networkError);
    // A 404 is an answer, not a network error: status, text and body all come through, and error
    // is filled as well.
    EXPECT_EQ(result.statusCode, 404);
    EXPECT_EQ(result.error, "HTTP 404");
    EXPECT_EQ(result.body, "nothing here");
    const std::vector<LocalHttpServer::Captured> seen = server.requests();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].method, "GET");
    EXPECT_TRUE(seen[0].body.empty());
    EXPECT_EQ(seen[0].Header("COOKIE"), "sid=7");
}

TEST_F(CurlHttpClientSendTest, OnlyARequestThatRanOutOfTimeIsMarkedTimedOut) {
    server.SetReply("/silent", {200, "", "", true});
    HttpRequest slow;
    slow.url = server.Url("/silent");
    // Short, because the test really waits this long for a server that gives no answer.
    slow.timeoutSeconds = 0.2;
    RequestHandle timedOut = client->Send(std::move(slow), {});
    const HttpResult late = Finish(timedOut);
    EXPECT_TRUE(late.networkError);
    EXPECT_TRUE(late.timedOut);

    HttpRequest refused;
    // Nothing accepts connections on this port, so the request fails without using up its time.
    // That makes it a network error with timedOut left false.
    refused.url = "http://127.0.0.1:" + std::to_string(LocalHttpServer::RefusingPort()) + "/";
    RequestHandle refusedHandle = client->Send(std::move(refused), {});
    const HttpResult none = Finish(refusedHandle);
    EXPECT_TRUE(none.networkError);
    EXPECT_FALSE(none.timedOut);
    EXPECT_FALSE(none.error.empty());
}

TEST_F(CurlHttpClientSendTest, AHeaderWithALineBreakIsRefusedBeforeAnythingIsSent) {
    // A line break would start a header of its own in the request, a colon would end the name
    // early, and an empty name is no header at all.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"COOKIE", "a\r\nX-Injected: 1"}, {"Bad\nName", "v"}, {"Na:me", "v"}, {"", "v"}};
    for (const auto& header : bad) {
        SCOPED_TRACE(header.first);
        HttpRequest request;
        request.url = server.Url("/any");
        request.headers = {header};
        RequestHandle handle = client->Send(std::move(request), {});
        const HttpResult result = Finish(handle);
        EXPECT_TRUE(result.networkError);
        EXPECT_FALSE(result.error.empty());
    }
    // Counted at the server, because an error result alone would not show that nothing went out.
    EXPECT_EQ(server.requestCount(), 0u);
}

}  // namespace
}  // namespace platform
