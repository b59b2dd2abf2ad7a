/*
 * Sends requests through HttpManager to a local HTTP server and checks what reaches the callback,
 * the server, the settings and the log. A fixture test scripts the server's replies, sends with an
 * Into callback that fills a local Answer, and steps frames through WaitFor until that answer is
 * in. Time-outs are reached by moving the application's clock, not by waiting. An Answer has to
 * outlive its request, because the callback writes through a reference to it. The two tests at the
 * end need neither server nor application and check the status values and StatusOf directly.
 */
#include "foundation/HttpManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/PrefsManager.h"
#include "platform/base/FixedClock.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/LocalHttpServer.h"
#include "platform/testing/TestApplication.h"

namespace Tollbrook {
namespace {

using platform::nettest::LocalHttpServer;
using Status = HttpManager::HttpStatus;

// The option has to be set before the application is built, so the fixture's member initialiser
// calls this to get a finished value.
platform::TestOptions RealHttp() {
    platform::TestOptions options;
    options.realHttp = true;
    return options;
}

// What one callback delivered. The status starts as Ok, so a test must wait for called before it
// reads the status; an unanswered request would otherwise look like a success.
struct Answer {
    bool called = false;
    Status status = Status::Ok;
    std::string body;
};

// The callback keeps a reference to the answer. The body is copied by range and not as a C string,
// so zero bytes in a reply survive.
HttpManager::CallBackByte Into(Answer& answer) {
    return [&answer](Status status, const HttpManager::Bytes& bytes) {
        answer.called = true;
        answer.status = status;
        answer.body.assign(bytes.begin(), bytes.end());
    };
}

// Plain substring search within single log lines. The cookie test uses it both ways: to show that
// a request was logged and that its secrets were not.
bool AnyLogLineContains(const std::string& part) {
    for (const auto& line : platform::Log::lines())
        if (line.text.find(part) != std::string::npos) return true;
    return false;
}

// The server is declared before the application, so it is destroyed after it and is still there
// while the application shuts down.
struct HttpManagerTest : ::testing::Test {
    LocalHttpServer server;
    platform::TestApplication t{RealHttp()};

