/*
 * Checks that this component is an HttpManager with the same status type, that statuses convert to
 * and from text, and that its retry hook can pass a reply to a callback.
 */
#include "foundation/JSON.h"

#include <gtest/gtest.h>

#include <optional>
#include <type_traits>

#include "platform/testing/TestApplication.h"

namespace Tollbrook {
namespace {

TEST(JSON, StatusesReadAndWriteByMemberName) {
    EXPECT_EQ(EnumToString(JSON::HttpStatus::Timeout), "Timeout");
    EXPECT_EQ(static_cast<int>(JSON::HttpStatus::ServerException), 500);
    // Names match without regard to case. A number is accepted just when a member has that value,
    // so 9999 gives Unknown and 201 gives nullopt.
    EXPECT_EQ(EnumParse<JSON::HttpStatus>("notfound"), JSON::HttpStatus::NotFound);
    EXPECT_EQ(EnumParse<JSON::HttpStatus>("9999"), JSON::HttpStatus::Unknown);
    EXPECT_EQ(EnumParse<JSON::HttpStatus>("201"), std::nullopt);
}

TEST(JSON, RetryFunctionHandsItsCallbackARequestReply) {
    platform::TestApplication t;
    JSON* json = platform::SceneObject::Create("JSON")->AddComponent<JSON>();
    // The stub answers at once, so retried is set before the call returns and no frame step is
    // needed.
    json->retryFunction = [](JSON::CallbackJSON callback) {
        callback(JSON::HttpStatus::Ok, JSONObject(R"({"retry": 1})"));
    };
    int retried = 0;
    json->retryFunction([&](JSON::HttpStatus status, JSONObject reply) {
        EXPECT_EQ(status, JSON::HttpStatus::Ok);
        retried = reply.GetInt("retry");
    });
    EXPECT_EQ(retried, 1);
    EXPECT_FALSE(JSON::userDummyData);
    EXPECT_TRUE(JSON::useEncrypt);
}

TEST(JSON, IsTheRequestQueueWithItsStatuses) {
    static_assert(std::is_base_of_v<HttpManager, JSON>);
    static_assert(std::is_same_v<JSON::HttpStatus, HttpManager::HttpStatus>);
    platform::TestApplication t;
    JSON* json = platform::SceneObject::Create("JSON")->AddComponent<JSON>();
    // A queue with nothing queued stays put: only running dry after a request removes the object.
    t.Step(3);
    platform::Ref<JSON> alive(json);
    EXPECT_TRUE(alive);
    EXPECT_FALSE(json->isLoading());
    EXPECT_EQ(json->queuedCount(), 0u);
    // Making a JSON component does not register it as the shared HttpManager.
    EXPECT_EQ(HttpManager::InstanceOrNull(), nullptr);
}

}  // namespace
}  // namespace Tollbrook
