/*
 * Runs a whole Application on test services, mainly to pin down when settings are committed. A
 * behaviour or the test writes entries, the next Tick, Pause or Quit commits them, and the
 * application records whether that worked. Tests about data surviving use an SQLite file, while
 * tests about failure use a memory store whose commits can be made to fail.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/FixedClock.h"
#include "platform/base/SeededRandom.h"
#include "platform/core/Application.h"
#include "platform/core/Behaviour.h"
#include "platform/core/SceneObject.h"
#include "platform/net/FakeHttpClient.h"
#include "platform/net/MainLoopQueue.h"
#include "platform/resources/Device.h"
#include "platform/resources/Resources.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/storage/SqliteSettingsStore.h"
#include "platform/testing/TempFolder.h"

using namespace platform;

namespace {

// Builds an application around the given store and takes ownership of it. The seed and the clock
// are fixed so that runs repeat.
std::unique_ptr<Application> MakeApp(const std::filesystem::path& folder,
                                     std::unique_ptr<SettingsStore> settings) {
    ApplicationServices s;
    s.mainLoop = std::make_unique<MainLoopQueue>();
    s.settings = std::move(settings);
    s.resources = std::make_unique<Resources>(folder);
    s.device = std::make_unique<Device>(folder);
    // Uses the main loop made above, so that must exist first. Moving the services later moves
    // only the pointers, and the loop itself stays where it is.
    s.http = std::make_unique<FakeHttpClient>(*s.mainLoop);
    s.random = std::make_shared<SeededRandom>(1);
    s.clock = std::make_shared<FixedClock>();
    return std::make_unique<Application>(std::move(s));
}

// Keeps the settings in a file in the folder, so a second application on the same folder finds
// what the first one stored.
std::unique_ptr<Application> MakeApp(const std::filesystem::path& folder) {
    return MakeApp(folder, std::make_unique<SqliteSettingsStore>(folder / "settings.db"));
}

// Writes a batch of entries in one Update, as a manager saving its state does.
class Saver : public Behaviour {
public:
    // Goes into all three entries, so a reader can tell which frame's batch it sees and whether
    // the batch is whole.
    int frame = 0;

protected:
    void Update() override {
        ++frame;
        auto& settings = Application::current().settings();
        settings.SetInt("frame", frame);
        settings.SetString("SAVE_GOLD_KEY", "gold of frame " + std::to_string(frame));
        settings.SetString("SAVE_RECORD_KEY", "record of frame " + std::to_string(frame));
    }
};

}  // namespace

TEST(Application, SettingsWrittenInAFrameAreOnDiskAfterThatFrameAndSurviveReopening) {
    const TempFolder dir("kw-app");
    {
        auto app = MakeApp(dir.path());
        SceneObject::Create("saver")->AddComponent<Saver>();
        app->Tick(1.0 / 60);
        app->Tick(1.0 / 60);
        EXPECT_EQ(app->settings().pendingChanges(), 0u);
        // A second store on the same file sees frame 2 whole, though the first is still open.
        SqliteSettingsStore reader(dir.path() / "settings.db");
        EXPECT_EQ(reader.GetInt("frame"), 2);
        EXPECT_EQ(reader.GetString("SAVE_GOLD_KEY"), "gold of frame 2");
        EXPECT_EQ(reader.GetString("SAVE_RECORD_KEY"), "record of frame 2");
    }
    // The first application and the reader are gone by now, so this one can see only what reached
    // the file.
    auto reopened = MakeApp(dir.path());
    EXPECT_EQ(reopened->settings().GetInt("frame"), 2);
}

TEST(Application, PauseAndQuitReachBehavioursAndCommit) {
    const TempFolder dir("kw-app");
    // Static because the count must outlive the listener, which the quit destroys, and because a
    // local struct cannot use the function's ordinary locals.
    static int quits = 0;
    struct Listener : Behaviour {
        int pauses = 0;
        void OnApplicationPause(bool paused) override {
            if (paused) ++pauses;
        }
        void OnApplicationQuit() override { ++quits; }
    };
    auto app = MakeApp(dir.path());
    auto* l = SceneObject::Create("l")->AddComponent<Listener>();
    // Turns false once the behaviour is destroyed. The plain pointer cannot tell, so it must not
    // be used after Quit.
    Ref<Listener> handle(l);
    app->settings().SetInt("paused", 1);
    app->Pause(true);
    EXPECT_EQ(l->pauses, 1);
    EXPECT_EQ(app->settings().pendingChanges(), 0u);
    app->Quit();
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(app->quit());
}

namespace {

// Leaves the caller a plain pointer to the store, which the application owns; it is valid only
// while that application lives.
std::unique_ptr<Application> MakeAppWithMemoryStore(const std::filesystem::path& folder,
                                                    MemorySettingsStore*& store) {
    auto settings = std::make_unique<MemorySettingsStore>();
    // Must be read before the move, which leaves the unique_ptr empty.
    store = settings.get();
    return MakeApp(folder, std::move(settings));
}

}  // namespace

TEST(Application, FailedFrameCommitsAreCountedAndTheirChangesLandWithTheNextGoodOne) {
    const TempFolder dir("kw-app");
    MemorySettingsStore* store = nullptr;
    auto app = MakeAppWithMemoryStore(dir.path(), store);
    std::vector<std::string> reasons;
    // Copies each reason into a string, since a string_view does not own its text.
    app->onCommitFailure([&](std::string_view reason) { reasons.emplace_back(reason); });
    auto* saver = SceneObject::Create("saver")->AddComponent<Saver>();
    app->Tick(1.0 / 60);
    EXPECT_FALSE(app->lastCommitFailed());

    store->failCommits(true);
    app->Tick(1.0 / 60);
    app->Tick(1.0 / 60);
    EXPECT_TRUE(app->lastCommitFailed());
    EXPECT_EQ(app->failedCommitsInARow(), 2);
    EXPECT_EQ(reasons, (std::vector<std::string>{"commits are set to fail", "commits are set to fail"}));
    // Two failed frames wrote three keys each, yet 3 are pending and not 6, because a later write
    // to a key replaces the earlier one.
    EXPECT_EQ(store->pendingChanges(), 3u);

    store->failCommits(false);
    app->Tick(1.0 / 60);
    EXPECT_FALSE(app->lastCommitFailed());
    EXPECT_EQ(app->failedCommitsInARow(), 0);
    // The total stays at 2 while the count in a row goes back to zero.
    EXPECT_EQ(app->failedCommits(), 2);
    EXPECT_EQ(store->pendingChanges(), 0u);
    // Four ticks have run, so the stored frame is 4; the values of the failed frames 2 and 3 were
    // overtaken.
    EXPECT_EQ(store->GetInt("frame"), saver->frame);
    // Each key appears once, in the order in which the saver writes them.
    EXPECT_EQ(store->lastCommitKeys(),
              (std::vector<std::string>{"frame", "SAVE_GOLD_KEY", "SAVE_RECORD_KEY"}));
}

TEST(Application, PauseAndQuitCommitsKeepTheirResult) {
    const TempFolder dir("kw-app");
    MemorySettingsStore* store = nullptr;
    auto app = MakeAppWithMemoryStore(dir.path(), store);
    int failures = 0;
    app->onCommitFailure([&](std::string_view) { ++failures; });

    store->failCommits(true);
    app->settings().SetInt("paused", 1);
    app->Pause(true);
    EXPECT_TRUE(app->lastCommitFailed());
    store->failCommits(false);
    // Resuming commits too. Nothing new was written, so this carries the change left over from the
    // failed pause.
    app->Pause(false);
    EXPECT_FALSE(app->lastCommitFailed());
    EXPECT_EQ(store->GetInt("paused"), 1);
    EXPECT_EQ(store->lastCommitKeys(), (std::vector<std::string>{"paused"}));

    store->failCommits(true);
    app->settings().SetInt("quit", 1);
    app->Quit();
    EXPECT_TRUE(app->lastCommitFailed());
    // The good commit on resume ended the first run of failures, so this is 1 although the
    // callback ran twice.
    EXPECT_EQ(app->failedCommitsInARow(), 1);
    EXPECT_EQ(failures, 2);
    // A failed commit at quit does not drop the change; it is still pending in the store.
    EXPECT_EQ(store->pendingChanges(), 1u);
}
