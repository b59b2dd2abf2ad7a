// The host's development-scene option: it starts the named scene on the sample content and runs it, and
// refuses a scene that does not exist.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "layouts/Layouts.h"
#include "platform/base/Log.h"
#include "platform/core/World.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"
#include "player/HeadlessHost.h"
#include "player/ScriptedPlayer.h"
#include "progression/SavedEntryKeys.h"
#include "shift/GameLayer.h"
#include "shift/SkeletonTestLayer.h"
#include "shift/TestLayer.h"

namespace Tollbrook::Player {
namespace {

class TestScenesHostTest : public ::testing::Test {
protected:
    TestScenesHostTest() : t({.contentRoot = KW_DEFAULT_CONTENT_ROOT}) {
        // The application is already built at this point, because members are initialised before
        // the constructor's body runs.
        HeadlessHost::ResetProcessState();
        platform::Log::echo(false);
    }
    // Runs after the test's own host has gone out of scope, but before the application member is
    // destroyed.
    ~TestScenesHostTest() override { HeadlessHost::ResetProcessState(); }

    // The tick keeps a pointer to the fixture, so the host must not outlive it; each test holds
    // its host in a local variable.
    std::unique_ptr<HeadlessHost> Host(std::string_view scene) {
        HostOptions options;
        options.scene = std::string(scene);
        options.tick = [this] { t.Step(); };
        return std::make_unique<HeadlessHost>(t.app(), std::move(options));
    }

    platform::TestApplication t;
};

TEST_F(TestScenesHostTest, RunsTheOrderSceneInsteadOfTheShift) {
    auto host = Host(Layouts::kTestScene);
    int orders = 0;
    std::shared_ptr<Recipes> last;
    // The condition is there to watch every frame. It always returns false, so the run lasts the
    // full two seconds and RunUntil reports false.
    EXPECT_FALSE(host->RunUntil(
        [&] {
            auto* layer = platform::World::current().FindFirstActive<TestLayer>();
            // Holding the last order in a shared pointer keeps it alive, so a new order cannot
            // reuse its address and be missed.
            if (layer && layer->m_recipes && layer->m_recipes != last) {
                last = layer->m_recipes;
                ++orders;
            }
            return false;
        },
        2.0));
    // Twenty orders in two seconds is an average of at least ten a second.
    EXPECT_GE(orders, 20);
    EXPECT_EQ(platform::World::current().FindFirstActive<GameLayer>(), nullptr);
    // The order scene must leave none of the saved entries in the settings.
    for (std::string_view key : kSavedEntryKeys) EXPECT_FALSE(t.settings().HasKey(key)) << key;
}

TEST_F(TestScenesHostTest, RunsTheSkeletonScene) {
    auto host = Host(Layouts::kSkeletonTestScene);
    EXPECT_TRUE(host->RunUntil(
        [] { return platform::World::current().FindFirstActive<SkeletonTestLayer>() != nullptr; }, 1.0));
}

TEST_F(TestScenesHostTest, RefusesASceneThatDoesNotExist) {
    // Building the host with an unknown scene is expected to succeed; the refusal comes from
    // Prepare, inside the try block.
    auto host = Host("Nowhere");
    try {
        host->Prepare();
        FAIL() << "started a scene that does not exist";
    } catch (const PlayerStopped& e) {
        // The message has to quote the scene's name, so that the reader learns which one was asked
        // for.
        EXPECT_NE(std::string(e.what()).find("'Nowhere'"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace Tollbrook::Player
