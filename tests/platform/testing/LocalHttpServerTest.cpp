/*
 * Checks the local HTTP server used by tests from two sides. Captured requests are filled in by
 * hand to test how form fields and headers are read, and then a client posts to a running server
 * over real HTTP. The last two tests also pin down which client a TestApplication hands out: the
 * real one with realHttp set, the fake otherwise.
 */
#include "platform/testing/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/net/FakeHttpClient.h"
#include "platform/net/HttpClient.h"
#include "platform/net/RequestHandle.h"
#include "platform/testing/TestApplication.h"

namespace platform {
namespace {

using nettest::LocalHttpServer;
using Fields = std::vector<std::pair<std::string, std::string>>;

TEST(LocalHttpServer, ReadsAPostedFormBackDecodedInOrder) {
    struct Case {
        const char* body;
        Fields fields;
    };
    // Splitting comes before decoding, so a+b%26c stays one field although it decodes to "a b&c".
    // A name without = gets an empty value, malformed escapes stay as written, and an empty body
    // gives no fields.
    const std::vector<Case> cases = {
        {"text=a+b%26c&date=2025-03-03%2009%3A05%3A07", {{"text", "a b&c"}, {"date", "2025-03-03 09:05:07"}}},
        {"flag&empty=", {{"flag", ""}, {"empty", ""}}},
        {"bad=%zz%4", {{"bad", "%zz%4"}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        LocalHttpServer::Captured captured;
        captured.body = c.body;
        EXPECT_EQ(captured.FormFields(), c.fields);
    }
}

TEST(LocalHttpServer, FindsARequestHeaderWhateverItsCase) {
    LocalHttpServer::Captured captured;
    captured.head = "POST /x HTTP/1.1\r\nHost: 127.0.0.1\r\nCOOKIE: sid=9\r\nContent-Type: text/plain";
    EXPECT_EQ(captured.Header("cookie"), "sid=9");
    EXPECT_EQ(captured.Header("content-type"), "text/plain");
    EXPECT_EQ(captured.Header("Accept"), std::nullopt);
    // The request line is no header.
    EXPECT_EQ(captured.Header("POST /x HTTP/1.1"), std::nullopt);
}

TEST(TestApplicationHttp, RealHttpReachesALocalServerAndTheFakeIsRefused) {
    LocalHttpServer server;
    server.SetReply("/hello", {200, "", "hi", false});
    TestOptions options;
    options.realHttp = true;
    TestApplication t(options);
    // http() gives access to the fake client, so it has to throw once real HTTP is chosen.
    EXPECT_THROW(t.http(), std::logic_error);
    RequestHandle handle = t.httpClient().PostForm(server.Url("/hello"), {{"a", "1"}}, {});
    // The reply does not arrive at once, so the application runs until the handle is done. ASSERT
    // stops the test here, before result() is read from an unfinished request.
    ASSERT_TRUE(t.RunUntil([&] { return handle.isDone(); }, 100000));
    EXPECT_EQ(handle.result().body, "hi");
    // Asserted, not just expected, because requests()[0] below needs an element.
    ASSERT_EQ(server.requestCount(), 1u);
    EXPECT_EQ(server.requests()[0].FormFields(), (Fields{{"a", "1"}}));
}

TEST(TestApplicationHttp, TheFakeIsTheApplicationsClientByDefault) {
    TestApplication t;
    EXPECT_EQ(&t.httpClient(), static_cast<HttpClient*>(&t.http()));
}

}  // namespace
}  // namespace platform
