/*
 * Drives the intro through an application stepped by hand and checks its page, status, scene load
 * and analytics event. Build creates the component and steps once, so the intro has started before
 * a test taps it. From there a tap turns Show into ShowComplete, and a second tap moves to the
 * next page or, after the last one, loads Title.
 */
#include "meta/IntroUI.h"

#include <gtest/gtest.h>

#include <string>

#include "foundation/Config.h"
#include "platform/base/ProcessState.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/net/RecordingAnalyticsService.h"
#include "platform/storage/MemorySettingsStore.h"
#include "platform/testing/TestApplication.h"

namespace Tollbrook {
namespace {

// An intro with none of its widgets: the pages still advance, one tap completing each, the next
// showing the next page.
class IntroUITest : public ::testing::Test {
protected:
    IntroUITest() {
        platform::ProcessState::ResetAll();
        // Counting the loads lets a test tell a single load from none or a repeated one.
        t.app().world().RegisterScene("Title", [this] { ++titleLoads; });
    }
    ~IntroUITest() override { platform::ProcessState::ResetAll(); }

    IntroUI* Build() {
        IntroUI* intro = platform::SceneObject::Create("Intro")->AddComponent<IntroUI>();
        t.Step();
        return intro;
    }
    int Events() {
        int n = 0;
        for (const auto& e : t.analytics().events()) n += e.name == IntroUI::kAnalyticsEvent;
        return n;
    }

    platform::TestApplication t;
    int titleLoads = 0;
};

TEST_F(IntroUITest, BareIntroAdvancesByTwoTapsPerPage) {
    IntroUI* intro = Build();
    ASSERT_EQ(intro->m_status, IntroUI::Status::Show);
    // MAX_INDEX is itself a page, so the loop includes it, and its second tap is the one that
    // loads Title.
    for (int page = 0; page <= IntroUI::MAX_INDEX; ++page) {
        SCOPED_TRACE(page);
        EXPECT_EQ(intro->m_pivot, page);
        intro->onClick();
        EXPECT_EQ(intro->m_status, IntroUI::Status::ShowComplete);
        EXPECT_EQ(intro->m_pivot, page);
        intro->onClick();
    }
    t.Step();
    EXPECT_EQ(titleLoads, 1);
}

TEST_F(IntroUITest, TextFadeFinishCompletesOnlyAShowingPage) {
    IntroUI* intro = Build();
    intro->FinishedTweenAlphaText();
    EXPECT_EQ(intro->m_status, IntroUI::Status::ShowComplete);
    intro->m_status = IntroUI::Status::Hide;
    intro->FinishedTweenAlphaText();
    EXPECT_EQ(intro->m_status, IntroUI::Status::Hide);
    // A tap in a state other than Show or ShowComplete changes nothing.
    intro->onClick();
    EXPECT_EQ(intro->m_status, IntroUI::Status::Hide);
    EXPECT_EQ(intro->m_pivot, 0);
}

// The sent flag lives in the settings, which both Build calls share, so the second intro finds 1
// there and the event count stays at 1.
TEST_F(IntroUITest, AnalyticsEventGoesOncePerInstallation) {
    Build();
    EXPECT_EQ(Events(), 1);
    EXPECT_EQ(t.settings().GetInt(Config::SAVE_ANALYTICS_TITLE, 0), 1);
    // Opened again, as from the lobby menu.
    Build();
    EXPECT_EQ(Events(), 1);
}

}  // namespace
}  // namespace Tollbrook
