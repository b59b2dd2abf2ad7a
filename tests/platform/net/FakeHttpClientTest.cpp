/*
 * Pins down how FakeHttpClient answers without a network. Replies are scripted by URL or as a
 * default, requests are recorded as they are made, and answers travel through the MainLoopQueue,
 * so a test makes its call, checks that nothing has happened yet and then drains. In held mode
 * requests wait until ReleaseHeld, which puts their answers on the queue and leaves the callbacks
 * to the next drain. An answer already queued does not need the client to exist any longer.
 */
#include "platform/net/FakeHttpClient.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

HttpResult Reply(long status, std::string body) {
    HttpResult result;
    result.statusCode = status;
    result.body = std::move(body);
    return result;
}

// The queue is declared first because the client is built from it and must be destroyed before it.
struct FakeHttpClientTest : ::testing::Test {
    MainLoopQueue queue;
    FakeHttpClient client{queue};
};

TEST_F(FakeHttpClientTest, AnswersFromTheScriptAtTheNextDrainNeverInsideTheCall) {
    client.Answer("http://probe/", Reply(204, ""));
    client.Answer("http://form/", Reply(200, "saved"));
    client.AnswerByDefault(Reply(404, "missing"));
    struct Case {
        bool head;
        const char* url;
        long status;
        const char* body;
    };
    const Case cases[] = {
        {true, "http://probe/", 204, ""},
        {false, "http://form/", 200, "saved"},
        {false, "http://elsewhere/", 404, "missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        int calls = 0;
        HttpResult seen;
        auto done = [&](const HttpResult& result) {
            ++calls;
            seen = result;
        };
        RequestHandle handle =
            c.head ? client.Head(c.url, 5.0, done) : client.PostForm(c.url, {{"k", "v"}}, done);
        EXPECT_EQ(calls, 0);
        EXPECT_FALSE(handle.isDone());
        queue.Drain();
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(seen.statusCode, c.status);
        EXPECT_EQ(seen.body, c.body);
        ASSERT_TRUE(handle.isDone());
        EXPECT_EQ(handle.result().statusCode, c.status);
    }
}

TEST_F(FakeHttpClientTest, UnscriptedUrlGetsANetworkError) {
    RequestHandle handle = client.Head("http://nowhere/", 5.0, {});
    queue.Drain();
    ASSERT_TRUE(handle.isDone());
    EXPECT_TRUE(handle.result().networkError);
    EXPECT_FALSE(handle.result().error.empty());
}

TEST_F(FakeHttpClientTest, RequestMadeInsideAnAnswerIsAnsweredAtTheFollowingDrain) {
    client.AnswerByDefault(Reply(200, ""));
    RequestHandle second;
    int secondCalls = 0;
    // The inner handle is stored in a variable outside the callback, so it outlives the callback
    // that made the request.
    RequestHandle first = client.Head("http://a/", 1.0, [&](const HttpResult&) {
        second = client.Head("http://b/", 1.0, [&](const HttpResult&) { ++secondCalls; });
    });
    // This drain runs the outer callback, which queues another answer. That one has to wait for
    // the next drain, or a callback that keeps sending requests could keep a single drain from
    // ending.
    queue.Drain();
    EXPECT_TRUE(first.isDone());
    EXPECT_EQ(secondCalls, 0);
    queue.Drain();
    EXPECT_EQ(secondCalls, 1);
}

TEST_F(FakeHttpClientTest, RecordsEveryRequestInOrder) {
    RequestHandle a = client.Head("http://probe/", 5.0, {});
    RequestHandle b = client.PostForm("http://form/", {{"text", "a b"}, {"date", "2024"}}, {});
    RequestHandle c = client.Head("http://probe/", 0.3, {});
    RequestHandle d = client.Get("http://files/table", 12.0, {});
    // The queue has not been drained at this point, so the list is filled by the calls themselves
    // and not by the answers.
    const std::vector<FakeHttpClient::Request>& got = client.requests();
    ASSERT_EQ(got.size(), 4u);
    EXPECT_EQ(got[0].method, FakeHttpClient::Method::Head);
    EXPECT_EQ(got[0].url, "http://probe/");
    EXPECT_DOUBLE_EQ(got[0].timeoutSeconds, 5.0);
    EXPECT_EQ(got[1].method, FakeHttpClient::Method::PostForm);
    EXPECT_EQ(got[1].url, "http://form/");
    EXPECT_EQ(got[1].fields, (FormFields{{"text", "a b"}, {"date", "2024"}}));
    EXPECT_DOUBLE_EQ(got[2].timeoutSeconds, 0.3);
    EXPECT_EQ(got[3].method, FakeHttpClient::Method::Get);
    EXPECT_EQ(got[3].url, "http://files/table");
    EXPECT_DOUBLE_EQ(got[3].timeoutSeconds, 12.0);
}

TEST_F(FakeHttpClientTest, HeldRequestsStayUnansweredUntilReleased) {
    client.AnswerByDefault(Reply(200, "late"));
    client.NeverAnswer(true);
    int calls = 0;
    RequestHandle kept = client.Head("http://slow/", 0.3, [&](const HttpResult&) { ++calls; });
    RequestHandle dropped = client.Head("http://slow/", 0.3, [&](const HttpResult&) { ++calls; });
    // Held requests do not run out, however often the queue is drained in between.
    for (int frame = 0; frame < 10; ++frame) queue.Drain();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(kept.isDone());
    EXPECT_EQ(client.heldCount(), 2u);

    // Disposing a held request must take effect even though its answer is released afterwards.
    // Both callbacks share one counter, so a total of 2 would mean that the dropped one had come
    // through.
    dropped.Dispose();
    client.ReleaseHeld();
    EXPECT_EQ(calls, 0);
    queue.Drain();
    EXPECT_EQ(calls, 1);
    ASSERT_TRUE(kept.isDone());
    EXPECT_EQ(kept.result().body, "late");
    EXPECT_EQ(client.heldCount(), 0u);
}

TEST_F(FakeHttpClientTest, AnswerQueuedBeforeTheClientIsDestroyedIsStillSafe) {
    MainLoopQueue ownQueue;
    int calls = 0;
    // The handle and the queue are declared outside the block so that both outlive the client.
    RequestHandle handle;
    {
        FakeHttpClient shortLived(ownQueue);
        shortLived.AnswerByDefault(Reply(200, "ok"));
        handle = shortLived.Head("http://x/", 1.0, [&](const HttpResult&) { ++calls; });
    }
    ownQueue.Drain();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(handle.isDone());
}

}  // namespace
}  // namespace platform
