/*
 * Checks a component that posts log lines to a collector and logs the reply or the error. The
 * fixture starts a local server and an application with real HTTP, registers the component's
 * template and points the address setting at the server; answers come after Send returns, so tests
 * step frames until one shows. The last tests use a plain application and cover the development
 * switch, which decides whether a sender is made and whether it sends.
 */
#include "foundation/KWWWW.h"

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
#include "platform/net/FakeHttpClient.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/LocalHttpServer.h"
#include "platform/testing/TestApplication.h"

namespace Tollbrook {
namespace {

using platform::nettest::LocalHttpServer;
using Fields = std::vector<std::pair<std::string, std::string>>;

// instance() builds the sender from this template, so register it in the current world before the
// first instance() call.
void RegisterSenderTemplate() {
    platform::World::current().RegisterTemplate(
        std::string(KWWWW::kTemplatePath), [](platform::SceneObject& root) { root.AddComponent<KWWWW>(); });
}

// Each test chooses the build it runs as; the switch is put back afterwards.
struct DevelopmentBuild {
    // The switch is static and shared by all tests. The destructor returns it to the build's
    // constant and not to its former value, so nesting two of these would lose the outer choice.
    explicit DevelopmentBuild(bool on) { KWWWW::development = on; }
    ~DevelopmentBuild() { KWWWW::development = Config::DEVELOPMENT; }
};

platform::TestOptions RealHttp() {
    platform::TestOptions options;
    options.realHttp = true;
    return options;
}

struct KWWWWTest : ::testing::Test {
    // Member order matters: the switch is set before the application starts, and since members are
    // destroyed in reverse, the application goes before the server it talks to.
    DevelopmentBuild build{true};
    LocalHttpServer server;
    platform::TestApplication t{RealHttp()};

    void SetUp() override {
        RegisterSenderTemplate();
        t.settings().SetString(KWWWW::kAddressSetting, server.Url(""));
    }

    bool WaitFor(const std::function<bool()>& done, int maxFrames = 1500) {
        return t.RunUntilAnswered(done, maxFrames);
    }
};

TEST_F(KWWWWTest, TheLogFormReachesTheCollectorWithTextDateAndGameInOrder) {
    struct Case {
        platform::DateTime sentAt;
        const char* date;
    };
    const std::vector<Case> cases = {
        {platform::DateTime(2025, 3, 3, 9, 5, 7), "2025-03-03 09:05:07"},
        {platform::DateTime(2026, 12, 31, 21, 59, 0), "2026-12-31 21:59:00"},
    };
    server.SetReply(std::string(KWWWW::kReceivePath), {200, "", "stored line", false});
    KWWWW* sender = KWWWW::instance();
    ASSERT_NE(sender, nullptr);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].date);
        // Both cases wait for the same text, so a line left from the first would end the second
        // wait early.
        platform::Log::ClearLines();
        t.clock().Set(cases[i].sentAt);
        // The spaces, equals signs and ampersand would garble the form fields if they were sent
        // unescaped.
        const std::string line = "width=1136 safe=(0, 0, 1136, 640) model=Pixel & Co " + std::to_string(i);
        ASSERT_TRUE(sender->SendLog(line));
        ASSERT_TRUE(WaitFor([&] { return platform::Log::Contains("stored line"); }));
        const auto seen = server.requests();
        ASSERT_EQ(seen.size(), i + 1);
        EXPECT_EQ(seen.back().method, "POST");
        EXPECT_EQ(seen.back().target, "/receive_log.php");
        EXPECT_EQ(seen.back().FormFields(),
                  (Fields{{"text", line}, {"date", cases[i].date}, {"game", "Quillaby"}}));
    }
}

TEST_F(KWWWWTest, SendAnswersTrueWithTheReplyOrFalseWithNothingAndLogsTheError) {
    struct Case {
        const char* name;
        std::string url;
        bool ok;
        std::optional<std::string> reply;
        const char* logged;
    };
    server.SetReply("/fine", {200, "", "thanks", false});
    server.SetReply("/broken", {500, "", "oops", false});
    const std::vector<Case> cases = {
        {"reply", server.Url("/fine"), true, "thanks", nullptr},
        {"error status", server.Url("/broken"), false, std::nullopt, "web.error=HTTP 500"},
        {"refused", "http://127.0.0.1:" + std::to_string(LocalHttpServer::RefusingPort()) + "/", false,
         std::nullopt, "web.error="},
    };
    KWWWW* sender = KWWWW::instance();
    ASSERT_NE(sender, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        platform::Log::ClearLines();
        std::optional<bool> ok;
        std::optional<std::string> reply = "untouched";
        ASSERT_TRUE(
            sender->Send(c.url, {{"k", "v"}}, [&](bool success, const std::optional<std::string>& text) {
                ok = success;
                reply = text;
            }));
        // The answer must not arrive inside Send, not even for a refused connection, so callers
        // can rely on the callback running later.
        EXPECT_FALSE(ok.has_value());
        ASSERT_TRUE(WaitFor([&] { return ok.has_value(); }));
        EXPECT_EQ(*ok, c.ok);
        // The 500 reply has the body oops, yet the callback gets nullopt: the text comes just with
        // success.
        EXPECT_EQ(reply, c.reply);
        if (c.logged)
            EXPECT_TRUE(platform::Log::Contains(c.logged, platform::LogLevel::Error));
        else
            EXPECT_FALSE(platform::Log::Contains("web.error=", platform::LogLevel::Error));
    }
}