    // Frames with a short real pause each, so the local server's answers can arrive; bounded so a broken
    // queue fails instead of hanging.
    bool WaitFor(const std::function<bool()>& done, int maxFrames = 1500) {
        // False means that the condition was not met in time. Callers assert on it, since going on
        // would read an Answer that was never filled.
        return t.RunUntilAnswered(done, maxFrames);
    }
};

// Five reply codes have a status of their own. Others, here 401 and 502, must end as Unknown and
// still hand over their body.
TEST_F(HttpManagerTest, StatusComesFromTheReplyAndAFailureItCannotNameIsNeverOk) {
    struct Case {
        const char* path;
        int reply;
        Status expected;
    };
    const std::vector<Case> cases = {
        {"/ok", 200, Status::Ok},
        {"/bad", 400, Status::BadRequest},
        {"/forbidden", 403, Status::Forbidden},
        {"/missing", 404, Status::NotFound},
        {"/broken", 500, Status::ServerException},
        {"/unauthorised", 401, Status::Unknown},
        {"/gateway", 502, Status::Unknown},
    };
    // Each path answers with its own text, so a reply delivered to the wrong callback would fail
    // the body check.
    for (const Case& c : cases)
        server.SetReply(c.path, {c.reply, "", std::string("reply of ") + c.path, false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        Answer answer;
        HttpManager::Post(server.Url(c.path), HttpManager::Params{{"a", "1"}}, Into(answer));
        ASSERT_TRUE(WaitFor([&] { return answer.called; }));
        EXPECT_EQ(answer.status, c.expected);
        EXPECT_EQ(answer.body, std::string("reply of ") + c.path);
    }

    SCOPED_TRACE("connection refused");
    Answer refused;
    // Nothing accepts connections on this port, so there is no HTTP reply to take a code or a body
    // from.
    const std::string nowhere = "http://127.0.0.1:" + std::to_string(LocalHttpServer::RefusingPort()) + "/x";
    HttpManager::Post(nowhere, HttpManager::Params{{"a", "1"}}, Into(refused));
    ASSERT_TRUE(WaitFor([&] { return refused.called; }));
    EXPECT_EQ(refused.status, Status::Unknown);
    EXPECT_TRUE(refused.body.empty());
}

TEST_F(HttpManagerTest, ARequestStillRunningAfterFortySecondsIsAbandonedAsATimeOut) {
    // The last field set to true makes the server take the request and never answer it.
    server.SetReply("/silent", {200, "", "", true});
    const platform::DateTime start = platform::DateTime::Now();
    Answer answer;
    HttpManager::Post(server.Url("/silent"), HttpManager::Params{{"a", "1"}}, Into(answer));
    // The request must have reached the server before the clock moves, so that the time-out hits a
    // running request.
    ASSERT_TRUE(WaitFor([&] { return server.requestCount() == 1; }));

    // The limit includes its end: one frame at 39.9 seconds leaves the request running, one frame
    // at 40.0 ends it.
    t.clock().Set(start.AddSeconds(39.9));
    t.Step();
    EXPECT_FALSE(answer.called);
    t.clock().Set(start.AddSeconds(40.0));
    t.Step();
    ASSERT_TRUE(answer.called);
    EXPECT_EQ(answer.status, Status::Timeout);
    // The number lies outside the three-digit HTTP codes, so a server's reply cannot be mistaken
    // for it.
    EXPECT_EQ(static_cast<int>(answer.status), 10000);
}

// The first request blocks the queue until it times out. Both callbacks append to one list, which
// shows the order in which they ran.
TEST_F(HttpManagerTest, RequestsRunOneAtATimeAndTheQueueGoesOnAfterATimeOut) {
    server.SetReply("/first", {200, "", "", true});
    server.SetReply("/second", {200, "", "two", false});
    std::vector<std::string> order;
    const platform::DateTime start = platform::DateTime::Now();
    HttpManager::Post(
        server.Url("/first"), HttpManager::Params{{"n", "1"}},
        [&](Status status, const HttpManager::Bytes&) { order.push_back(EnumToString(status)); });
    HttpManager::Post(
        server.Url("/second"), HttpManager::Params{{"n", "2"}},
        [&](Status status, const HttpManager::Bytes& bytes) {
            order.push_back(EnumToString(status) + ":" + std::string(bytes.begin(), bytes.end()));
        });
    ASSERT_TRUE(WaitFor([&] { return server.requestCount() == 1; }));
    ASSERT_NE(HttpManager::InstanceOrNull(), nullptr);
    // The running request is not counted as queued, so the 1 is the second request alone.
    EXPECT_EQ(HttpManager::InstanceOrNull()->queuedCount(), 1u);
    // Ten more frames give a queue that wrongly ran two requests at once the chance to send the
    // second.
    t.Step(10);
    EXPECT_EQ(server.requestCount(), 1u);

    // The second request must still succeed at 41 seconds, so its 40 seconds count from when it is
    // sent and not from when it was queued.
    t.clock().Set(start.AddSeconds(41));
    ASSERT_TRUE(WaitFor([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"Timeout", "Ok:two"}));
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].target, "/first");
    EXPECT_EQ(seen[1].target, "/second");
}

TEST_F(HttpManagerTest, TheQueuesObjectGoesWhenItRunsDryAndComesBackForTheNextRequest) {
    Answer first;
    HttpManager::Get(server.Url("/a"), {}, Into(first));
    // No frame has run yet, so the object must be created within the Get call itself.
    ASSERT_NE(platform::World::current().Find("HttpManager"), nullptr);
    ASSERT_TRUE(WaitFor([&] { return first.called; }));
    // One more frame after the last answer lets the empty queue remove its object.
    t.Step();
    EXPECT_EQ(HttpManager::InstanceOrNull(), nullptr);
    EXPECT_EQ(platform::World::current().Find("HttpManager"), nullptr);

    Answer second;
    HttpManager::Get(server.Url("/b"), {}, Into(second));
    EXPECT_NE(platform::World::current().Find("HttpManager"), nullptr);
    ASSERT_TRUE(WaitFor([&] { return second.called; }));
    EXPECT_EQ(second.status, Status::Ok);
    EXPECT_EQ(server.requestCount(), 2u);
}

// The rows differ in which overload they call and what they pass. The expected method depends on
// whether there is a body, not on whether Post or Get was called.
TEST_F(HttpManagerTest, TheBodyAndHeadersFollowWhatTheRequestCarries) {
    PrefsManager::SetCookieInfo("sid=5");
    struct Case {
        const char* name;
        std::function<void(const std::string&, HttpManager::CallBackByte)> send;
        const char* method;
        std::string body;
        bool headers;
    };
    const std::vector<Case> cases = {
        {"raw bytes",
         [](const std::string& url, HttpManager::CallBackByte cb) {
             // The zero byte in the middle shows that the body is sent by its length; read as a C
             // string it would end after two characters.
             HttpManager::Post(url, HttpManager::Bytes{'{', '}', 0, 'z'}, std::move(cb));
         },
         "POST", std::string("{}\0z", 4), true},
        {"empty raw bytes",
         [](const std::string& url, HttpManager::CallBackByte cb) {
             // With nothing to send this turns into a GET, and it is the one row that carries
             // neither the cookie nor the content type.
             HttpManager::Post(url, HttpManager::Bytes{}, std::move(cb));
         },
         "GET", "", false},
        {"form fields",
         [](const std::string& url, HttpManager::CallBackByte cb) {
             // Fields keep the order given, b before a, and their values are percent-encoded: the
             // space becomes %20 and the ampersand in 1&2 becomes %26, so it cannot split the
             // field.
             HttpManager::Post(url, HttpManager::Params{{"b", "x y"}, {"a", "1&2"}}, std::move(cb));
         },
         "POST", "b=x%20y&a=1%262", true},
        {"get with fields posts them",
         [](const std::string& url, HttpManager::CallBackByte cb) {
             HttpManager::Get(url, HttpManager::Params{{"q", "1"}}, std::move(cb));
         },
         "POST", "q=1", true},
        {"get without fields",
         [](const std::string& url, HttpManager::CallBackByte cb) {
             // No body here either, but unlike the empty raw bytes this request does carry the
             // headers.
             HttpManager::Get(url, {}, std::move(cb));
         },
         "GET", "", true},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        Answer answer;
        c.send(server.Url("/shape" + std::to_string(i)), Into(answer));
        ASSERT_TRUE(WaitFor([&] { return answer.called; }));
        const auto seen = server.requests();
        // The server lives through the whole loop, so after row i it must have seen i + 1
        // requests. That also makes the last one this row's.
        ASSERT_EQ(seen.size(), i + 1);
        const LocalHttpServer::Captured& request = seen.back();
        EXPECT_EQ(request.method, c.method);
        EXPECT_EQ(request.body, c.body);
        if (c.headers) {
            EXPECT_EQ(request.Header("COOKIE"), "sid=5");
            EXPECT_EQ(request.Header("Content-Type"), "application/json");
        } else {
            EXPECT_EQ(request.Header("COOKIE"), std::nullopt);
            EXPECT_EQ(request.Header("Content-Type"), std::nullopt);
        }
    }
}

TEST_F(HttpManagerTest, AReplysCookieIsKeptSentWithTheNextRequestAndNeverLogged) {
    server.SetReply("/login", {200, "Set-Cookie: sid=c00k1e-value\r\n", "in", false});
    // Before a cookie is stored the header list leaves the cookie line out instead of sending it
    // empty.
    EXPECT_EQ(HttpManager::GetHeader(), (platform::HeaderLines{{"Content-Type", "application/json"}}));

    Answer login;
    HttpManager::Post(server.Url("/login"), HttpManager::Params{{"user", "ann"}}, Into(login));
    ASSERT_TRUE(WaitFor([&] { return login.called; }));
    EXPECT_EQ(login.status, Status::Ok);
    EXPECT_EQ(t.settings().GetString("Cookie", ""), "sid=c00k1e-value");
    EXPECT_EQ(HttpManager::GetHeader(),
              (platform::HeaderLines{{"COOKIE", "sid=c00k1e-value"}, {"Content-Type", "application/json"}}));

    // The login token and a field that names a secret are kept out of the log as well.
    PrefsManager::SetLoftmereAT("at-7f3e9b");
    server.SetReply("/fails", {500, "", "", false});
    Answer next;
    // The cookie and the token are put into fields with harmless names, so they have to be
    // recognised by value, while the password is recognised by its field name.
    HttpManager::Post(
        server.Url("/fails"),
        HttpManager::Params{
            {"echo", "sid=c00k1e-value"}, {"password", "hunter22"}, {"note", "at-7f3e9b"}, {"x", "1"}},
        Into(next));
    ASSERT_TRUE(WaitFor([&] { return next.called; }));
    EXPECT_EQ(next.status, Status::ServerException);
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[1].Header("COOKIE"), "sid=c00k1e-value");
    // What was sent is whole; only the log is redacted.
    EXPECT_NE(server.requests()[1].body.find("hunter22"), std::string::npos);

