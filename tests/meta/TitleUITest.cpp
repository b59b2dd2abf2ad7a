/*
 * Checks the title's start settings, the sounds and the label fade set off by its animation
 * events, and a tap when the tables cannot be loaded. The fixture builds a title with its label
 * and runs one step, so the title has started before a test body begins; the tests then raise
 * events by calling State_Event and read play counts and the tween. The last test needs its own
 * content folder and so builds its own app outside the fixture.
 */
#include "meta/TitleUI.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/anim/SkeletonData.h"
#include "platform/anim/TrackEntry.h"
#include "platform/audio/AudioSystem.h"
#include "platform/base/Log.h"
#include "platform/base/ProcessState.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/ui/UILabel.h"
#include "progression/QBUser.h"
#include "services_testing/SoundTemplates.h"

namespace Tollbrook {
namespace {

// A title without its animation, so only the events the test raises reach it.
class TitleUITest : public ::testing::Test {
protected:
    TitleUITest() {
        platform::ProcessState::ResetAll();
        // Registered before the title is built, ready for the clips its events play.
        RegisterGameSoundTemplates(t.app().world());
        platform::SceneObject* obj = platform::SceneObject::Create("Title");
        title = obj->AddComponent<TitleUI>();
        platform::SceneObject* label = platform::SceneObject::Create("TitleLabel", obj->transform());
        title->m_titleLabel = label->AddComponent<platform::UILabel>();
        fade = label->AddComponent<platform::TweenAlpha>();
        fade->from(0);
        fade->to(1);
        fade->enabled(false);
        title->m_titlwTweenAlpha = fade;
        // The echo switch is process-wide and the title turns it off when it starts, so the value
        // is saved before the step and put back in the destructor.
        echo = platform::Log::echo();
        t.Step();
    }
    ~TitleUITest() override {
        platform::Log::echo(echo);
        platform::ProcessState::ResetAll();
    }
    int Plays(std::string_view clip) { return t.app().System<platform::AudioSystem>().playCount(clip); }

    platform::TestApplication t;
    TitleUI* title = nullptr;
    platform::TweenAlpha* fade = nullptr;
    bool echo = false;
};

TEST_F(TitleUITest, StartSetsTheRunWideSettings) {
    // Nothing is called first: the fixture's step has already started the title.
    EXPECT_EQ(QBUser::Scene, Scene::Title);
    EXPECT_EQ(t.app().flags().targetFrameRate, TitleUI::kFrameRate);
    EXPECT_TRUE(t.app().flags().neverSleep);
    EXPECT_FALSE(platform::Log::echo());
}

TEST_F(TitleUITest, AnimationEventsPlayTheirEffects) {
    struct Case {
        std::string event;
        std::string played;
        std::string notPlayed;
        bool fades;
    };
    // The third column catches a wrong clip: "angel" must play effect/angel_hello, not the clip
    // that shares the event's name. Only "open" starts the fade.
    const Case cases[] = {{"angel", "effect/angel_hello", "effect/angel", false},
                          {"open", "effect/open", "effect/angel_hello", true},
                          {"car", "effect/car", "effect/angel_hello", false}};
    platform::TrackEntry entry;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.event);
        t.app().System<platform::AudioSystem>().ClearPlays();
        // Reset for each row, as the play counts are: "open" turns the fade on, and "car" after it
        // expects it off.
        fade->enabled(false);
        title->State_Event(entry, platform::AnimationEvent{c.event, 0});
        EXPECT_EQ(Plays(c.played), 1);
        EXPECT_EQ(Plays(c.notPlayed), 0);
        EXPECT_EQ(fade->enabled(), c.fades);
        t.Step(8);
    }
}

// A content folder with the language table only: the tap's table load fails, and the title stays.
TEST(TitleUIMissingTablesTest, TapWithAMissingTableStaysOnTheTitle) {
    platform::ProcessState::ResetAll();
    const char* shipped = std::getenv("KW_CONTENT_ROOT");
    // Ends the test when the variable is not set, since a path cannot be built from a null
    // pointer.
    ASSERT_NE(shipped, nullptr);
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "kw_title_missing_tables";
    // Removed at the start too, because a run that stopped early leaves its folder behind and
    // copy_file fails on a file that exists.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    std::filesystem::copy_file(std::filesystem::path(shipped) / "Langs.txt", root / "Langs.txt");
    {
        // The inner scope destroys the app before the state is reset and its content folder is
        // deleted.
        platform::TestApplication t({.contentRoot = root});
        int lobbyLoads = 0;
        t.app().world().RegisterScene("Main", [&] { ++lobbyLoads; });
        TitleUI* title = platform::SceneObject::Create("Title")->AddComponent<TitleUI>();
        const bool echo = platform::Log::echo();
        t.Step();
        // Drops the lines logged during the start, so the error found below comes from the tap.
        platform::Log::ClearLines();
        title->onClick();
        t.Step();
        platform::Log::echo(echo);
        EXPECT_EQ(lobbyLoads, 0);
        EXPECT_FALSE(QBUser::isLoadedStaticDatas());
        // The error names the first table missing.
        EXPECT_TRUE(platform::Log::Contains("table \"Config\"", platform::LogLevel::Error));
    }
    platform::ProcessState::ResetAll();
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace Tollbrook
