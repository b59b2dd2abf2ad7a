// The headless host: starts at the first scene and plays business days through the lobby with the scripted
// players as fast as it can, printing one line per scene entered, per settled guest and per day.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/base/DateTime.h"
#include "platform/base/FixedClock.h"
#include "platform/base/Log.h"
#include "platform/base/SeededRandom.h"
#include "platform/base/SystemClock.h"
#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/net/CurlHttpClient.h"
#include "platform/net/LocalAnalyticsService.h"
#include "platform/net/LocalRewardedVideoService.h"
#include "platform/net/MainLoopQueue.h"
#include "platform/resources/DataFolderError.h"
#include "platform/resources/DataFolderLock.h"
#include "platform/resources/Device.h"
#include "platform/resources/ResourceError.h"
#include "platform/resources/Resources.h"
#include "platform/storage/SqliteSettingsStore.h"
#include "platform/storage/StorageError.h"
#include "player/HeadlessHost.h"
#include "player/ScriptedPlayer.h"

namespace {

// Holds the command line once ParseOptions is done. A flag that is not given leaves its default
// here. An empty dataDir makes main take the device's default data folder, and an empty scene
// makes it play the game.
struct Options {
    std::filesystem::path content;
    std::filesystem::path dataDir;
    uint64_t seed = 1;
    int days = 3;
    // The engine log on standard error; off by default, as the game logs every step of every order.
    bool log = false;
    // A development scene to run instead of the game, for `seconds` of game time with the log on.
    std::string scene;
    // Read only in a scene run, just as days is read only in a game run. Both are range-checked
    // whichever run is chosen.
    int seconds = 10;
    // The machine's clock as it runs; off, the game's clock starts at the machine's time, runs on with the
    // frames and moves one calendar day forward after each business day.
    bool realClock = false;
};

// Ends the process with exit code 2, which main also returns for a set-up error. Since it never
// returns, its callers need no error path: the code after a call is reached only with usable
// input.
[[noreturn]] void Usage(const char* why) {
    std::fprintf(
        stderr,
        "kettlewood: %s\nusage: kettlewood [--content DIR] [--data-dir DIR] [--seed N] [--days N] [--log]\n"
        "                  [--real-clock]\n"
        "       kettlewood [--content DIR] [--data-dir DIR] [--seed N] --scene Test|SkeletonTest [--seconds "
        "N]\n",
        why);
    std::exit(2);
}

// Accepts the text only as a whole. from_chars stops at the first character it can't use, so 12x
// leaves end short of the text and is refused; an empty text or a value too large for T is
// reported through ec. A leading plus sign or space is refused too, and a minus is taken only for
// a signed T: -1 fails at once for --seed, but parses for --days and is caught by the range check
// in ParseOptions.
template <class T>
T ParseNumber(std::string_view flag, std::string_view text) {
    T value{};
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size()) {
        const std::string why = std::string(flag) + " needs a whole number, not '" + std::string(text) + "'";
        Usage(why.c_str());
    }
    return value;
}