    // Shows that the request and its harmless field were logged; without this the checks for
    // absent text would pass on an empty log.
    EXPECT_TRUE(AnyLogLineContains("[Http] " + server.Url("/fails")));
    EXPECT_TRUE(AnyLogLineContains("x=1"));
    // Only a fragment is searched for, so a value that was masked in part would fail too.
    EXPECT_FALSE(AnyLogLineContains("c00k1e"));
    EXPECT_FALSE(AnyLogLineContains("hunter22"));
    EXPECT_FALSE(AnyLogLineContains("at-7f3e9b"));
}

// The refusal carries a new cookie, and the old one must remain: only a successful reply may
// replace it.
TEST_F(HttpManagerTest, AFailedRequestLeavesTheStoredCookieAlone) {
    PrefsManager::SetCookieInfo("sid=old");
    server.SetReply("/denied", {403, "Set-Cookie: sid=new\r\n", "", false});
    Answer answer;
    HttpManager::Post(server.Url("/denied"), HttpManager::Params{{"a", "1"}}, Into(answer));
    ASSERT_TRUE(WaitFor([&] { return answer.called; }));
    EXPECT_EQ(answer.status, Status::Forbidden);
    EXPECT_EQ(PrefsManager::GetCookieInfo(), "sid=old");
}

