/*
 * Opens the pause popup from the registered layouts and drives it by tapping its named buttons.
 * The fixture builds the UI root and its camera, hands the camera to UIManager and then shows the
 * popup, so a test starts with the pause already open. The tests step the application, tap, and
 * read the outcome from the time scale, the popup handle and QBUser::Scene.
 */
#include <gtest/gtest.h>

#include "foundation/AssetBundleType.h"
#include "foundation/ResourcesManager.h"
#include "layouts/Layouts.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIRoot.h"
#include "progression/QBUser.h"
#include "services/PopupUI.h"
#include "services/UIManager.h"
#include "shift/PausePopup.h"

namespace Tollbrook {
namespace {

// The shipped pause popup over the shipped content, opened under a UI root with its camera.
class PausePopupLayoutTest : public ::testing::Test {
protected:
    PausePopupLayoutTest() : t({.contentRoot = KW_DEFAULT_CONTENT_ROOT}) {
        platform::ProcessState::ResetAll();
        Layouts::RegisterAll(t.app().world());
        // Stands in for the lobby and records that its builder ran. The lambda holds this, so the
        // flag lives in the fixture beside the application.
        t.app().world().RegisterScene("Main", [this] { lobbyBuilt = true; });
        platform::SceneObject* root =
            platform::SceneObject::Create("UI Root", nullptr, platform::SceneObject::kUILayer);
        root->AddComponent<platform::UIRoot>();
        platform::SceneObject* cam =
            platform::SceneObject::Create("Camera", root->transform(), platform::SceneObject::kUILayer);
        platform::Camera* camera = cam->AddComponent<platform::Camera>();
        camera->isUICamera(true);
        root->AddComponent<UIManager>()->uiCamera = camera;
        pause = PopupUI::ShowPopup(PopupType::PausePopup);
    }
    // Runs before the members are destroyed, so the process state is cleared while the application
    // still exists.
    ~PausePopupLayoutTest() override { platform::ProcessState::ResetAll(); }

    platform::TestApplication t;
    // A Ref, not a raw pointer, because the resume test reads it after the popup has closed and
    // expects it to have turned false.
    platform::Ref<PopupUI> pause;
    bool lobbyBuilt = false;
};

TEST_F(PausePopupLayoutTest, OpensAsThePauseWithTheBackKeyOff) {
    ASSERT_TRUE(pause);
    EXPECT_NE(dynamic_cast<PausePopup*>(pause.get()), nullptr);
    EXPECT_FALSE(pause->isAndroidBackButtonClose);
    t.RunFor(0.5);
    EXPECT_EQ(platform::Time::timeScale(), 0.0f);
}

TEST_F(PausePopupLayoutTest, ResumeButtonClosesItAndRunsTimeOn) {
    t.RunFor(0.5);
    t.TapNamed(*pause->sceneObject()->transform(), "ResumeButton");
    EXPECT_FALSE(pause);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
}

TEST_F(PausePopupLayoutTest, MainButtonLeavesForTheLobby) {
    // Set to Game first, so that finding None after the tap shows the button cleared it.
    QBUser::Scene = Scene::Game;
    t.RunFor(0.5);
    t.TapNamed(*pause->sceneObject()->transform(), "MainButton");
    EXPECT_EQ(QBUser::Scene, Scene::None);
    EXPECT_EQ(platform::Time::timeScale(), 1.0f);
    // Behind the loading car: the lobby is built once the car has driven in and the load is done.
    EXPECT_TRUE(t.RunUntil([this] { return lobbyBuilt; }, 600));
}

}  // namespace
}  // namespace Tollbrook
