/*
 * Takes pictures through ImageLoader from a local HTTP server to the disk cache, the memory cache
 * and the widget or renderer that shows them. Most tests call DisplayImage with a Record callback,
 * step frames through WaitFor until it has run, and then compare pixels, cache files and the
 * number of requests the server saw. That number tells a cache hit from a download. The loader's
 * state is static, so the fixture resets it around each test; a reset within a test plays a
 * restart that keeps the files. One test uses the fake client instead, to read the method and
 * time-out of a request.
 */
#include "foundation/ImageLoader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "foundation/ResourcesManager.h"
#include "foundation/Util.h"
#include "platform/base/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture2D.h"
#include "platform/resources/Device.h"
#include "platform/testing/LocalHttpServer.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UITexture.h"

using namespace Tollbrook;
using platform::Color32;
using platform::Texture2D;
using platform::UITexture;
using platform::nettest::LocalHttpServer;

namespace {

// Builds a picture of one colour and returns its PNG bytes as a string, the form in which the
// server takes a reply body. Tests tell pictures apart by size and colour.
std::string Png(int width, int height, Color32 fill) {
    Texture2D picture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) picture.SetPixel(x, y, fill);
    const std::vector<uint8_t> bytes = picture.EncodeToPNG();
    return {bytes.begin(), bytes.end()};
}