// Callers may rely on the numbers as well as the names, so both are pinned.
TEST(HttpManagerStatus, NamesAndValuesFollowTheQueuesEnumeration) {
    struct Case {
        Status status;
        int value;
        const char* name;
    };
    const std::vector<Case> cases = {
        {Status::Ok, 200, "Ok"},
        {Status::BadRequest, 400, "BadRequest"},
        {Status::Forbidden, 403, "Forbidden"},
        {Status::NotFound, 404, "NotFound"},
        {Status::ServerException, 500, "ServerException"},
        {Status::Unknown, 9999, "Unknown"},
        {Status::Timeout, 10000, "Timeout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(static_cast<int>(c.status), c.value);
        EXPECT_EQ(EnumToString(c.status), c.name);
    }
}

TEST(HttpManagerStatus, ANetworkErrorIsNotReadForCodesInItsText) {
    // Hosts and ports in a network error's text can hold any digits.
    platform::HttpResult refused;
    refused.networkError = true;
    // The port 40412 contains 404. A search of the text for codes would report NotFound instead of
    // Unknown.
    refused.error = "Failed to connect to 127.0.0.1 port 40412 after 0 ms: Couldn't connect to server";
    EXPECT_EQ(HttpManager::StatusOf(refused, false), Status::Unknown);
    platform::HttpResult late = refused;
    late.timedOut = true;
    // Here 40001 contains 400, yet the timedOut flag alone must decide the status.
    late.error = "Operation timed out after 40001 milliseconds with 0 bytes received";
    EXPECT_EQ(HttpManager::StatusOf(late, false), Status::Timeout);
    // The second argument set to true gives Timeout whatever the result holds, here one with
    // nothing filled in.
    EXPECT_EQ(HttpManager::StatusOf(platform::HttpResult{}, true), Status::Timeout);
}

}  // namespace
}  // namespace Tollbrook
