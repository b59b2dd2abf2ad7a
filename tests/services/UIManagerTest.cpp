#include <gtest/gtest.h>

#include <vector>

#include "PopupTestScene.h"
#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/ui/UIRoot.h"
#include "services/UIManager.h"

using namespace Tollbrook;

namespace {

// The screen as the host reports it, set after the application took the device's; put back after.
struct ScreenSize {
    ScreenSize(int w, int h) { platform::Screen::Set(w, h); }
    ~ScreenSize() { platform::Screen::Set(platform::Screen::kDesignWidth, platform::Screen::kDesignHeight); }
};

// A scene UI root as a scene builds it: root, camera, background, then the UIManager with its values.
UIManager* BuildRoot(bool keep, platform::SceneObject** background = nullptr) {
    using namespace platform;
    SceneObject* root = SceneObject::Create("UI Root", nullptr, SceneObject::kUILayer);
    UIRoot* uiRoot = root->AddComponent<UIRoot>();
    SceneObject* bg = SceneObject::Create("BackGround", root->transform(), SceneObject::kUILayer);
    bg->SetActive(false);
    if (background) *background = bg;
    root->SetActive(false);
    UIManager* ui = root->AddComponent<UIManager>();
    ui->uiRoot = uiRoot;
    ui->BackGround = bg;
    ui->isDontDestory = keep;
    root->SetActive(true);
    return ui;
}

}  // namespace

TEST(UIManager, RootHeightKeepsTheDesignHeightOnWideScreensAndGrowsOnNarrowOnes) {
    struct Case {
        int width, height, expected;
    };
    const std::vector<Case> cases = {
        {1440, 720, 640},
        {1136, 640, 640},
        {2048, 1536, 852},
        {2560, 1600, 710},
        {2732, 2048, 851},
        {1334, 750, 640},
        // Single precision in the game's order: double maths would give 1136 and 960.
        {300, 300, 1135},
        {355, 300, 959},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(UIManager::ManualHeightFor(640, 1136, c.width, c.height), c.expected);
    }
}

TEST(UIManager, StartUpSetsTheRootHeightForTheScreenAndShowsTheBackground) {
    PopupTestScene s;
    ScreenSize screen(2048, 1536);
    platform::DestroyImmediate(s.root);
    UIManager::ResetForTest();
    platform::SceneObject* background = nullptr;
    UIManager* ui = BuildRoot(false, &background);

    EXPECT_TRUE(ui->isAwaked);
    EXPECT_TRUE(ui->isInit);
    EXPECT_EQ(ui->uiRoot->manualHeight(), 852);
    EXPECT_TRUE(background->activeSelf());

    ui->HideBackGround();
    EXPECT_FALSE(background->activeSelf());
    ui->ShowBackGround();
    EXPECT_TRUE(background->activeSelf());
}

TEST(UIManager, AMissingBackgroundOrRootIsSkipped) {
    PopupTestScene s;
    // The shared scene's root has neither; start-up and both background calls go through.
    EXPECT_TRUE(s.ui->isAwaked);
    s.ui->ShowBackGround();
    s.ui->HideBackGround();
    EXPECT_EQ(UIManager::Instance(), s.ui);
}

TEST(UIManager, AKeptRootSurvivesTheSceneChangeAndTheNextScenesRootDestroysItself) {
    PopupTestScene s;
    // Start from a scene whose only root is kept across loads.
    platform::DestroyImmediate(s.root);
    UIManager::ResetForTest();
    s.world().RegisterScene("Next", [] { BuildRoot(false); });
    platform::Ref<UIManager> kept = BuildRoot(true);

    s.world().SwitchScene("Next");
    s.t.Step();

    ASSERT_TRUE(kept);
    EXPECT_EQ(UIManager::Instance(), kept.get());
    std::vector<UIManager*> roots;
    s.world().FindAllActive(roots);
    EXPECT_EQ(roots.size(), 1u);
}

TEST(UIManager, ARootThatIsNotKeptGoesWithItsScene) {
    PopupTestScene s;
    s.world().RegisterScene("Next", [] {});
    platform::Ref<UIManager> ui = s.ui;

    s.world().SwitchScene("Next");

    EXPECT_FALSE(ui);
    EXPECT_FALSE(UIManager::HasInstance());
}