// A file that cannot be opened gives an empty vector and not an error, so the caller checks first
// that the file exists.
std::vector<uint8_t> ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sets a file's last access to `age` ago.
void SetAccessAge(const std::filesystem::path& file, std::chrono::hours age) {
    const auto then = std::chrono::system_clock::now() - age;
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(then.time_since_epoch()).count();
    // The first entry is the access time, the second the modification time, which UTIME_OMIT
    // leaves as it is. A file written by the test therefore stays newly modified, and only its
    // last access looks old.
    const timespec times[2] = {{static_cast<time_t>(seconds), 0}, {0, UTIME_OMIT}};
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

// One display's outcome as its callback saw it.
struct Outcome {
    // Empty until the callback runs, so a request that was never answered differs from one that
    // reported failure.
    std::optional<bool> shown;
    // Counted, not flagged, so that a callback run twice is noticed.
    int calls = 0;
};

// Gives each test its own content folder, application and server, and a loader with empty memory
// caches.
class ImageLoaderTest : public ::testing::Test {
protected:
    static constexpr Color32 kRed{200, 10, 20, 255};
    static constexpr Color32 kBlue{5, 6, 250, 128};

    // The caches are static and outlive a test. Anything left by an earlier test in the same
    // process could turn an expected miss into a hit.
    ImageLoaderTest() : t(Options(m_content)) {
        platform::Log::echo(false);
        ResourcesManager::cachedAsset().clear();
        ImageLoader::ResetForTest();
        // The two standard pictures differ in width, height and colour, and the blue one is half
        // transparent, so a swapped picture or a lost alpha value shows up.
        m_server.SetReply("/red.png", {200, "Content-Type: image/png\r\n", Png(2, 3, kRed)});
        m_server.SetReply("/blue.png", {200, "", Png(4, 1, kBlue)});
    }
    // This body runs before the members are destroyed, so the loader drops its state while the
    // application still exists.
    ~ImageLoaderTest() override {
        ImageLoader::ResetForTest();
        ResourcesManager::cachedAsset().clear();
    }

    // Static because it runs while the fixture is still being built. The default photo is written
    // before the application gets the folder. Its content is not a real picture, which is enough
    // because the tests compare only the texture's path.
    static platform::TestOptions Options(platform::TempFolder& content) {
        content.Write("UIPicture/photo_default.bytes", "default photo");
        platform::TestOptions options;
        options.contentRoot = content.path();
        options.realHttp = true;
        return options;
    }

    // Makes a new object on each call, even for a name already used, so a loop starts each case
    // with a widget that has shown nothing yet.
    static UITexture* NewWidget(const char* name = "photo") {
        return platform::SceneObject::Create(name)->AddComponent<UITexture>();
    }
    // The callback writes through a reference, so the outcome must stay alive until the request
    // has ended or been stopped.
    static std::function<void(bool)> Record(Outcome& outcome) {
        return [&outcome](bool shown) {
            outcome.shown = shown;
            ++outcome.calls;
        };
    }
    // Runs frames, letting the local server answer between them, until `done` holds (10 s at most).
    template <class F>
    bool WaitFor(F done) {
        // The limit is real time and not a number of frames, because the answers come over real
        // sockets while the frames run.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            t.Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    std::filesystem::path CacheFolder() { return t.app().device().cacheFolder() / "fb_photo_cache"; }
    // Builds the path from the digest without asking the loader. The test of the file names checks
    // that the loader uses the same digest.
    std::filesystem::path CacheFile(const std::string& url) { return CacheFolder() / Util::MD5(url); }

    // The size is asserted first, and a mismatch leaves the helper before the loop would read
    // pixels outside the picture.
    static void ExpectAllPixels(const Texture2D& picture, int width, int height, Color32 fill) {
        ASSERT_EQ(picture.width(), width);
        ASSERT_EQ(picture.height(), height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) EXPECT_EQ(picture.GetPixel(x, y), fill) << x << "," << y;
    }

    // Must be declared before the application, whose initialiser writes into this folder. It is
    // also destroyed after the application for the same reason.
    platform::TempFolder m_content{"kw-photos"};
    platform::TestApplication t;
    LocalHttpServer m_server;
};

}  // namespace

// Follows a picture that is in neither cache through the whole path: default photo, download, file
// on disk, widget.
TEST_F(ImageLoaderTest, MissShowsTheDefaultThenDownloadsStoresAndShowsThePicture) {
    UITexture* photo = NewWidget();
    const std::string url = m_server.Url("/red.png");
    Outcome outcome;
    ImageLoader::DisplayImage(photo, url, 0, true, true, Record(outcome));

    // No frame has run since the call, so the default must be set within DisplayImage itself.
    EXPECT_EQ(photo->texturePath(), "UIPicture/photo_default") << "the default shows while loading";
    ASSERT_TRUE(WaitFor([&] { return outcome.calls > 0; }));
    EXPECT_EQ(outcome.shown, true);
    EXPECT_EQ(outcome.calls, 1);

    ASSERT_NE(photo->mainTexture(), nullptr);
    // The path of the default is cleared once the picture is shown; the widget does not keep both.
    EXPECT_EQ(photo->texturePath(), "");
    ExpectAllPixels(*photo->mainTexture(), 2, 3, kRed);
    EXPECT_EQ(photo->width(), 2) << "pixel-perfect sizes the widget to the picture";
    EXPECT_EQ(photo->height(), 3);

    ASSERT_EQ(m_server.requestCount(), 1u);
    EXPECT_EQ(m_server.requests()[0].method, "GET");
    EXPECT_EQ(m_server.requests()[0].target, "/red.png");

    const std::filesystem::path stored = CacheFile(url);
    ASSERT_TRUE(std::filesystem::exists(stored)) << stored;
    // Starts at 1 by 1, so the 2 by 3 expected below can only come from the stored file.
    Texture2D fromDisk(1, 1);
    ASSERT_TRUE(fromDisk.LoadImage(ReadFile(stored)));
    ExpectAllPixels(fromDisk, 2, 3, kRed);
    // The stored file must also be listed under its digest, not only exist on disk.
    const auto& listed = ImageLoader::localFileHash();
    EXPECT_NE(std::find(listed.begin(), listed.end(), Util::MD5(url)), listed.end());
}

TEST_F(ImageLoaderTest, MemoryHitShowsTheSameTextureWithoutARequest) {
    const std::string url = m_server.Url("/red.png");
    Outcome first;
    UITexture* a = NewWidget("a");
    ImageLoader::DisplayImage(a, url, 0, true, false, Record(first));
    ASSERT_TRUE(WaitFor([&] { return first.calls > 0; }));
    ASSERT_EQ(m_server.requestCount(), 1u);
    // With the file gone, a loader that skipped its memory cache would have to download again, and
    // the request count would rise to 2.
    std::filesystem::remove(CacheFile(url));

    Outcome second;
    UITexture* b = NewWidget("b");
    ImageLoader::DisplayImage(b, url, 0, true, false, Record(second));
    ASSERT_TRUE(WaitFor([&] { return second.calls > 0; }));
    EXPECT_EQ(second.shown, true);
    // The pointers are compared, so an equal copy of the picture would not pass.
    EXPECT_EQ(b->mainTexture(), a->mainTexture());
    EXPECT_EQ(m_server.requestCount(), 1u) << "no second request";
    EXPECT_FALSE(std::filesystem::exists(CacheFile(url))) << "the disk is not touched either";
}

// The first display leaves the file on disk, and the second must be served from it. The count
// therefore stays at the single request of the first.
TEST_F(ImageLoaderTest, DiskHitAfterRestartReadsTheFileWithoutARequest) {
    const std::string url = m_server.Url("/blue.png");
    Outcome first;
    ImageLoader::DisplayImage(NewWidget("a"), url, 0, true, false, Record(first));
    ASSERT_TRUE(WaitFor([&] { return first.calls > 0; }));
    ASSERT_EQ(m_server.requestCount(), 1u);

    // A new process: memory caches gone, the cache folder kept.
    ImageLoader::ResetForTest();
    Outcome second;
    UITexture* b = NewWidget("b");
    ImageLoader::DisplayImage(b, url, 0, false, false, Record(second));
    ASSERT_TRUE(WaitFor([&] { return second.calls > 0; }));
    EXPECT_EQ(second.shown, true);
    ASSERT_NE(b->mainTexture(), nullptr);
    ExpectAllPixels(*b->mainTexture(), 4, 1, kBlue);
    EXPECT_EQ(m_server.requestCount(), 1u);
}

TEST_F(ImageLoaderTest, FailedDownloadShowsTheDefaultReportsFailureAndTheQueueGoesOn) {
    // Kept as a whole picture so that the truncated case can send its first half: a valid start
    // that cannot be decoded to the end.
    const std::string png = Png(2, 2, kRed);
    struct Case {
        const char* name;
        std::string path;
        LocalHttpServer::Reply reply;
    };
    // Covers both kinds of failure: an HTTP error code, and a 200 reply whose body is no usable
    // picture.
    const std::vector<Case> cases = {
        {"not found", "/missing.png", {404, "", "no such photo"}},
        {"server error", "/broken.png", {500, "", ""}},
        {"not a picture", "/page.png", {200, "", "<html>hello</html>"}},
        {"truncated picture", "/cut.png", {200, "", png.substr(0, png.size() / 2)}},
        {"empty body", "/empty.png", {200, "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_server.SetReply(c.path, c.reply);
        const std::string badUrl = m_server.Url(c.path);
        UITexture* bad = NewWidget("bad");
        UITexture* good = NewWidget("good");
        Outcome badOutcome;
        Outcome goodOutcome;
        ImageLoader::DisplayImage(bad, badUrl, 0, true, false, Record(badOutcome));
        // Queued behind the bad request, so it can only finish if the failure releases the queue.
        // In the first case it is a download; in later ones the picture is already in memory.
        ImageLoader::DisplayImage(good, m_server.Url("/blue.png"), 0, true, false, Record(goodOutcome));

        // Waiting for the second request is enough, since the first must have ended before it.
        ASSERT_TRUE(WaitFor([&] { return goodOutcome.calls > 0; }));
        EXPECT_EQ(badOutcome.shown, false);
        EXPECT_EQ(badOutcome.calls, 1);
        EXPECT_EQ(bad->mainTexture(), nullptr) << "never a broken texture";
        EXPECT_EQ(bad->texturePath(), "UIPicture/photo_default");
        // A failure must leave nothing behind in memory or on disk, or the next request would find
        // it there and not try the server again.
        EXPECT_FALSE(ImageLoader::cachedTexture().contains(badUrl));
        EXPECT_FALSE(std::filesystem::exists(CacheFile(badUrl)));
        EXPECT_EQ(goodOutcome.shown, true);
        ASSERT_NE(good->mainTexture(), nullptr);
        ExpectAllPixels(*good->mainTexture(), 4, 1, kBlue);

        // A failed address is tried again by the next request for it.
        Outcome again;
        ImageLoader::DisplayImage(bad, badUrl, 0, true, false, Record(again));
        ASSERT_TRUE(WaitFor([&] { return again.calls > 0; }));
        EXPECT_EQ(again.shown, false);
        size_t tries = 0;
        // Counts only this case's path. Two displays must give exactly two requests: one each,
        // with no automatic retry and no remembered failure.
        for (const auto& request : m_server.requests()) tries += request.target == c.path ? 1 : 0;
        EXPECT_EQ(tries, 2u);
    }
}

// Unlike the failures above, these never receive an HTTP reply. One connection is refused at once;
// the other is accepted and then stays silent until the time-out.
TEST_F(ImageLoaderTest, RefusedConnectionAndTimeOutEndAsFailuresAndTheNextRequestRuns) {
    m_server.SetReply("/silent.png", {200, "", "", true});
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"refused", "http://127.0.0.1:" + std::to_string(LocalHttpServer::RefusingPort()) + "/x.png"},
        {"no answer", m_server.Url("/silent.png")},
    };
    for (const auto& [name, badUrl] : cases) {
        SCOPED_TRACE(name);
        // Drops the pictures kept in memory by the previous case, so both cases start alike.
        ImageLoader::ResetForTest();
        // Short, so the silent server is given up on well inside the wait.
        ImageLoader::downloadTimeoutSeconds(0.3);
        Outcome badOutcome;
        Outcome goodOutcome;
        UITexture* bad = NewWidget("bad");
        UITexture* good = NewWidget("good");
        ImageLoader::DisplayImage(bad, badUrl, 0, false, false, Record(badOutcome));
        ImageLoader::DisplayImage(good, m_server.Url("/red.png"), 0, false, false, Record(goodOutcome));
        ASSERT_TRUE(WaitFor([&] { return goodOutcome.calls > 0; }));
        EXPECT_EQ(badOutcome.shown, false);
        EXPECT_EQ(bad->mainTexture(), nullptr);
        EXPECT_EQ(goodOutcome.shown, true);
        EXPECT_NE(good->mainTexture(), nullptr);
    }
}

// Does not use the fixture, because the default application options give the fake client, which
// records each request with its time-out.
TEST(ImageLoader, DownloadsAreGetsWithTheDefaultTimeOut) {
    platform::TempFolder content("kw-photos");
    content.Write("UIPicture/photo_default.bytes", "default photo");
    platform::TestApplication t(platform::TestOptions{content.path()});
    platform::Log::echo(false);
    ImageLoader::ResetForTest();
    auto* photo = platform::SceneObject::Create("photo")->AddComponent<UITexture>();
    bool done = false;
    ImageLoader::DisplayImage(photo, "http://photos.example/1.png", 0, true, false,
                              [&](bool) { done = true; });
    // Checked before a frame runs: with an idle loader the request goes out within the call.
    ASSERT_EQ(t.http().requests().size(), 1u);
    EXPECT_EQ(t.http().requests()[0].method, platform::FakeHttpClient::Method::Get);
    EXPECT_EQ(t.http().requests()[0].url, "http://photos.example/1.png");
    EXPECT_EQ(t.http().requests()[0].timeoutSeconds, ImageLoader::kDefaultDownloadTimeoutSeconds);
    EXPECT_GT(ImageLoader::kDefaultDownloadTimeoutSeconds, 0.0);
    // Only the end of the request matters here, so the callback ignores whether the picture was
    // shown.
    ASSERT_TRUE(t.RunUntil([&] { return done; }, 10));
    // There is no fixture to clean up here, so the static state is dropped by hand while the
    // application is still alive.
    ImageLoader::ResetForTest();
}

// The silent download would block the queue until its time-out. Both ways of stopping it, Cancel
// and a new request for the same widget, must free the queue and keep the order of those waiting.
TEST_F(ImageLoaderTest, StoppingTheShownRequestLetsTheWaitingOnesRun) {
    m_server.SetReply("/silent.png", {200, "", "", true});
    struct Case {
        const char* name;
        bool byNewRequest;  // else by Cancel
    };
    for (const Case& c : std::vector<Case>{{"cancel", false}, {"new request for the same widget", true}}) {
        SCOPED_TRACE(c.name);
        ImageLoader::ResetForTest();
        // The server is shared by both cases, so the wait below compares with the count at the
        // start of this case and not with zero.
        const size_t before = m_server.requestCount();
        UITexture* stuck = NewWidget("stuck");
        UITexture* second = NewWidget("second");
        UITexture* third = NewWidget("third");
        Outcome stuckOutcome;
        Outcome replaced;
        Outcome secondOutcome;
        Outcome thirdOutcome;
        std::vector<std::string> order;
        ImageLoader::DisplayImage(stuck, m_server.Url("/silent.png"), 0, true, false, Record(stuckOutcome));
        ImageLoader::DisplayImage(second, m_server.Url("/red.png"), 0, true, false, [&](bool shown) {
            secondOutcome.shown = shown;
            order.push_back("second");
        });
        ImageLoader::DisplayImage(third, m_server.Url("/blue.png"), 0, true, false, [&](bool shown) {
            thirdOutcome.shown = shown;
            order.push_back("third");
        });
        // Stopping must hit a download that has really reached the server, not one about to start.
        ASSERT_TRUE(WaitFor([&] { return m_server.requestCount() > before; })) << "the first download runs";
        // The running request is not part of the count; only the second and third are waiting.
        EXPECT_EQ(ImageLoader::Instance()->waitingCount(), 2u);

        if (c.byNewRequest) {
            ImageLoader::DisplayImage(stuck, m_server.Url("/blue.png"), 0, true, false, Record(replaced));
        } else {
            ImageLoader::Cancel(platform::Ref<UITexture>(stuck));
        }
        // The replacement has a callback of its own outside the order list, so it is waited for
        // separately, and only in the case that makes one.
        ASSERT_TRUE(WaitFor([&] { return order.size() == 2 && (!c.byNewRequest || replaced.calls > 0); }));
        EXPECT_EQ(order, (std::vector<std::string>{"second", "third"}));
        EXPECT_EQ(secondOutcome.shown, true);
        EXPECT_EQ(thirdOutcome.shown, true);
        EXPECT_EQ(stuckOutcome.calls, 0) << "a stopped request's callback never runs";
        if (c.byNewRequest) {
            EXPECT_EQ(replaced.shown, true);
            ASSERT_NE(stuck->mainTexture(), nullptr);
            ExpectAllPixels(*stuck->mainTexture(), 4, 1, kBlue);
        } else {
            // Cancel does not clear the widget; it keeps the default that was set when the request
            // was made.
            EXPECT_EQ(stuck->texturePath(), "UIPicture/photo_default");
        }
        // After the last callback nothing may be marked as running or waiting, or later requests
        // would be held up.
        EXPECT_FALSE(ImageLoader::Instance()->isDisplaying());
        EXPECT_EQ(ImageLoader::Instance()->waitingCount(), 0u);
    }
}

TEST_F(ImageLoaderTest, SecondRequestForAWaitingWidgetReplacesTheFirst) {
    m_server.SetReply("/silent.png", {200, "", "", true});
    UITexture* busy = NewWidget("busy");
    UITexture* photo = NewWidget("photo");
    Outcome busyOutcome;
    Outcome first;
    Outcome second;
    // Keeps the loader busy, so that both requests for the photo stay in the queue and the second
    // meets the first there.
    ImageLoader::DisplayImage(busy, m_server.Url("/silent.png"), 0, false, false, Record(busyOutcome));
    ImageLoader::DisplayImage(photo, m_server.Url("/red.png"), 0, false, false, Record(first));
    ImageLoader::DisplayImage(photo, m_server.Url("/blue.png"), 0, false, false, Record(second));
    // Still 1 after two requests for the same widget: the later one took the place of the earlier.
    EXPECT_EQ(ImageLoader::Instance()->waitingCount(), 1u);
    ImageLoader::Cancel(platform::Ref<UITexture>(busy));

    ASSERT_TRUE(WaitFor([&] { return second.calls > 0; }));
    EXPECT_EQ(first.calls, 0);
    ASSERT_NE(photo->mainTexture(), nullptr);
    ExpectAllPixels(*photo->mainTexture(), 4, 1, kBlue);
    // The replaced address was never loaded at all, not merely loaded and left unshown.
    EXPECT_FALSE(ImageLoader::cachedTexture().contains(m_server.Url("/red.png")));
}

TEST_F(ImageLoaderTest, EmptyAddressShowsOnlyTheDefault) {
    UITexture* photo = NewWidget();
    Outcome outcome;
    ImageLoader::DisplayImage(photo, "", 0, true, false, Record(outcome));
    // A few frames give a wrongly queued request or a late callback time to show itself.
    t.Step(3);
    EXPECT_EQ(photo->texturePath(), "UIPicture/photo_default");
    // An empty address counts neither as success nor as failure, so a caller must not wait for its
    // callback.
    EXPECT_EQ(outcome.calls, 0);
    EXPECT_EQ(ImageLoader::Instance()->waitingCount(), 0u);
    EXPECT_EQ(m_server.requestCount(), 0u);
}

TEST_F(ImageLoaderTest, DamagedCacheFileShowsTheDefaultAndIsDownloadedAgainNextTime) {
    const std::string url = m_server.Url("/red.png");
    std::filesystem::create_directories(CacheFolder());
    const std::string png = Png(2, 3, kRed);
    // The final chunk of a PNG takes 12 bytes, so cutting 20 also damages the chunk before it. The
    // file still starts like a valid picture.
    std::ofstream(CacheFile(url), std::ios::binary) << png.substr(0, png.size() - 20);

    UITexture* photo = NewWidget();
    Outcome first;
    ImageLoader::DisplayImage(photo, url, 0, true, false, Record(first));
    ASSERT_TRUE(WaitFor([&] { return first.calls > 0; }));
    // The damaged file ends this request as a failure. It does not fall back to a download, as the
    // count of 0 below shows.
    EXPECT_EQ(first.shown, false);
    EXPECT_EQ(photo->mainTexture(), nullptr);
    EXPECT_EQ(photo->texturePath(), "UIPicture/photo_default");
    EXPECT_EQ(m_server.requestCount(), 0u);
    // The bad file has to be deleted, or each later request would fail on it in the same way.
    EXPECT_FALSE(std::filesystem::exists(CacheFile(url)));

    Outcome second;
    ImageLoader::DisplayImage(photo, url, 0, true, false, Record(second));
    ASSERT_TRUE(WaitFor([&] { return second.calls > 0; }));
    EXPECT_EQ(second.shown, true);
    EXPECT_EQ(m_server.requestCount(), 1u);
    ASSERT_NE(photo->mainTexture(), nullptr);
    ExpectAllPixels(*photo->mainTexture(), 2, 3, kRed);
}

TEST_F(ImageLoaderTest, CacheFileNamesAreDigestsThatStayInTheCacheFolder) {
    const std::vector<std::string> urls = {"../../etc/passwd",
                                           "http://x/a/../../b.png",
                                           "..\\..\\win.ini",
                                           "",
                                           "http://example.com/photo?id=1&size=/big",
                                           "/abs/olute"};
    // A digest of 32 characters from 0-9 and A-F has no room for a slash, a backslash or a dot, so
    // an address cannot lead the path out of the folder. The empty address gets a digest too.
    for (const std::string& url : urls) {
        SCOPED_TRACE(url);
        const std::string name = ImageLoader::CacheFileName(url);
        ASSERT_EQ(name.size(), 32u);
        for (char ch : name) EXPECT_TRUE((ch >= '0' && ch <= '9') || (ch >= 'A' && ch <= 'F')) << ch;
        EXPECT_EQ(name, Util::MD5(url));
    }
    // A stored picture lands directly in the folder, whatever its address.
    const std::string hostile = m_server.Url("/../../red.png");
    m_server.SetReply("/../../red.png", {200, "", Png(1, 1, kRed)});
    Outcome outcome;
    ImageLoader::DisplayImage(NewWidget(), hostile, 0, false, false, Record(outcome));
    ASSERT_TRUE(WaitFor([&] { return outcome.calls > 0; }));
    std::vector<std::filesystem::path> files;
    // Walks the whole cache folder of the device, so a picture stored beside or below the expected
    // folder would be found as well.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(t.app().device().cacheFolder()))
        if (entry.is_regular_file()) files.push_back(entry.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].parent_path(), CacheFolder());
}