TEST_F(KWWWWTest, TheSenderIsMadeOnceFromItsTemplateAndOutlivesTheScene) {
    KWWWW* sender = KWWWW::instance();
    ASSERT_NE(sender, nullptr);
    EXPECT_EQ(KWWWW::instance(), sender);
    EXPECT_EQ(sender->sceneObject()->scene(), platform::World::current().persistentScene());
    // Fetching the instance does not initialise it; isInit turns true when init() is called.
    EXPECT_FALSE(sender->isInit);
    sender->init();
    EXPECT_TRUE(sender->isInit);
}

TEST_F(KWWWWTest, WithoutACollectorAddressNothingIsSent) {
    t.settings().DeleteKey(KWWWW::kAddressSetting);
    KWWWW* sender = KWWWW::instance();
    ASSERT_NE(sender, nullptr);
    EXPECT_EQ(KWWWW::Endpoint(), "");
    EXPECT_FALSE(sender->SendLog("line"));
    EXPECT_TRUE(platform::Log::Contains("web.error=", platform::LogLevel::Error));
    // Frames are stepped so that a request begun by mistake would have time to reach the server
    // before the count.
    t.Step(5);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(KWWWWTest, TheCookieAndTokenNeverReachTheLogThroughTheReply) {
    PrefsManager::SetCookieInfo("sid=kw-cookie-1");
    PrefsManager::SetLoftmereAT("tok-kw-2");
    // The address may carry a path of its own; the receive path is added after it, giving
    // /echo/receive_log.php.
    t.settings().SetString(KWWWW::kAddressSetting, server.Url("/echo"));
    server.SetReply("/echo/receive_log.php", {200, "", "seen sid=kw-cookie-1 and tok-kw-2", false});
    KWWWW* sender = KWWWW::instance();
    ASSERT_NE(sender, nullptr);
    ASSERT_TRUE(sender->SendLog("hello"));
    // The wait uses a part of the reply that holds neither value, which proves the reply was
    // logged before both are checked to be absent.
    ASSERT_TRUE(WaitFor([&] { return platform::Log::Contains("seen "); }));
    EXPECT_FALSE(platform::Log::Contains("kw-cookie-1"));
    EXPECT_FALSE(platform::Log::Contains("tok-kw-2"));
}

TEST(KWWWWRelease, NothingIsMadeOrSentOutsideADevelopmentBuild) {
    DevelopmentBuild build{false};
    platform::TestApplication t;
    // Template and address are both in place, so the switch alone accounts for the missing
    // instance.
    RegisterSenderTemplate();
    t.settings().SetString(KWWWW::kAddressSetting, "http://127.0.0.1:9");
    EXPECT_EQ(KWWWW::instance(), nullptr);
    EXPECT_EQ(platform::World::current().FindFirstActive<KWWWW>(), nullptr);

    // Even a sender put in a scene by hand stays silent.
    KWWWW* byHand = platform::SceneObject::Create("KWWWW")->AddComponent<KWWWW>();
    EXPECT_FALSE(byHand->SendLog("line"));
    bool called = false;
    EXPECT_FALSE(
        byHand->Send("http://127.0.0.1:9/x", {{"a", "b"}}, [&](bool, const auto&) { called = true; }));
    t.Step(5);
    EXPECT_FALSE(called);
    EXPECT_TRUE(t.http().requests().empty());
}

TEST(KWWWWRelease, TheSwitchFollowsTheBuildsDevelopmentConstant) {
    EXPECT_EQ(KWWWW::development, Config::DEVELOPMENT);
    // The tests expect a build whose constant is false, which is why the fixture turns the switch
    // on itself.
    EXPECT_FALSE(Config::DEVELOPMENT);
}

}  // namespace
}  // namespace Tollbrook
