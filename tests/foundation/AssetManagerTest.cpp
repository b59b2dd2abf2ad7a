/*
 * Tests downloads through AssetManager against a local HTTP server, from the request to the stored
 * file and the registered bundle. Start hands a request to LoadAsset and records progress and
 * result; Finish then runs frames until the result is there. A file counts as current when its MD5
 * equals the version string of the request, which decides both whether a download is needed and
 * whether it is kept. The result is 1 for success, 0 for a refusal or request error and -1 for a
 * time-out. Bundles are registered by name, while tables are plain cached files.
 */
#include "foundation/AssetManager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "foundation/CacheFolder.h"
#include "foundation/PrefsManager.h"
#include "foundation/Util.h"
#include "platform/base/Log.h"
#include "platform/base/TextUtil.h"
#include "platform/testing/LocalHttpServer.h"
#include "platform/testing/TestApplication.h"

using namespace Tollbrook;
using platform::nettest::LocalHttpServer;

namespace {

using Ref = AssetManager::AssetBundleRef;

// Lower-case hex, used as the version of a request. The span is a view of the caller's string and
// lives no longer than the call.
std::string Md5(const std::string& bytes) {
    return platform::TextUtil::ToLowerInvariant(
        Util::MD5(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())));
}

std::vector<std::string> CacheFiles() {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(CacheFolder::path()))
        names.push_back(entry.path().filename().string());
    return names;
}

platform::TestOptions RealHttp() {
    platform::TestOptions options;
    options.realHttp = true;
    return options;
}

struct AssetManagerTest : ::testing::Test {
    AssetManagerTest() { platform::Log::echo(false); }

    // One download with its results recorded.
    struct Download {
        std::shared_ptr<Ref> ref;
        std::vector<double> progress;
        // Empty until the callback has run, which tells a pending download from one that ended
        // with 0.
        std::optional<int> result;
    };

    // Starts a download, or queues it while another is running. The caller must keep the returned
    // pointer until the result is in: the callbacks hold the bare address of the Download and do
    // not keep it alive.
    std::shared_ptr<Download> Start(AssetManager::AssetType type, std::string name, std::string url,
                                    std::string version, float timeOut = 1e6f) {
        auto download = std::make_shared<Download>();
        download->ref = std::make_shared<Ref>(type, std::move(name), std::move(url), std::move(version));
        Download* d = download.get();
        AssetManager::LoadAsset(
            download->ref, [d](double p) { d->progress.push_back(p); },
            [d](double r) { d->result = static_cast<int>(r); }, timeOut);
        return download;
    }

    // Frames until the download has its result; the answer comes from a real server, so frames wait a little.
    bool Finish(const Download& d) {
        return t.RunUntilAnswered([&] { return d.result.has_value(); });
    }

    LocalHttpServer server;
    platform::TestApplication t{RealHttp()};
    // The length of 13 keeps the zero byte after "bundle"; with the filler the body has 70013
    // bytes.
    const std::string bytes = std::string("bundle\0bytes\xff", 13) + std::string(70000, 'b');
};

}  // namespace

TEST_F(AssetManagerTest, DownloadedBundleIsStoredRegisteredAndLoadsItsBytes) {
    server.SetReplyForPath("/b/template", {200, "", bytes, false});
    server.SetReplyForPath("/get", {200, "", bytes, false});
    struct Case {
        const char* name;
        std::string url;
        // Start of the expected request. A URL that already has a query gets the extra parameter
        // with '&', the other with '?'.
        const char* query;
    };
    const std::vector<Case> cases = {
        {"template", server.Url("/b/template"), "/b/template?rnd="},
        {"sound", server.Url("/get?file=sound"), "/get?file=sound&rnd="},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = Start(AssetManager::AssetType::AssetBundle, c.name, c.url, Md5(bytes));
        ASSERT_TRUE(Finish(*d));
        EXPECT_EQ(*d->result, 1);
        ASSERT_FALSE(d->progress.empty());
        for (double p : d->progress) EXPECT_TRUE(p >= 0.0 && p <= 1.0) << p;
        const std::string file = CacheFolder::path() + c.name + ".abpack";
        EXPECT_EQ(CacheFolder::ReadAll(file), bytes);
        EXPECT_EQ(d->ref->path, file);
        EXPECT_EQ(server.requests().back().target.rfind(c.query, 0), 0u) << server.requests().back().target;
        // Looked up without regard to the letter case of the request.
        Ref* loaded = AssetManager::LoadAssetBundle(platform::TextUtil::ToUpperInvariant(c.name));
        ASSERT_NE(loaded, nullptr);
        ASSERT_NE(loaded->bytes(), nullptr);
        EXPECT_TRUE(*loaded->bytes() == bytes);
    }
    EXPECT_FALSE(AssetManager::Instance()->isDownloading());
}