TEST_F(ImageLoaderTest, StartForgetsFilesUntouchedForSevenDaysAndListsTheRest) {
    std::filesystem::create_directories(CacheFolder());
    struct Case {
        const char* name;
        int hours;
        bool kept;
    };
    // The limit is 168 hours. The middle cases sit at 167 and 169, which leaves an hour on each
    // side, so the time the test itself takes cannot change the result.
    const std::vector<Case> cases = {
        {"0123456789ABCDEF0123456789ABCDEF", 1, true},
        {"11111111111111111111111111111111", 24 * 7 - 1, true},
        {"22222222222222222222222222222222", 24 * 7 + 1, false},
        {"33333333333333333333333333333333", 24 * 30, false},
    };
    for (const Case& c : cases) {
        // The stream is a temporary and closes at the end of this statement. The write is
        // therefore finished before the access time is set and cannot disturb it.
        std::ofstream(CacheFolder() / c.name) << "x";
        SetAccessAge(CacheFolder() / c.name, std::chrono::hours(c.hours));
    }
    // The fixture has reset the loader, so this call starts it, and the clean-up happens then. The
    // files must be in place before it.
    ImageLoader::Instance();
    const auto& listed = ImageLoader::localFileHash();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(std::filesystem::exists(CacheFolder() / c.name), c.kept);
        // The list must agree with the disk: a deleted file may not stay listed, and a kept one
        // must be found.
        EXPECT_EQ(std::find(listed.begin(), listed.end(), c.name) != listed.end(), c.kept);
    }
}

