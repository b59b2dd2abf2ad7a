/*
 * Runs the start-up scenes from the logo through the intro and title to the lobby, with the saved
 * settings deciding whether the intro is shown. The fixture registers the shipped layouts and a
 * "Main" scene that only counts its loads. Two tests begin at the first scene and follow the whole
 * route; the others load the intro or title directly and look at one scene closely. Taps go to the
 * "TapArea" under the scene's root, and waits are counted in frames.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/Config.h"
#include "layouts/Layouts.h"
#include "meta/IntroUI.h"
#include "meta/SplashUI.h"
#include "meta/TitleUI.h"
#include "platform/anim/SkeletonAnimation.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/net/RecordingAnalyticsService.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UITexture.h"
#include "progression/QBUser.h"
#include "services/LangPack.h"

namespace Tollbrook {
namespace {

// The shipped start-up scenes over the shipped content, from the first scene on. The lobby is only a
// marker here: the start-up's job ends with its load.
class StartupScenesTest : public ::testing::Test {
protected:
    StartupScenesTest() : t({.contentRoot = KW_DEFAULT_CONTENT_ROOT}) {
        platform::ProcessState::ResetAll();
        Layouts::RegisterAll(t.app().world());
        t.app().world().RegisterScene("Main", [this] { ++lobbyLoads; });
        // Remembers the log's echo setting so that the destructor can put it back for the tests
        // that follow.
        echo = platform::Log::echo();
    }
    ~StartupScenesTest() override {
        platform::Log::echo(echo);
        platform::ProcessState::ResetAll();
    }

    std::string Scene() const { return platform::SceneManager::activeSceneName(); }
    // The default of 600 frames is 10 s at 60 frames a second. Returns false if the scene is not
    // active by then.
    bool RunUntilScene(std::string_view name, int frames = 600) {
        return t.RunUntil([&] { return Scene() == name; }, frames);
    }
    // Needs a loaded scene with an object named "UIRoot", as the result of Find is dereferenced at
    // once.
    void TapScreen() { t.TapNamed(*t.app().world().Find("UIRoot")->transform(), "TapArea"); }
    int Events(std::string_view name) {
        int n = 0;
        // The comparison adds 1 for a matching event and 0 for another.
        for (const auto& e : t.analytics().events()) n += e.name == name;
        return n;
    }
    int Plays(std::string_view clip) { return t.app().System<platform::AudioSystem>().playCount(clip); }
    // Taps through every intro page, each once its text has faded in.
    void TapThroughIntro() {
        // MAX_INDEX is the last page, so the loop taps MAX_INDEX + 1 times and the final tap
        // leaves the intro. A failed ASSERT returns from this helper only, not from the test that
        // called it.
        for (int page = 0; page <= IntroUI::MAX_INDEX; ++page) {
            auto* intro = t.app().world().FindFirstActive<IntroUI>();
            ASSERT_NE(intro, nullptr);
            // The wait is needed because a tap during the fade only completes the page; without it
            // the loop would count a page that was never left.
            ASSERT_TRUE(t.RunUntil([&] { return intro->m_status == IntroUI::Status::ShowComplete; }, 120))
                << "page " << page;
            TapScreen();
        }
    }

    platform::TestApplication t;
    int lobbyLoads = 0;
    bool echo = false;
};

// Nothing is saved beforehand, which is what makes this a new installation.
TEST_F(StartupScenesTest, NewInstallationGoesLogoIntroTitleLobby) {
    t.app().Start(Layouts::kFirstScene);
    t.Step();
    auto* splash = t.app().world().FindFirstActive<SplashUI>();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->m_tollbrookLogoObject->activeSelf());
    // The logo fades in and out before anything else opens.
    t.RunFor(1.5);
    // After 1.5 s the logo must still hold the first scene; the intro then has 120 more frames, 2
    // s, to open.
    EXPECT_EQ(Scene(), Layouts::kFirstScene);
    ASSERT_TRUE(RunUntilScene(Layouts::kIntroScene, 120));
    // The intro is marked as seen by the time it opens, not when its last page is left.
    EXPECT_EQ(t.settings().GetInt(Config::SAVE_INTRO_VIEW_KEY, 0), 1);
    t.Step();
    EXPECT_EQ(Events(IntroUI::kAnalyticsEvent), 1);
    // Saved along with the event. The last check of this test finds the count still at 1 after the
    // title and the lobby.
    EXPECT_EQ(t.settings().GetInt(Config::SAVE_ANALYTICS_TITLE, 0), 1);

    TapThroughIntro();
    // Only 5 frames are allowed, so the title must follow the last tap almost at once.
    ASSERT_TRUE(RunUntilScene(Layouts::kTitleScene, 5));
    t.Step();
    auto* title = t.app().world().FindFirstActive<TitleUI>();
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->m_titleLabel->text(), LangPack::Get("Kettlewood"));
    EXPECT_EQ(t.app().flags().targetFrameRate, 60);
    EXPECT_TRUE(t.app().flags().neverSleep);

    TapScreen();
    t.Step();
    EXPECT_EQ(lobbyLoads, 1);
    EXPECT_TRUE(QBUser::isLoadedStaticDatas());
    EXPECT_EQ(Events(IntroUI::kAnalyticsEvent), 1);
}

TEST_F(StartupScenesTest, LaterStartGoesLogoTitle) {
    // Both marks are saved before Start, so the first scene finds them in place.
    t.settings().SetInt(Config::SAVE_INTRO_VIEW_KEY, 1);
    t.settings().SetInt(Config::SAVE_ANALYTICS_TITLE, 1);
    t.app().Start(Layouts::kFirstScene);
    // Collected on every frame, since the final scene alone can't tell whether the intro opened on
    // the way.
    bool introSeen = false;
    ASSERT_TRUE(t.RunUntil(
        [&] {
            introSeen = introSeen || Scene() == Layouts::kIntroScene;
            return Scene() == Layouts::kTitleScene;
        },
        300));
    EXPECT_FALSE(introSeen);
    EXPECT_EQ(Events(IntroUI::kAnalyticsEvent), 0);
}

TEST_F(StartupScenesTest, IntroPagesShowTheirTextsPicturesAndSounds) {
    t.settings().SetInt(Config::SAVE_INTRO_VIEW_KEY, 1);
    platform::SceneManager::LoadScene(Layouts::kIntroScene);
    t.Step(2);
    auto* intro = t.app().world().FindFirstActive<IntroUI>();
    ASSERT_NE(intro, nullptr);
    // Indexed by page, so it needs an entry for each page up to MAX_INDEX. An empty entry means
    // that no sound is checked for that page.
    const char* sounds[] = {"", "effect/elephant_happy", "effect/grandpapa", "effect/farm_tool", "effect/car",
                            ""};
    for (int page = 0; page <= IntroUI::MAX_INDEX; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(intro->m_pivot, page);
        // Text keys count from 1 while pages count from 0: page 0 shows "Intro_1".
        EXPECT_EQ(intro->m_label->text(), LangPack::Get("Intro_" + std::to_string(page + 1)));
        // A missing key comes back as the key itself, which would satisfy the check above on both
        // sides, so the text must also differ from its key.
        EXPECT_NE(intro->m_label->text(), "Intro_" + std::to_string(page + 1))
            << "key missing from the table";
        // The last page is text only, with its picture object switched off.
        const bool hasPicture = page < IntroUI::MAX_INDEX;
        EXPECT_EQ(intro->m_texture->sceneObject()->activeSelf(), hasPicture);
        if (hasPicture) {
            EXPECT_TRUE(intro->m_texture->loaded()) << intro->m_texture->texturePath();
        }
        if (*sounds[page]) {
            EXPECT_EQ(Plays(sounds[page]), 1);
        }
        ASSERT_TRUE(t.RunUntil([&] { return intro->m_status == IntroUI::Status::ShowComplete; }, 120));
        // The last page is not tapped here, so that its label's position can be read while it is
        // still up.
        if (page < IntroUI::MAX_INDEX) TapScreen();
    }
    // The last page's text sits in the centre.
    EXPECT_EQ(intro->m_label->transform()->localPosition().x, 0.0f);
    EXPECT_EQ(intro->m_label->transform()->localPosition().y, 0.0f);
    TapScreen();
    EXPECT_TRUE(RunUntilScene(Layouts::kTitleScene, 5));
}

TEST_F(StartupScenesTest, TapDuringFadeInCompletesThePageWithoutAdvancing) {
    platform::SceneManager::LoadScene(Layouts::kIntroScene);
    t.Step(3);
    auto* intro = t.app().world().FindFirstActive<IntroUI>();
    ASSERT_NE(intro, nullptr);
    // The tap below only tests something if the page is still fading in after three frames.
    ASSERT_EQ(intro->m_status, IntroUI::Status::Show);
    TapScreen();
    EXPECT_EQ(intro->m_status, IntroUI::Status::ShowComplete);
    EXPECT_EQ(intro->m_pivot, 0);
    EXPECT_EQ(intro->m_label->alpha(), 1.0f);
    EXPECT_EQ(intro->m_texture->alpha(), 1.0f);
    // The stopped fades stay fully shown.
    t.Step(5);
    EXPECT_EQ(intro->m_label->alpha(), 1.0f);
    // With the page complete, the same tap now turns to page 1, which starts its own fade.
    TapScreen();
    EXPECT_EQ(intro->m_pivot, 1);
    EXPECT_EQ(intro->m_status, IntroUI::Status::Show);
}

TEST_F(StartupScenesTest, TitleAnimationEventsPlayTheirClipsAndOpenTheTitle) {
    platform::SceneManager::LoadScene(Layouts::kTitleScene);
    t.Step(2);
    auto* title = t.app().world().FindFirstActive<TitleUI>();
    ASSERT_NE(title, nullptr);
    ASSERT_TRUE(title->m_skeleton->valid());
    // The title text starts transparent and must be fully shown after the animation's events have
    // passed.
    EXPECT_EQ(title->m_titleLabel->alpha(), 0.0f);
    // Past "angel" at 0.6 s and "open" at 1.6 s of "start", then into "idle".
    t.RunFor(2.5);
    EXPECT_EQ(Plays("effect/angel_hello"), 1);
    // The "angel" event plays the clip "effect/angel_hello"; no clip named after the event itself
    // may play.
    EXPECT_EQ(Plays("effect/angel"), 0);
    EXPECT_EQ(Plays("effect/open"), 1);
    EXPECT_EQ(title->m_titleLabel->alpha(), 1.0f);
    ASSERT_NE(title->m_skeleton->state().GetCurrent(0), nullptr);
    EXPECT_EQ(title->m_skeleton->state().GetCurrent(0)->animationName(), "idle");
    // The animation running into "idle" must not open the lobby by itself; that takes a tap.
    EXPECT_EQ(lobbyLoads, 0);
}

}  // namespace
}  // namespace Tollbrook
