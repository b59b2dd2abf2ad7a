/*
 * Checks what the back key does by pressing it in a test scene and looking at the popup stack, the
 * sounds played and the calls made to the upper layers. The tests show an order of precedence: the
 * busy indicator lets nothing but the click through, then an open popup takes the key, and with no
 * popup open the screen kind decides. A tutorial step holds back ordinary popups, the shift and
 * the lobby, but not the collection book. BackKeyScene supplies the hooks and records what they
 * receive.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupTestScene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "services/CommonIndicatorManager.h"
#include "services/PopupType.h"
#include "services/PopupUI.h"
#include "services/UIManager.h"

using namespace Tollbrook;

namespace {

// The upper layers as the back key sees them, recording what it asked of them.
struct BackKeyScene : PopupTestScene {
    // Sets the shared hooks to answer from this scene's own fields. They capture this, so the
    // destructor must replace them before the scene is gone, or a later key press would call into
    // a dead object.
    BackKeyScene() {
        CommonIndicatorManager::ResetForTest();
        BackKeyHooks& hooks = UIManager::backKeyHooks();
        hooks = BackKeyHooks{};
        hooks.currentScene = [this] { return screen; };
        hooks.setScene = [this](BackKeyScreen kind) { written.push_back(kind); };
        hooks.isTutorialShowing = [this] { return tutorial; };
        hooks.onClickPause = [this] { ++pauses; };
        Register(PopupType::QuitPopup);
        Register(PopupType::RewardPopup);
        Register(PopupType::CollectPopup);
    }
    ~BackKeyScene() {
        CommonIndicatorManager::ResetForTest();
        UIManager::backKeyHooks() = BackKeyHooks{};
    }

    // Lists the open popups from bottom to top and skips empty entries in the stack.
    std::vector<PopupType> Kinds() const {
        std::vector<PopupType> kinds;
        for (const auto& p : PopupUI::popupStack())
            if (p) kinds.push_back(p->popupType());
        return kinds;
    }

    BackKeyScreen screen = BackKeyScreen::Lobby;
    bool tutorial = false;
    int pauses = 0;
    std::vector<BackKeyScreen> written;
};

// The shift's pause as far as the back key is concerned: it freezes game time 0.1 s after it opens.
class TestPausePopup : public PopupUI {
public:
    TestPausePopup() { Method("stop", &TestPausePopup::stop); }
    void stop() { platform::Time::timeScale(0); }

protected:
    void Start() override { Invoke("stop", 0.1f); }
};

}  // namespace

TEST(BackKey, OnlyClicksWhileTheBusyIndicatorShows) {
    struct Case {
        const char* name;
        bool popupOpen;
    };
    for (const Case& c : {Case{"over a closable popup", true}, Case{"with no popup", false}}) {
        SCOPED_TRACE(c.name);
        BackKeyScene s;
        if (c.popupOpen) PopupUI::ShowPopup(PopupType::RewardPopup);
        // Taken before the key press, so the same check serves both cases: one popup stays open,
        // or none appears.
        const std::vector<PopupType> before = s.Kinds();
        CommonIndicatorManager::Show();

        s.t.PressBack();

        EXPECT_EQ(s.Plays("effect/btn_main"), 1);
        EXPECT_EQ(s.Kinds(), before);
        EXPECT_EQ(s.pauses, 0);
    }
}

TEST(BackKey, WithPopupsOpenClosesOnlyWhatTheTopmostAllows) {
    struct Case {
        const char* name;
        PopupType top;
        bool topCloses;  // its back-key flag
        bool tutorial;
        std::vector<PopupType> after;
    };
    // A quit popup lies below the one named by top. The expected stack is listed from the bottom,
    // so a single QuitPopup means that the top one closed and the one below was left alone.
    const std::vector<Case> cases = {
        {"a closable popup closes", PopupType::RewardPopup, true, false, {PopupType::QuitPopup}},
        {"a popup without the flag stays, though the one below has it",
         PopupType::RewardPopup,
         false,
         false,
         {PopupType::QuitPopup, PopupType::RewardPopup}},
        {"a tutorial step keeps a closable popup",
         PopupType::RewardPopup,
         true,
         true,
         {PopupType::QuitPopup, PopupType::RewardPopup}},
        {"the collection book closes during a tutorial and without the flag",
         PopupType::CollectPopup,
         false,
         true,
         {PopupType::QuitPopup}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BackKeyScene s;
        // The shift is showing, so a fall-through to the screen kind would ask for a pause.
        s.screen = BackKeyScreen::Game;
        s.tutorial = c.tutorial;
        PopupUI::ShowPopup(PopupType::QuitPopup);
        PopupUI::ShowPopup(c.top)->isAndroidBackButtonClose = c.topCloses;

        s.t.PressBack();

        EXPECT_EQ(s.Kinds(), c.after);
        EXPECT_EQ(s.pauses, 0);
        EXPECT_EQ(s.Plays("effect/btn_main"), 1);
    }
}

TEST(BackKey, WithNoPopupActsByTheScreenKind) {
    struct Case {
        const char* name;
        BackKeyScreen screen;
        bool tutorial;
        int pauses;
        std::vector<PopupType> after;
    };
    // The title, the lobby and no screen kind lead to the quit popup, and the shift leads to a
    // pause; a tutorial step stops both outcomes. The farm changes scene instead and has its own
    // test.
    const std::vector<Case> cases = {
        {"the shift pauses", BackKeyScreen::Game, false, 1, {}},
        {"the title asks to quit", BackKeyScreen::Title, false, 0, {PopupType::QuitPopup}},
        {"the lobby asks to quit", BackKeyScreen::Lobby, false, 0, {PopupType::QuitPopup}},
        {"no screen kind asks to quit", BackKeyScreen::None, false, 0, {PopupType::QuitPopup}},
        {"a tutorial step in the shift does nothing", BackKeyScreen::Game, true, 0, {}},
        {"a tutorial step in the lobby does nothing", BackKeyScreen::Lobby, true, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BackKeyScene s;
        s.screen = c.screen;
        s.tutorial = c.tutorial;

        s.t.PressBack();

        EXPECT_EQ(s.pauses, c.pauses);
        EXPECT_EQ(s.Kinds(), c.after);
        EXPECT_TRUE(s.written.empty());
    }
}

TEST(BackKey, InTheFarmGoesStraightToTheLobbyAndClearsTheScreenKind) {
    BackKeyScene s;
    // Going to the lobby loads the scene Main, so that name is registered first; an empty builder
    // is enough.
    s.world().RegisterScene("Main", [] {});
    s.screen = BackKeyScreen::Farm;

    s.t.PressBack();

    // The second click falls within the sound's re-trigger guard.
    EXPECT_EQ(s.Plays("effect/btn_main"), 1);
    EXPECT_EQ(s.written, std::vector<BackKeyScreen>{BackKeyScreen::None});
    EXPECT_EQ(platform::SceneManager::activeSceneName(), "Main");
    EXPECT_TRUE(s.Kinds().empty());
}

TEST(BackKey, TheQuitPopupQuitsOnOkAndClosesOnCancel) {
    for (const char* button : {"OK", "Cancel"}) {
        SCOPED_TRACE(button);
        BackKeyScene s;
        s.t.PressBack();
        ASSERT_EQ(s.Kinds(), std::vector<PopupType>{PopupType::QuitPopup});
        // Waits out the opening animation before the button is tapped.
        s.t.RunFor(PopupUI::kAnimTime);

        s.TapOn(PopupUI::popupStack().back().get(), button);

        const bool ok = std::string(button) == "OK";
        // OK must quit the application. After Cancel it must keep running, and the popup must be
        // gone.
        EXPECT_EQ(s.t.app().quit(), ok);
        if (!ok) {
            EXPECT_TRUE(s.Kinds().empty());
        }
    }
}

TEST(BackKey, ClosingThePausePopupResumesTheGame) {
    struct Case {
        const char* name;
        bool slide;
        double openFor;  // seconds before the back key
    };
    // The stop comes 0.1 s after opening. At 0.5 s the game is already frozen and closing has to
    // start it again; at 0.05 s the stop is still 0.05 s away when the key is pressed.
    const std::vector<Case> cases = {
        {"once the game stands still", false, 0.5},
        // The popup lives on while it slides out; its pending stop must not freeze the game after it.
        {"sliding out before its stop came", true, 0.05},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BackKeyScene s;
        s.Register<TestPausePopup>(PopupType::PausePopup, {.slide = c.slide});
        s.screen = BackKeyScreen::Game;
        PopupUI::ShowPopup(PopupType::PausePopup);
        s.t.RunFor(c.openFor);
        if (!c.slide) {
            ASSERT_EQ(platform::Time::timeScale(), 0.0f);
        }

        s.t.PressBack();
        // One second is well past the moment the pending stop was due, so a stop that still ran
        // would show as a time scale of 0.
        s.t.RunFor(1.0);

        EXPECT_EQ(platform::Time::timeScale(), 1.0f);
        EXPECT_TRUE(s.Kinds().empty());
        EXPECT_EQ(s.pauses, 0);
    }
}