TEST_F(ImageLoaderTest, RoundedCopyClearsOnlyTheCornersOutsideTheEllipse) {
    auto source = std::make_shared<Texture2D>(20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) source->SetPixel(x, y, kRed);
    // Share 0.25: a radius of 5 pixels in every corner; a pixel goes when its centre lies outside the circle.
    const std::shared_ptr<Texture2D> rounded = ImageLoader::GetRoundedTexture(source, 0.25f);
    ASSERT_NE(rounded, nullptr);
    ASSERT_NE(rounded, source);
    // Cleared pixels become fully transparent white and do not keep the red of the source.
    const Color32 clear{255, 255, 255, 0};
    struct Case {
        int x, y;
        bool cleared;
    };
    // With the corner's circle centred at 5,5, the pixel 2,0 has its centre at 2.5,0.5: 6.25 +
    // 20.25 = 26.5, more than 25, so it goes. For 3,0 the sum is 2.25 + 20.25 = 22.5 and it stays.
    // Pixel 1,1 just stays with 24.5. The other corners mirror this: 19,18 matches 0,1 with 32.5
    // and goes.
    const std::vector<Case> cases = {
        {0, 0, true},    {19, 0, true},
        {0, 19, true},   {19, 19, true},  // the four corner pixels
        {2, 0, true},    {0, 2, true},
        {3, 0, false},   {0, 3, false},  // where the curve meets the edges
        {1, 1, false},   {17, 0, true},
        {16, 0, false},  {19, 18, true},  // inside the curve, mirrored corners
        {18, 18, false}, {10, 0, false},
        {0, 10, false},  {10, 10, false},  // edges and middle untouched
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(rounded->GetPixel(c.x, c.y), c.cleared ? clear : kRed);
    }
    EXPECT_EQ(source->GetPixel(0, 0), kRed) << "the source is left alone";
    // The copy is kept per source and not per share, so a later call with 0.4 gets the copy made
    // with 0.25.
    EXPECT_EQ(ImageLoader::GetRoundedTexture(source, 0.4f), rounded) << "one copy per source";
}

