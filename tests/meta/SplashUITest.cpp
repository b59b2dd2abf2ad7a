/*
 * Checks the splash controller: it shows the logo, fades it in and out, then loads one scene
 * chosen by the saved intro flag. The fixture registers "Intro" and "Title" as scenes that only
 * append their names to loads, so that string tells both which scene was loaded and how often.
 * Build makes a new splash by hand, with or without the fade.
 */
#include "meta/SplashUI.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>

#include "foundation/Config.h"
#include "platform/base/Culture.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"
#include "platform/tween/TweenAlpha.h"
#include "platform/ui/UITexture.h"

namespace Tollbrook {
namespace {

// A hand-built first scene: the controller, the logo and its one-second fade.
class SplashUITest : public ::testing::Test {
protected:
    SplashUITest() {
        platform::ProcessState::ResetAll();
        // The name is captured by value because the loop variable is gone when a scene loads. Two
        // loads of the title would read "Title;Title;", so a repeated load cannot go unnoticed.
        for (std::string name : {"Intro", "Title"})
            t.app().world().RegisterScene(name, [this, name] { loads += name + ";"; });
    }
    ~SplashUITest() override { platform::ProcessState::ResetAll(); }

    SplashUI* Build(bool withFade) {
        platform::SceneObject* obj = platform::SceneObject::Create("Splash");
        logo = platform::SceneObject::Create("Logo");
        fade = {};
        // Hidden at first, so a visible logo later shows that the splash turned it on.
        logo->SetActive(false);
        auto* splash = obj->AddComponent<SplashUI>();
        splash->m_tollbrookLogoObject = logo;
        if (withFade) {
            logo->AddComponent<platform::UITexture>()->alpha(0);
            fade = logo->AddComponent<platform::TweenAlpha>();
            fade->from(0);
            fade->to(1);
            fade->duration(1.0f);
            splash->m_logo1 = fade;
        }
        return splash;
    }

    platform::TestApplication t;
    // The scene load destroys the hand-built objects; a Ref then tests false, where a plain
    // pointer would dangle.
    platform::Ref<platform::SceneObject> logo;
    platform::Ref<platform::TweenAlpha> fade;
    std::string loads;
};

TEST_F(SplashUITest, FadeInThenOutThenOneSceneLoad) {
    struct Case {
        std::string name;
        int introFlag;
        std::string expected;
    };
    const Case cases[] = {
        {"first run", 0, "Intro;"}, {"later run", 1, "Title;"}, {"any non-zero flag", 7, "Title;"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loads.clear();
        t.settings().SetInt(Config::SAVE_INTRO_VIEW_KEY, c.introFlag);
        Build(true);
        t.Step();
        EXPECT_TRUE(logo->activeSelf());
        // Past the one-second fade-in and partway into the fade-out: the alpha is below 1 again
        // and no scene is loaded yet. The next second completes the fade-out.
        t.RunFor(1.5);
        EXPECT_TRUE(loads.empty()) << "moved on before the fade-out";
        EXPECT_LT(fade->value(), 1.0f);
        t.RunFor(1.0);
        EXPECT_EQ(loads, c.expected);
        // The intro flag is on before the intro is shown.
        EXPECT_EQ(t.settings().GetInt(Config::SAVE_INTRO_VIEW_KEY, 0), c.introFlag == 0 ? 1 : c.introFlag);
        // The load takes the hand-built scene away with it.
        EXPECT_FALSE(fade);
    }
}

TEST_F(SplashUITest, WithoutTheFadeTheSceneStays) {
    Build(false);
    t.RunFor(5);
    EXPECT_TRUE(loads.empty());
    EXPECT_FALSE(logo->activeSelf());
    // The fallback of -1 comes back only if no value was stored.
    EXPECT_EQ(t.settings().GetInt(Config::SAVE_INTRO_VIEW_KEY, -1), -1);
}

TEST_F(SplashUITest, FirstSceneMakesTheCultureInvariant) {
    // A region locale stands in for a device's settings where the machine has one.
    std::setlocale(LC_NUMERIC, "C.UTF-8");
    // No step follows, so the culture must be invariant as soon as the splash is built.
    Build(false);
    EXPECT_TRUE(platform::Culture::IsInvariant());
    EXPECT_EQ(std::locale().name(), "C");
}

}  // namespace
}  // namespace Tollbrook
