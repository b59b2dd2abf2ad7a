// Every holder of process-wide state registers its own reset, so the one ResetAll the host and the
// fixtures call leaves a fresh process behind.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Asset.h"
#include "foundation/AssetBundleType.h"
#include "foundation/ResourcesManager.h"
#include "foundation/UI_Singleton.h"
#include "foundation/VY_Singleton.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/testing/TestApplication.h"
#include "player/HeadlessHost.h"
#include "progression/QBUser.h"
#include "progression/ShiftHooks.h"
#include "services/CommonIndicatorManager.h"
#include "services/LangPack.h"

namespace Tollbrook {
namespace {

// Holders made only by this test, so their first use is the one under test.
class ProbeManager : public VY_Singleton<ProbeManager> {
public:
    // Zero marks a new instance; the tests write 7 or 3 to tell a used one apart.
    int value = 0;
};

class ProbeSceneManager : public UI_Singleton<ProbeSceneManager> {
public:
    static constexpr std::string_view kTypeName = "ProbeSceneManager";
};

// Counts the calls that reach the hook installed by the test. It is a plain variable outside the
// registry, so a reset leaves it as it was and the count can be compared across one.
int s_pauses = 0;

bool CacheEmpty() {
    // A category that is still listed but holds no assets counts as empty.
    for (const auto& [category, map] : ResourcesManager::cachedAsset())
        if (!map.empty()) return false;
    return true;
}

// One holder of state: make changes it, and fresh tells whether it is back to its starting value.
// Since fresh is asked both before and after the reset, it has to answer false straight after
// make.
struct Case {
    const char* holder;
    std::function<void()> make;
    std::function<bool()> fresh;
};

TEST(ProcessReset, EveryHolderIsFreshAfterOneResetAll) {
    const char* root = std::getenv("KW_CONTENT_ROOT");
    // One application serves all the cases and stays alive through every reset in the loop.
    platform::TestApplication t({.contentRoot = root ? root : ""});
    const std::vector<Case> cases = {
        {"time scale", [] { platform::Time::timeScale(0.25f); },
         [] { return platform::Time::timeScale() == 1; }},
        {"queued input",
         [] {
             platform::Input::QueueTap({4, 4});
         },
         [] { return platform::Input::queuedSteps() == 0 && platform::Input::idle(); }},
        {"language map",
         [] {
             LangPack::dictionary(LangPack::Dictionary{{"probe", "text"}});
         },
         [] { return !LangPack::ContainsKey("probe"); }},
        {"shift hooks", [] { ShiftHooks::hooks().GameUI.onClickPause = [] { ++s_pauses; }; },
         [] {
             // Calling the hook is the only way to see whose it is. With the test's hook in place
             // the count goes from 0 to 1 and the answer is false; after the reset the call leaves
             // it at 1 and the answer is true. The hook must therefore stay callable after a
             // reset.
             const int before = s_pauses;
             ShiftHooks::hooks().GameUI.onClickPause();
             return s_pauses == before;
         }},
        {"run state",
         [] {
             QBUser::Scene = Scene::Game;
             QBUser::isPlayGameAd = true;
             QBUser::IsPlayGame(true);
         },
         [] { return QBUser::Scene == Scene::None && !QBUser::isPlayGameAd && !QBUser::IsPlayGame(); }},
        {"content tables", [] { QBUser::LoadStaticDatas(); }, [] { return !QBUser::isLoadedStaticDatas(); }},
        {"asset cache", [] { ResourcesManager::LoadAsset<TextAsset>(AssetBundleType::None, "Stages"); },
         [] { return CacheEmpty(); }},
        {"loading indicator", [] { CommonIndicatorManager::Show(); },
         [] { return CommonIndicatorManager::retainCount() == 0; }},
        {"plain manager", [] { ProbeManager::Instance()->value = 7; },
         [] { return ProbeManager::Instance()->value == 0; }},
        {"scene manager", [] { ProbeSceneManager::Instance(); },
         [] { return !ProbeSceneManager::HasInstance(); }},
    };
    for (const Case& c : cases) {
        c.make();
        // Without this check a case whose make did nothing would pass, since its holder would be
        // fresh with or without the reset.
        ASSERT_FALSE(c.fresh()) << c.holder << ": the case made no state";
        // Resetting in each pass ties a failure to the holder just changed and gives the next case
        // a clean start.
        platform::ProcessState::ResetAll();
        EXPECT_TRUE(c.fresh()) << c.holder;
    }
}

TEST(ProcessReset, TheHostsResetIsTheRegistrysAndRegistersNothingNew) {
    ProbeManager::Instance()->value = 3;
    // The count is taken after the probe's first use, so a registration made by that use is not
    // mistaken for one made by the host's reset.
    const int registered = platform::ProcessState::registeredCount();
    Player::HeadlessHost::ResetProcessState();
    EXPECT_EQ(platform::ProcessState::registeredCount(), registered);
    // The value going from 3 to 0 shows that the host's reset reaches a holder known only to this
    // test.
    EXPECT_EQ(ProbeManager::Instance()->value, 0);
}

}  // namespace
}  // namespace Tollbrook