TEST_F(ImageLoaderTest, RoundedShareAboveOneHundredthShowsTheRoundedCopy) {
    m_server.SetReply("/big.png", {200, "", Png(20, 20, kRed)});
    const std::string url = m_server.Url("/big.png");
    struct Case {
        float share;
        bool rounded;
    };
    // The limit itself is not rounded: 0.01 shows the plain picture just as 0 does.
    for (const Case& c : std::vector<Case>{{0.01f, false}, {0, false}, {0.3f, true}}) {
        SCOPED_TRACE(c.share);
        UITexture* photo = NewWidget();
        Outcome outcome;
        ImageLoader::DisplayImage(photo, url, c.share, false, false, Record(outcome));
        ASSERT_TRUE(WaitFor([&] { return outcome.calls > 0; }));
        // The memory cache holds the unrounded picture under the address. The rounded copy is a
        // separate texture, so the same address can be shown both ways.
        const auto& cached = ImageLoader::cachedTexture().at(url);
        ASSERT_NE(photo->mainTexture(), nullptr);
        EXPECT_EQ(photo->mainTexture() != cached, c.rounded);
        // At a share of 0.3 the radius is 6 pixels, which puts the corner pixel well outside the
        // curve.
        EXPECT_EQ(photo->mainTexture()->GetPixel(0, 0).a, c.rounded ? 0 : 255);
    }
}