// Walks the arguments once from left to right, so a repeated flag keeps its last value. The ranges
// are checked after the walk and therefore apply to the final values.
Options ParseOptions(int argc, char** argv) {
    Options o;
#ifdef KW_DEFAULT_CONTENT_ROOT
    // Set before the arguments are read, so that --content can replace it.
    o.content = KW_DEFAULT_CONTENT_ROOT;
#endif
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the argument after the flag and moves i onto it, so the loop does not read the
        // value as a flag of its own. Call it once per flag at most. With --seed 7 as arguments 1
        // and 2, it returns 7, leaves i at 2, and the loop goes on at 3.
        auto value = [&]() -> std::string_view {
            if (i + 1 >= argc) {
                const std::string why = std::string(arg) + " needs a value";
                Usage(why.c_str());
            }
            return argv[++i];
        };
        if (arg == "--content")
            o.content = std::string(value());
        else if (arg == "--data-dir")
            o.dataDir = std::string(value());
        else if (arg == "--seed")
            o.seed = ParseNumber<uint64_t>(arg, value());
        else if (arg == "--log")
            o.log = true;
        else if (arg == "--real-clock")
            o.realClock = true;
        else if (arg == "--days")
            o.days = ParseNumber<int>(arg, value());
        else if (arg == "--scene")
            o.scene = std::string(value());
        else if (arg == "--seconds")
            o.seconds = ParseNumber<int>(arg, value());
        else {
            const std::string why = "unknown option '" + std::string(arg) + "'";
            Usage(why.c_str());
        }
    }
    if (o.days < 1) Usage("--days needs at least 1");
    if (o.seconds < 1) Usage("--seconds needs at least 1");
    // What a development scene shows is its log.
    if (!o.scene.empty()) o.log = true;
    return o;
}

}  // namespace

