/*
 * Sends a POST and a GET through FakeHttpClient::Send and checks both what the fake records at the
 * call and what it delivers when the queue is drained.
 */
#include <gtest/gtest.h>

#include "platform/net/FakeHttpClient.h"

namespace platform {
namespace {

TEST(FakeHttpClientSend, RecordsTheMethodHeadersAndBodyAndAnswersFromTheScript) {
    MainLoopQueue queue;
    FakeHttpClient client(queue);
    HttpResult scripted;
    scripted.statusCode = 200;
    scripted.headers = {{"Set-Cookie", "sid=1"}};
    client.Answer("http://host/a", scripted);

    HttpRequest post;
    post.method = HttpRequest::Method::Post;
    post.url = "http://host/a";
    post.headers = {{"COOKIE", "sid=0"}};
    post.body = "payload";
    post.timeoutSeconds = 40.0;
    RequestHandle posted = client.Send(post, {});
    // The method is left unset, which pins Get as the default of HttpRequest. No answer is
    // scripted for this URL, hence the network error expected at the end.
    HttpRequest get;
    get.url = "http://host/b";
    RequestHandle fetched = client.Send(get, {});

    ASSERT_EQ(client.requests().size(), 2u);
    const FakeHttpClient::Request& first = client.requests()[0];
    EXPECT_EQ(first.method, FakeHttpClient::Method::Post);
    EXPECT_EQ(first.url, "http://host/a");
    EXPECT_EQ(first.headers, post.headers);
    EXPECT_EQ(first.body, "payload");
    EXPECT_EQ(first.timeoutSeconds, 40.0);
    EXPECT_EQ(client.requests()[1].method, FakeHttpClient::Method::Get);

    EXPECT_FALSE(posted.isDone());
    queue.Drain();
    ASSERT_TRUE(posted.isDone());
    // Header lookup ignores case: the reply carries Set-Cookie.
    EXPECT_EQ(posted.result().header("SET-COOKIE"), "sid=1");
    ASSERT_TRUE(fetched.isDone());
    EXPECT_TRUE(fetched.result().networkError);
}

}  // namespace
}  // namespace platform