TEST_F(ImageLoaderTest, RendererGetsAMaterialCopyWithThePicture) {
    auto* renderer = platform::SceneObject::Create("avatar")->AddComponent<platform::MeshRenderer>();
    auto shared = ImageLoader::getMaterial();
    // Set before the display, so the renderer has a material that the loader could wrongly change.
    renderer->sharedMaterial(shared);
    Outcome outcome;
    ImageLoader::DisplayImage(platform::Ref<platform::Renderer>(renderer), m_server.Url("/blue.png"), 0, true,
                              false, Record(outcome));
    // As with widgets, the default is in place before a frame has run.
    EXPECT_EQ(renderer->sharedMaterial()->mainTexture(), "UIPicture/photo_default");
    ASSERT_TRUE(WaitFor([&] { return outcome.calls > 0; }));
    EXPECT_EQ(outcome.shown, true);
    ASSERT_TRUE(renderer->hasMaterialCopy());
    ASSERT_NE(renderer->material()->mainTextureImage(), nullptr);
    ExpectAllPixels(*renderer->material()->mainTextureImage(), 4, 1, kBlue);
    // Other renderers may use the same material, so the picture may only go into this renderer's
    // copy.
    EXPECT_EQ(shared->mainTextureImage(), nullptr) << "the shared material is left alone";
}