TEST_F(AssetManagerTest, TamperedDownloadIsRefusedAndNothingIsStored) {
    std::string tampered = bytes;
    // Flips the lowest bit of one filler byte, 'b' to 'c', so the size stays the same and only the
    // digest can show the change.
    tampered[100] ^= 1;
    server.SetReplyForPath("/b/template", {200, "", tampered, false});
    server.SetReplyForPath("/t/Stages", {200, "", tampered, false});
    struct Case {
        AssetManager::AssetType type;
        const char* name;
        const char* path;
    };
    const Case cases[] = {
        {AssetManager::AssetType::AssetBundle, "template", "/b/template"},
        {AssetManager::AssetType::Table, "Stages", "/t/Stages"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = Start(c.type, c.name, server.Url(c.path), Md5(bytes));
        ASSERT_TRUE(Finish(*d));
        EXPECT_EQ(*d->result, 0);
        EXPECT_TRUE(d->ref->path.empty());
        EXPECT_EQ(AssetManager::LoadAssetBundle(c.name), nullptr);
    }
    // One request for each case: the digest is checked after the transfer, and a mismatch is not
    // fetched again.
    EXPECT_EQ(server.requestCount(), 2u);
    EXPECT_TRUE(CacheFiles().empty());
}

TEST_F(AssetManagerTest, NameThatWouldLeaveTheCacheFolderIsRefusedWithoutARequest) {
    server.SetReplyForPath("/x", {200, "", bytes, false});
    // Covers the empty name, both dot names, an absolute path and both kinds of slash. "a/b" would
    // stay inside the folder, yet a separator is enough for a refusal.
    const std::vector<std::string> names = {"", "..", "../escaped", "a/b", "..\\escaped", "/tmp/escaped",
                                            "."};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        auto d = Start(AssetManager::AssetType::Table, name, server.Url("/x"), Md5(bytes));
        ASSERT_TRUE(Finish(*d));
        EXPECT_EQ(*d->result, 0);
    }
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_TRUE(CacheFiles().empty());
    // This is where "../escaped" would land. For "/d/cache/" the first parent_path only drops the
    // final slash and the second gives "/d".
    EXPECT_FALSE(std::filesystem::exists(
        std::filesystem::path(CacheFolder::path()).parent_path().parent_path() / "escaped"));
}

