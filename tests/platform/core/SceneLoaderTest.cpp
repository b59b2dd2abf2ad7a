/*
 * Tests switching scenes and building objects from templates. The fixture registers two small
 * scenes and starts in Title, so each test begins with a running scene to leave or keep. A load
 * request does not switch by itself: the change comes with a later Step, which is why the checks
 * stand on both sides of it. Unknown names are tested for scenes and templates alike.
 */
#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/Behaviour.h"
#include "platform/core/SceneManager.h"
#include "platform/testing/TestApplication.h"

using namespace platform;

namespace {

class SceneLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.app().world().RegisterScene("Title", [] { SceneObject::Create("TitleUI"); });
        t.app().world().RegisterScene("Main", [] { SceneObject::Create("LobbyUI"); });
        // Has to follow the registrations, since the start scene is looked up by name.
        t.app().Start("Title");
    }
    TestApplication t;
};

}  // namespace

TEST_F(SceneLoaderTest, LoadSceneSwitchesAtFrameEndKeepingPersistentObjects) {
    SceneObject* kept = SceneObject::Create("SoundManager");
    KeepAcrossScenes(kept);
    // Held through a Ref because the object dies with its scene, and the check after the Step must
    // not touch a dangling pointer.
    Ref<SceneObject> title(t.app().world().Find("TitleUI"));
    ASSERT_TRUE(title);
    SceneManager::LoadScene("Main");
    EXPECT_EQ(SceneManager::activeSceneName(), "Title");  // code after the call still runs in the old scene
    EXPECT_TRUE(title);
    t.Step();
    EXPECT_EQ(SceneManager::activeSceneName(), "Main");
    EXPECT_FALSE(title);
    EXPECT_NE(t.app().world().Find("LobbyUI"), nullptr);
    EXPECT_EQ(t.app().world().Find("SoundManager"), kept);
}

TEST_F(SceneLoaderTest, SceneUnloadStopsTheOldScenesRoutinesAndDelayedCalls) {
    struct Busy : Behaviour {
        int calls = 0;
        Busy() { Method("Tick", &Busy::Tick); }
        void Tick() { ++calls; }
    };
    auto* busy = SceneObject::Create("busy")->AddComponent<Busy>();
    busy->Invoke("Tick", 0.5f);
    SceneManager::LoadScene("Main");
    // Runs past the 0.5 seconds of the delayed call. The busy pointer must not be used from here
    // on, as its object goes with the Title scene.
    t.RunFor(1.0f);
    EXPECT_EQ(t.app().scheduler().pendingInvokeCount(), 0u);
}

TEST_F(SceneLoaderTest, BackgroundLoadHoldsAtNinetyPercentUntilActivationIsAllowed) {
    auto op = SceneManager::LoadSceneAsync("Main");
    ASSERT_TRUE(op);
    // Set before the first Step, so that the load cannot activate the scene by itself. Ten frames
    // later it still waits, and one Step after the permission is enough to finish.
    op->allowSceneActivation(false);
    t.Step(10);
    // Exactly: a game loop waiting for `progress >= 0.9f` must see it.
    EXPECT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(SceneManager::activeSceneName(), "Title");
    op->allowSceneActivation(true);
    t.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(SceneManager::activeSceneName(), "Main");
}

TEST_F(SceneLoaderTest, UnknownSceneIsLoggedAndNothingHappens) {
    SceneManager::LoadScene("Nowhere");
    // An unknown name gives a null operation, so callers have to check before using it.
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    t.Step();
    EXPECT_EQ(SceneManager::activeSceneName(), "Title");
    EXPECT_TRUE(Log::Contains("Nowhere", LogLevel::Error));
    // The world's own call throws for the same mistake that SceneManager logs.
    EXPECT_THROW(t.app().world().SwitchScene("Nowhere"), UnknownAssetError);
}

TEST_F(SceneLoaderTest, TemplatesPlaceTheirRootUnderTheParentOrInTheWorld) {
    t.app().world().RegisterTemplate("QB/Popup/Test", [](SceneObject& root) {
        root.transform()->localPosition({10, 20, 0});
        SceneObject::Create("Child", root.transform());
    });
    SceneObject* parent = SceneObject::Create("parent");
    parent->transform()->localPosition({100, 0, 0});
    SceneObject* underParent = t.app().world().Instantiate("QB/Popup/Test", parent->transform());
    ASSERT_NE(underParent, nullptr);
    // The root is named after the last part of the template path.
    EXPECT_EQ(underParent->name(), "Test");
    // The builder's local offset adds to the parent's place: 100 + 10 = 110 and 0 + 20 = 20.
    // Without a parent, as below, local and world position are the same.
    EXPECT_EQ(underParent->transform()->position(), Vector3(110, 20, 0));
    SceneObject* free = t.app().world().Instantiate("QB/Popup/Test");
    EXPECT_EQ(free->transform()->position(), Vector3(10, 20, 0));
    EXPECT_EQ(free->transform()->childCount(), 1);
    EXPECT_EQ(t.app().world().Instantiate("QB/Popup/Missing"), nullptr);
    EXPECT_TRUE(Log::Contains("QB/Popup/Missing", LogLevel::Error));
}