TEST_F(ImageLoaderTest, CacheImagesLoadsEveryAddressOverItsRoutinesAndCallsBackOnce) {
    std::vector<std::string> urls;
    for (int i = 0; i < 7; ++i) {
        const std::string path = "/p" + std::to_string(i) + ".png";
        // Each picture has its own height, from 1 to 7, so the check below can tell whether an
        // address was stored with another one's picture.
        m_server.SetReply(path, {200, "", Png(1, i + 1, kBlue)});
        urls.push_back(m_server.Url(path));
    }
    m_server.SetReply("/gone.png", {404, "", ""});
    urls.push_back(m_server.Url("/gone.png"));
    // An empty entry must be skipped without a request and without keeping the callback from
    // running.
    urls.push_back("");
    int calls = 0;
    ImageLoader::CacheImages(urls, [&] { ++calls; });
    ASSERT_TRUE(WaitFor([&] { return calls > 0; }));
    // More frames after the first callback, so that a second one from another routine would be
    // counted.
    t.Step(3);
    EXPECT_EQ(calls, 1);
    // Seven pictures and the missing one make 8 requests; the empty address adds none.
    EXPECT_EQ(m_server.requestCount(), 8u);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(ImageLoader::cachedTexture().contains(urls[static_cast<size_t>(i)]));
        EXPECT_EQ(ImageLoader::cachedTexture().at(urls[static_cast<size_t>(i)])->height(), i + 1);
        EXPECT_TRUE(std::filesystem::exists(CacheFile(urls[static_cast<size_t>(i)])));
    }
    // The failed address is left out of the cache but does not stop the rest of the list.
    EXPECT_FALSE(ImageLoader::cachedTexture().contains(m_server.Url("/gone.png")));

    Outcome outcome;
    ImageLoader::DisplayImage(NewWidget(), urls[3], 0, false, false, Record(outcome));
    ASSERT_TRUE(WaitFor([&] { return outcome.calls > 0; }));
    EXPECT_EQ(m_server.requestCount(), 8u) << "pre-loaded pictures need no request";

    int emptyCalls = 0;
    ImageLoader::CacheImages({}, [&] { ++emptyCalls; });
    // No frame runs between the call and this check, so the callback is called from within
    // CacheImages.
    EXPECT_EQ(emptyCalls, 1) << "an empty list is done at once";
}

// Starts a pre-load while a picture is still loading for a widget. The interrupted display must
// not be lost: it finishes with its own picture and reports success.
TEST_F(ImageLoaderTest, CacheImagesDuringADisplayPutsTheDisplayBackInTheQueue) {
    UITexture* photo = NewWidget();
    Outcome outcome;
    ImageLoader::DisplayImage(photo, m_server.Url("/red.png"), 0, false, false, Record(outcome));
    // Makes sure that the display is running when CacheImages is called; otherwise the test would
    // pass without an interruption.
    ASSERT_TRUE(ImageLoader::Instance()->isDisplaying());
    int calls = 0;
    ImageLoader::CacheImages({m_server.Url("/blue.png")}, [&] { ++calls; });
    // Waits for both callbacks, and their order is left open.
    ASSERT_TRUE(WaitFor([&] { return calls > 0 && outcome.calls > 0; }));
    EXPECT_EQ(outcome.shown, true);
    ASSERT_NE(photo->mainTexture(), nullptr);
    ExpectAllPixels(*photo->mainTexture(), 2, 3, kRed);
    EXPECT_FALSE(ImageLoader::Instance()->isDisplaying());
}
