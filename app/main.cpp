// The headless host: runs the game from its first scene as fast as it can and prints a summary.
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

#include "layouts/Layouts.h"
#include "platform/base/DateTime.h"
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
#include "platform/resources/Device.h"
#include "platform/resources/ResourceError.h"
#include "platform/resources/Resources.h"
#include "platform/storage/SqliteSettingsStore.h"
#include "platform/storage/StorageError.h"

namespace {

struct Options {
    std::filesystem::path content;
    std::filesystem::path dataDir;
    uint64_t seed = 1;
    long frames = 600;
};

[[noreturn]] void Usage(const char* why) {
    std::fprintf(stderr, "kettlewood: %s\nusage: kettlewood [--content DIR] [--data-dir DIR] [--seed N] [--frames N]\n",
                 why);
    std::exit(2);
}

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

Options ParseOptions(int argc, char** argv) {
    Options o;
#ifdef KW_DEFAULT_CONTENT_ROOT
    o.content = KW_DEFAULT_CONTENT_ROOT;
#endif
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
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
        else if (arg == "--frames")
            o.frames = ParseNumber<long>(arg, value());
        else {
            const std::string why = "unknown option '" + std::string(arg) + "'";
            Usage(why.c_str());
        }
    }
    if (o.dataDir.empty()) o.dataDir = platform::Device::DefaultDataFolder();
    return o;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    using namespace platform;
    std::unique_ptr<Application> app;
    try {
        Device::PrepareDataFolder(options.dataDir);
        ApplicationServices s;
        s.mainLoop = std::make_unique<MainLoopQueue>();
        s.resources = std::make_unique<Resources>(options.content);
        s.settings = std::make_unique<SqliteSettingsStore>(options.dataDir / "settings.db");
        s.device = std::make_unique<Device>(options.dataDir);
        s.http = std::make_unique<CurlHttpClient>(*s.mainLoop);
        s.random = std::make_shared<SeededRandom>(options.seed);
        s.clock = std::make_shared<SystemClock>();
        s.analytics = std::make_unique<LocalAnalyticsService>(options.dataDir);
        s.rewardedVideo =
            std::make_unique<LocalRewardedVideoService>(*s.mainLoop, [] { return Time::realtimeExact(); });
        app = std::make_unique<Application>(std::move(s));
    } catch (const ResourceError& e) {
        std::fprintf(stderr, "kettlewood: %s\n", e.what());
        return 2;
    } catch (const DataFolderError& e) {
        std::fprintf(stderr, "kettlewood: %s\n", e.what());
        return 2;
    } catch (const StorageError& e) {
        std::fprintf(stderr, "kettlewood: %s\n", e.what());
        return 2;
    }

    try {
        Tollbrook::Layouts::RegisterAll(app->world());
        app->Start(Tollbrook::Layouts::kFirstScene);
        constexpr double kStep = 1.0 / 60.0;
        long frame = 0;
        for (; frame < options.frames && !app->quit(); ++frame) app->Tick(kStep);
        std::printf("kettlewood: ran %ld frames (%.1f s of game time) from scene '%s', seed %llu\n", frame,
                    static_cast<double>(frame) * kStep, std::string(Tollbrook::Layouts::kFirstScene).c_str(),
                    static_cast<unsigned long long>(options.seed));
        app->Quit();
    } catch (const std::exception& e) {
        std::fprintf(stderr, "kettlewood: stopped: %s\n", e.what());
        return 1;
    }
    return 0;
}
