/*
 * Checks who owns a pending request and when its answer is delivered. The handle holds the request
 * state, while the worker side has just a weak pointer, so dropping the handle abandons the
 * request. PostAnswer puts the result on the queue, and a drain marks the state done and runs the
 * callback. The tests follow that path for handles that are polled, dropped, moved, or dropped by
 * their own callback.
 */
#include "platform/net/RequestHandle.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "platform/net/MainLoopQueue.h"

namespace platform {
namespace {

HttpResult Ok(std::string body) {
    HttpResult result;
    result.statusCode = 200;
    result.body = std::move(body);
    return result;
}

struct RequestHandleTest : ::testing::Test {
    MainLoopQueue queue;
    int calls = 0;

    // Hands out both ends of a request. The local pointer is moved into the handle and worker
    // stays weak, so nothing here keeps the state alive once the handle lets go.
    RequestHandle Start(std::weak_ptr<RequestState>& worker) {
        std::shared_ptr<RequestState> state = RequestHandle::NewState([this](const HttpResult&) { ++calls; });
        worker = state;
        return RequestHandle(std::move(state));
    }
};

TEST_F(RequestHandleTest, PolledHandleIsDoneOnlyAfterTheAnswerIsDrained) {
    std::weak_ptr<RequestState> worker;
    RequestHandle handle = Start(worker);
    EXPECT_FALSE(handle.isDone());
    // Asking for the result too early throws, so a caller that polls must look at isDone first.
    EXPECT_THROW((void)handle.result(), RequestHandleError);

    RequestHandle::PostAnswer(queue, worker, Ok("pong"));
    EXPECT_FALSE(handle.isDone());
    queue.Drain();
    ASSERT_TRUE(handle.isDone());
    EXPECT_EQ(handle.result().body, "pong");
    EXPECT_EQ(calls, 1);
}

TEST_F(RequestHandleTest, AbandonedHandleNeverCallsBackAndDiscardsTheAnswer) {
    struct Case {
        const char* name;
        // Plain function pointers, which the lambdas below convert to because they capture
        // nothing. The optional lets a case destroy the handle in the middle of the test.
        void (*abandon)(std::optional<RequestHandle>&);
    };
    const Case cases[] = {
        {"disposed", [](std::optional<RequestHandle>& h) { h->Dispose(); }},
        {"destroyed", [](std::optional<RequestHandle>& h) { h.reset(); }},
        {"replaced", [](std::optional<RequestHandle>& h) { *h = RequestHandle(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls = 0;
        std::weak_ptr<RequestState> worker;
        std::optional<RequestHandle> handle(Start(worker));
        EXPECT_FALSE(RequestHandle::Abandoned(worker));
        c.abandon(handle);
        EXPECT_TRUE(RequestHandle::Abandoned(worker));
        // The worker finishing after the handle is gone must be harmless.
        RequestHandle::PostAnswer(queue, worker, Ok("late"));
        queue.Drain();
        EXPECT_EQ(calls, 0);
        // Only the destroyed case leaves the optional empty. A disposed or replaced handle can
        // still be asked, and says it is not done.
        if (handle) {
            EXPECT_FALSE(handle->isDone());
        }
    }
}

TEST_F(RequestHandleTest, MovedHandleKeepsTheRequest) {
    std::weak_ptr<RequestState> worker;
    RequestHandle first = Start(worker);
    RequestHandle second = std::move(first);
    RequestHandle::PostAnswer(queue, worker, Ok("moved"));
    queue.Drain();
    // A moved-from handle may still be asked: it has no request, so it is not done.
    EXPECT_FALSE(first.isDone());
    ASSERT_TRUE(second.isDone());
    EXPECT_EQ(second.result().body, "moved");
    EXPECT_EQ(calls, 1);
}

TEST_F(RequestHandleTest, CallbackMayDropItsOwnHandleAndStillReadTheResult) {
    std::optional<RequestHandle> handle;
    std::string seen;
    std::shared_ptr<RequestState> state = RequestHandle::NewState([&](const HttpResult& result) {
        // Drops the handle's hold on the state while that state's callback is running. The
        // delivery must keep the result alive until the callback returns, or the next line would
        // read freed memory.
        handle.reset();
        seen = result.body;
    });
    std::weak_ptr<RequestState> worker = state;
    // The move matters: a strong pointer left in this test would keep the state alive and the
    // final expired check would fail.
    handle.emplace(std::move(state));
    RequestHandle::PostAnswer(queue, worker, Ok("still here"));
    queue.Drain();
    EXPECT_FALSE(handle.has_value());
    EXPECT_EQ(seen, "still here");
    EXPECT_TRUE(worker.expired());
}

TEST_F(RequestHandleTest, SecondAnswerToTheSameRequestIsIgnored) {
    std::weak_ptr<RequestState> worker;
    RequestHandle handle = Start(worker);
    RequestHandle::PostAnswer(queue, worker, Ok("first"));
    // Both answers are queued while the request is still open, so the second is turned away at
    // delivery, not at posting.
    RequestHandle::PostAnswer(queue, worker, Ok("second"));
    queue.Drain();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(handle.result().body, "first");
}

}  // namespace
}  // namespace platform
