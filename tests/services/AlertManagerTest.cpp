/*
 * Checks the toast that shows a message for a moment and plays a warning sound. AlertScene builds
 * the manager and its toast by hand under the UI root, and the tests move time on with RunFor. The
 * timed hide runs on game time, so the checks look shortly before and shortly after one second, at
 * 0.9 and 1.05.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupTestScene.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/ui/UILabel.h"
#include "services/AlertManager.h"

using namespace Tollbrook;

namespace {

// A toast object under the UI root, hidden until a toast shows, as the scenes carry it.
struct AlertScene : PopupTestScene {
    explicit AlertScene(bool withToast = true) {
        // The instance is kept outside the scene, so it is dropped both before and after each one;
        // otherwise a test could be handed the manager of an earlier scene.
        UI_Singleton<AlertManager>::ResetForTest();
        if (!withToast) return;
        platform::SceneObject* obj = platform::SceneObject::Create("AlertManager", ui->uiParent());
        alert = obj->AddComponent<AlertManager>();
        platform::SceneObject* toast = platform::SceneObject::Create("Toast", obj->transform());
        alert->m_object = toast;
        alert->m_label = toast->AddComponent<platform::UILabel>();
        toast->SetActive(false);
    }
    ~AlertScene() { UI_Singleton<AlertManager>::ResetForTest(); }

    // Both the object and the flag must agree. In a scene built without a toast alert is null, so
    // this and Text must not be called there.
    bool Showing() const { return alert->m_object->activeSelf() && alert->isView; }
    std::string Text() const { return alert->m_label->text(); }

    AlertManager* alert = nullptr;
};

}  // namespace

TEST(AlertManager, TheToastShowsItsTextForOneSecondOfGameTime) {
    AlertScene s;
    ASSERT_EQ(AlertManager::Instance(), s.alert);
    AlertManager::Instance()->Show("Saved");
    EXPECT_TRUE(s.Showing());
    EXPECT_EQ(s.Text(), "Saved");
    s.t.RunFor(0.9);
    EXPECT_TRUE(s.Showing());
    s.t.RunFor(0.15);
    EXPECT_FALSE(s.Showing());
    EXPECT_FALSE(s.alert->isView);
}

TEST(AlertManager, ThePausedGameKeepsTheToastUntilTimeRunsAgain) {
    AlertScene s;
    platform::Time::timeScale(0);
    AlertManager::Instance()->Show("No connection");
    // With the time scale at 0 these three seconds do not count, so the toast still has its full
    // second when time runs again.
    s.t.RunFor(3);
    EXPECT_TRUE(s.Showing());
    platform::Time::timeScale(1);
    s.t.RunFor(0.9);
    EXPECT_TRUE(s.Showing());
    s.t.RunFor(0.15);
    EXPECT_FALSE(s.Showing());
}

TEST(AlertManager, ASecondToastReplacesTheFirstAndRestartsTheSecond) {
    AlertScene s;
    AlertManager::Instance()->Show("first");
    s.t.RunFor(0.5);
    AlertManager::Instance()->Show("second");
    EXPECT_EQ(s.Text(), "second");
    // The first toast's hide was due 0.5 s after the second one began. Still showing after 0.9 s
    // means that hide was replaced.
    s.t.RunFor(0.9);
    EXPECT_TRUE(s.Showing()) << "1.4 s after the first toast";
    s.t.RunFor(0.15);
    EXPECT_FALSE(s.Showing());
}

TEST(AlertManager, EachToastPlaysTheWarningUnlessTwoComeWithinATenthOfASecond) {
    struct Case {
        const char* name;
        double apart;
        int plays;
    };
    // The gaps lie on either side of the 0.1 s limit: 0.05 gives one sound for two toasts, 0.2
    // gives two.
    const std::vector<Case> cases = {
        {"0.05 s apart", 0.05, 1},
        {"0.2 s apart", 0.2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AlertScene s;
        AlertManager::Instance()->Show("a");
        s.t.RunFor(c.apart);
        AlertManager::Instance()->Show("b");
        EXPECT_EQ(s.Plays("effect/warning"), c.plays);
    }
}

TEST(AlertManager, HideEndsTheToastAtOnceAndCancelsTheTimedHide) {
    AlertScene s;
    AlertManager::Instance()->Show("copied");
    AlertManager::Instance()->Hide();
    EXPECT_FALSE(s.Showing());
    // A hide left waiting would cut short a toast shown within the next second.
    EXPECT_FALSE(s.alert->IsInvoking("Hide"));
}

TEST(AlertManager, ASceneWithoutAToastStillPlaysTheWarning) {
    AlertScene s(false);
    AlertManager* alert = AlertManager::Instance();
    ASSERT_NE(alert, nullptr);
    alert->Show("offline");
    EXPECT_TRUE(alert->isView);
    EXPECT_EQ(s.Plays("effect/warning"), 1);
    s.t.RunFor(1.05);
    EXPECT_FALSE(alert->isView);
}