TEST_F(AssetManagerTest, RequestErrorGivesZeroAndAStalledOneMinusOne) {
    server.SetReplyForPath("/missing", {404, "", "not here", false});
    server.SetReplyForPath("/silent", {200, "", "", true});
    struct Case {
        const char* path;
        float timeOut;
        int result;
    };
    const Case cases[] = {{"/missing", 1e6f, 0}, {"/silent", 0.5f, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // The version matches the body of the 404 reply, so that case has to fail on the status
        // and not on the digest.
        auto d =
            Start(AssetManager::AssetType::Table, "Stages", server.Url(c.path), Md5("not here"), c.timeOut);
        ASSERT_TRUE(Finish(*d));
        EXPECT_EQ(*d->result, c.result);
        EXPECT_FALSE(AssetManager::Instance()->isDownloading());
    }
    EXPECT_TRUE(CacheFiles().empty());
}

TEST_F(AssetManagerTest, FileAlreadyCachedWithItsVersionIsNotFetchedAgain) {
    ASSERT_TRUE(CacheFolder::WriteAtomically(CacheFolder::path() + "sound.abpack", bytes));
    auto d = Start(AssetManager::AssetType::AssetBundle, "sound", server.Url("/b/sound"), Md5(bytes));
    ASSERT_TRUE(Finish(*d));
    EXPECT_EQ(*d->result, 1);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_NE(AssetManager::LoadAssetBundle("sound"), nullptr);

    // A registered name completes at once.
    auto again = Start(AssetManager::AssetType::AssetBundle, "sound", server.Url("/b/sound"), Md5(bytes));
    // Read without Finish, so the callback has to run inside LoadAsset.
    ASSERT_TRUE(again->result.has_value());
    EXPECT_EQ(*again->result, 1);
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(AssetManagerTest, StaleCachedFileIsReplacedByTheDownload) {
    ASSERT_TRUE(CacheFolder::WriteAtomically(CacheFolder::path() + "Stages", "old table"));
    server.SetReplyForPath("/t/Stages", {200, "", bytes, false});
    auto d = Start(AssetManager::AssetType::Table, "Stages", server.Url("/t/Stages"), Md5(bytes));
    ASSERT_TRUE(Finish(*d));
    EXPECT_EQ(*d->result, 1);
    EXPECT_EQ(CacheFolder::ReadAll(CacheFolder::path() + "Stages"), bytes);
    // A table is a plain file: nothing is registered for it.
    EXPECT_EQ(AssetManager::LoadAssetBundle("Stages"), nullptr);
}

TEST_F(AssetManagerTest, QueueRunsOneAtATimeAndWaitsAfterAFailure) {
    server.SetReplyForPath("/ok", {200, "", bytes, false});
    server.SetReplyForPath("/missing", {404, "", "", false});
    auto first = Start(AssetManager::AssetType::Table, "first", server.Url("/ok"), Md5(bytes));
    auto failing = Start(AssetManager::AssetType::Table, "failing", server.Url("/missing"), Md5(bytes));
    auto waiting = Start(AssetManager::AssetType::Table, "waiting", server.Url("/ok"), Md5(bytes));
    // Two and not three, because the first request is already running.
    EXPECT_EQ(AssetManager::Instance()->queuedCount(), 2u);
    ASSERT_TRUE(Finish(*failing));
    // Holds without a wait of its own, since the failing request can start only after the first
    // has ended.
    EXPECT_EQ(first->result, std::optional<int>(1));
    EXPECT_EQ(*failing->result, 0);
    // After a failure the queue stands until the next request.
    for (int frame = 0; frame < 20; ++frame) t.Step();
    EXPECT_FALSE(waiting->result.has_value());
    EXPECT_EQ(AssetManager::Instance()->queuedCount(), 1u);

    auto last = Start(AssetManager::AssetType::Table, "last", server.Url("/ok"), Md5(bytes));
    ASSERT_TRUE(Finish(*last));
    // The new request sets the queue going again, and the older entry runs first, so it has its
    // result by the time the last one ends.
    EXPECT_EQ(waiting->result, std::optional<int>(1));
    EXPECT_EQ(*last->result, 1);
    const std::vector<LocalHttpServer::Captured> seen = server.requests();
    ASSERT_EQ(seen.size(), 4u);
    const char* order[] = {"/ok?", "/missing?", "/ok?", "/ok?"};
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_EQ(seen[i].target.rfind(order[i], 0), 0u) << seen[i].target;
}

TEST_F(AssetManagerTest, RegisteredBundleChangedOnDiskNoLongerLoads) {
    server.SetReplyForPath("/b/template", {200, "", bytes, false});
    auto d = Start(AssetManager::AssetType::AssetBundle, "template", server.Url("/b/template"), Md5(bytes));
    ASSERT_TRUE(Finish(*d));
    ASSERT_EQ(*d->result, 1);
    ASSERT_TRUE(CacheFolder::WriteAtomically(CacheFolder::path() + "template.abpack", "swapped"));
    // Registration is not enough: the content on disk no longer has the digest it was registered
    // with.
    EXPECT_EQ(AssetManager::LoadAssetBundle("template"), nullptr);
}

TEST_F(AssetManagerTest, UnitBundlesAreRegisteredFromTheUnitFolder) {
    const std::filesystem::path unitFolder = CacheFolder::path() + "template_unit";
    std::filesystem::create_directories(unitFolder);
    ASSERT_TRUE(CacheFolder::WriteAtomically(unitFolder / "bear.abpack", "bear"));
    ASSERT_TRUE(CacheFolder::WriteAtomically(unitFolder / "notes.txt", "skip"));
    // Set before the download because the served bytes are no real archive; with the flag on, the
    // files placed above are registered as they are.
    PrefsManager::IsUnzipUnitAsset(true);
    server.SetReplyForPath("/b/template_unit", {200, "", bytes, false});
    auto d = Start(AssetManager::AssetType::AssetBundle, "template_unit", server.Url("/b/template_unit"),
                   Md5(bytes));
    ASSERT_TRUE(Finish(*d));
    EXPECT_EQ(*d->result, 1);
    EXPECT_EQ(CacheFolder::ReadAll(CacheFolder::path() + "template_unit.zip"), bytes);
    EXPECT_TRUE(PrefsManager::IsUnzipUnitAsset());
    // Units are found by file name without the extension, and notes.txt is left out for not being
    // a bundle.
    Ref* bear = AssetManager::LoadUnitAssetBundle("bear");
    ASSERT_NE(bear, nullptr);
    EXPECT_EQ(*bear->bytes(), "bear");
    EXPECT_EQ(AssetManager::LoadUnitAssetBundle("notes"), nullptr);
}
