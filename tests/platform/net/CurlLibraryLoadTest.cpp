#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/CurlHttpClient.h"
#include "platform/testing/LocalHttpServer.h"

namespace platform {
namespace {

using nettest::DrainUntil;
using nettest::LocalHttpServer;

CurlHttpOptions Loading(std::string library) {
    CurlHttpOptions options;
    options.useEnvironmentProxy = false;
    options.postTimeoutSeconds = 3.0;
    options.libraryName = std::move(library);
    return options;
}

// A library that cannot be loaded fails every request with the reason; nothing is sent, nothing crashes,
// and the client for the real library is unaffected.
TEST(CurlLibraryLoadTest, EveryRequestFailsNamingTheLibraryThatCouldNotBeLoaded) {
    struct Case {
        const char* library;
        // dlerror()'s text must come through, so the test checks for a piece of it as well as ours.
        std::vector<std::string> inError;
    };
    const Case cases[] = {
        {"libkettlewood-absent.so.9",
         {"libkettlewood-absent.so.9 could not be loaded", "cannot open shared object file"}},
        // Present on every glibc system, but it is not libcurl.
        {"libm.so.6", {"libm.so.6 has no curl_global_init", "undefined symbol"}},
    };
    LocalHttpServer server;
    server.SetReply("/ok", {200, "", "fine", false});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.library);
        MainLoopQueue queue;
        // Two clients on the same name: the failed load is kept, and the second fails the same way.
        for (int round = 0; round < 2; ++round) {
            CurlHttpClient client(queue, Loading(c.library));
            int calls = 0;
            auto count = [&](const HttpResult&) { ++calls; };
            HttpRequest send;
            send.method = HttpRequest::Method::Post;
            send.url = server.Url("/ok");
            send.body = "x";
            std::vector<RequestHandle> handles;
            handles.push_back(client.Head(server.Url("/ok"), 2.0, count));
            handles.push_back(client.Get(server.Url("/ok"), 2.0, count));
            handles.push_back(client.PostForm(server.Url("/ok"), {{"a", "b"}}, count));
            handles.push_back(client.Send(send, count));
            ASSERT_TRUE(DrainUntil(queue, [&] { return calls == 4; }));
            for (const RequestHandle& handle : handles) {
                ASSERT_TRUE(handle.isDone());
                const HttpResult& result = handle.result();
                EXPECT_TRUE(result.networkError);
                EXPECT_FALSE(result.timedOut);
                EXPECT_EQ(result.statusCode, 0);
                EXPECT_TRUE(result.body.empty());
                for (const std::string& part : c.inError)
                    EXPECT_NE(result.error.find(part), std::string::npos) << result.error;
            }
        }
    }
    EXPECT_EQ(server.requestCount(), 0u);

    MainLoopQueue queue;
    CurlHttpClient real(queue, Loading(CurlHttpOptions{}.libraryName));
    RequestHandle handle = real.Get(server.Url("/ok"), 2.0, {});
    ASSERT_TRUE(DrainUntil(queue, [&] { return handle.isDone(); }));
    EXPECT_FALSE(handle.result().networkError) << handle.result().error;
    EXPECT_EQ(handle.result().body, "fine");
}

}  // namespace
}  // namespace platform