// Builds the services in a first try block and runs the host in a second one, where app is known
// to exist. Returns 2 for the set-up errors caught below, 1 when the run stops or its last save
// failed, and 0 otherwise.
int main(int argc, char** argv) {
    Options options = ParseOptions(argc, argv);
    platform::Log::enabled(options.log);
    using namespace platform;
    // Declared before the application, so the folder stays held until its last commit is done.
    std::unique_ptr<DataFolderLock> lock;
    std::unique_ptr<Application> app;
    std::filesystem::path settingsFile;
    // Stays null with --real-clock, which is how the code below tells the two modes apart. This
    // share also keeps the clock alive for the tick function, which holds only a bare pointer to
    // it.
    std::shared_ptr<FixedClock> simulatedClock;
    try {
        if (options.dataDir.empty()) options.dataDir = Device::DefaultDataFolder();
        Device::PrepareDataFolder(options.dataDir);
        // Needs the prepared folder, and comes before the settings store and the analytics service
        // are given their place in it.
        lock = std::make_unique<DataFolderLock>(options.dataDir);
        settingsFile = options.dataDir / SqliteSettingsStore::kFileName;
        ApplicationServices s;
        s.mainLoop = std::make_unique<MainLoopQueue>();
        s.resources = std::make_unique<Resources>(options.content);
        auto settings = std::make_unique<SqliteSettingsStore>(settingsFile);
        if (!settings->damagedCopy().empty())
            std::fprintf(stderr,
                         "kettlewood: a damaged settings file was kept at %s; a fresh one was started\n",
                         settings->damagedCopy().c_str());
        s.settings = std::move(settings);
        s.device = std::make_unique<Device>(options.dataDir);
        // The client keeps working with this queue after s is moved into the application: moving
        // the unique_ptr hands over ownership, but the queue itself stays at the same address. The
        // queue has to be created first, as the rewarded videos need it too.
        s.http = std::make_unique<CurlHttpClient>(*s.mainLoop);
        s.random = std::make_shared<SeededRandom>(options.seed);
        if (options.realClock) {
            s.clock = std::make_shared<SystemClock>();
        } else {
            // Frames run faster than the machine's time: the game's time is theirs, from the machine's now.
            simulatedClock = std::make_shared<FixedClock>(SystemClock().Now());
            s.clock = simulatedClock;
        }
        s.analytics = std::make_unique<LocalAnalyticsService>(options.dataDir);
        s.rewardedVideo =
            std::make_unique<LocalRewardedVideoService>(*s.mainLoop, [] { return Time::realtimeExact(); });
        app = std::make_unique<Application>(std::move(s));
    } catch (const ResourceError& e) {
        std::fprintf(stderr, "kettlewood: %s\n", e.what());
        return 2;
    } catch (const DataFolderError& e) {
        // dataDir is still empty only if finding the default folder threw before the assignment,
        // and then naming a folder by hand is the way out. For a folder that was found or given,
        // the hint would not help.
        std::fprintf(stderr, "kettlewood: %s%s\n", e.what(),
                     options.dataDir.empty() ? "; pass --data-dir DIR" : "");
        return 2;
    } catch (const StorageError& e) {
        std::fprintf(stderr, "kettlewood: %s\n", e.what());
        return 2;
    }
    // Said once: the changes stay pending and every later frame tries again.
    app->onCommitFailure([told = false, file = settingsFile](std::string_view reason) mutable {
        // exchange returns the old value and stores true, so the first failure gets past this line
        // and later ones return. The flag lives inside the lambda, which is why it is mutable.
        if (std::exchange(told, true)) return;
        std::fprintf(stderr,
                     "kettlewood: your progress could not be saved to %s: %.*s; the game keeps trying\n",
                     file.c_str(), static_cast<int>(reason.size()), reason.data());
    });

    try {
        Tollbrook::Player::HostOptions hostOptions;
        hostOptions.log = [](const std::string& line) { std::printf("%s\n", line.c_str()); };
        hostOptions.realClock = options.realClock;
        // Each frame runs first and the clock moves afterwards by the same step, so everything
        // within one frame sees one time. With the real clock, tick stays empty and HeadlessHost
        // puts in one that only ticks the application.
        if (simulatedClock)
            hostOptions.tick = [a = app.get(), clock = simulatedClock.get(), step = hostOptions.step] {
                a->Tick(step);
                clock->AdvanceSeconds(step);
            };
        hostOptions.fromFirstScene = options.scene.empty();
        hostOptions.scene = options.scene;
        Tollbrook::Player::HeadlessHost host(*app, std::move(hostOptions));
        if (!options.scene.empty()) {
            // The condition never holds, so the run ends once the game time is used up or the
            // application quits. The returned false is expected here and is not an error.
            host.RunUntil([] { return false; }, options.seconds);
            app->Quit();
            std::printf("kettlewood: ran scene %s for %.1f s of game time (%ld frames), seed %llu\n",
                        options.scene.c_str(), host.simulatedSeconds(), host.frames(),
                        static_cast<unsigned long long>(options.seed));
            return app->lastCommitFailed() ? 1 : 0;
        }
        host.PlayDays(options.days);
        app->Quit();
        // Asked after Quit, so the answer covers any commit made while shutting down. The totals
        // below are printed only when the last save went through.
        if (app->lastCommitFailed()) {
            std::fprintf(stderr,
                         "kettlewood: the last save failed too; what was played since the last good save "
                         "is lost\n");
            return 1;
        }
        std::printf("kettlewood: played %d day(s) in %.1f s of game time (%ld frames), seed %llu\n",
                    options.days, host.simulatedSeconds(), host.frames(),
                    static_cast<unsigned long long>(options.seed));
        // Getting here means the last commit did not fail, so earlier failures were made good by a
        // later save. They are reported, but the exit code stays 0.
        if (app->failedCommits() > 0)
            std::fprintf(stderr,
                         "kettlewood: %d save(s) failed during the run; a later one succeeded, so "
                         "nothing was lost\n",
                         app->failedCommits());
        // Counted at the end, so entries set aside at any time during the run are included. They
        // lead to a message only, not to a failing exit code.
        const size_t setAside = app->settings().setAsideEntries().size();
        if (setAside > 0)
            std::fprintf(stderr,
                         "kettlewood: %zu saved %s could not be read; %s text was kept in %s (table "
                         "damaged_entries)\n",
                         setAside, setAside == 1 ? "entry" : "entries", setAside == 1 ? "its" : "their",
                         settingsFile.c_str());
    } catch (const Tollbrook::Player::PlayerStopped& e) {
        std::fprintf(stderr, "kettlewood: the run stopped: %s\n", e.what());
        app->Quit();
        return 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kettlewood: stopped: %s\n", e.what());
        return 1;
    }
    return 0;
}
