/*
 * Checks the base class for user interface components of which one per type is registered.
 * Instance() returns the registered component, else searches the scene for an active one, else
 * creates an object named after the type. Destroying a component of the type clears the
 * registration, and a quit makes Instance() give nothing from then on for a type that had one.
 * This state is static per type and outlives the application, so the fixture resets it before each
 * one it opens.
 */
#include "foundation/UI_Singleton.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/SceneManager.h"
#include "platform/testing/TempFolder.h"
#include "platform/testing/TestApplication.h"

namespace Tollbrook {
namespace {

class GameUI : public UI_Singleton<GameUI> {
public:
    // This text becomes the name of an object that Instance() has to create.
    static constexpr std::string_view kTypeName = "GameUI";
};

class UIManager : public UI_Singleton<UIManager> {
public:
    static constexpr std::string_view kTypeName = "UIManager";
};

// Counts only active components, so a hidden GameUI would not show up here.
size_t ObjectsCarrying(platform::World& world) {
    std::vector<GameUI*> all;
    world.FindAllActive(all);
    return all.size();
}

class UI_SingletonTest : public ::testing::Test {
protected:
    void SetUp() override { Open({}); }
    void Open(platform::TestOptions options) {
        GameUI::ResetForTest();
        UIManager::ResetForTest();
        // The old application has to go first: the assignment below would otherwise build the new
        // one while the old one still exists.
        m_app.reset();
        m_app = std::make_unique<platform::TestApplication>(std::move(options));
        world().RegisterScene("Empty", [] {});
        world().RegisterScene("WithGameUI",
                              [] { platform::SceneObject::Create("Layout")->AddComponent<GameUI>(); });
        world().RegisterScene("Other", [] {});
    }
    platform::TestApplication& t() { return *m_app; }
    platform::World& world() { return m_app->app().world(); }
    std::unique_ptr<platform::TestApplication> m_app;
};

TEST_F(UI_SingletonTest, FindsTheActiveInstanceOfTheLayoutAndCreatesNothing) {
    t().app().Start("WithGameUI");
    const size_t before = world().objectCount();
    GameUI* ui = GameUI::Instance();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->sceneObject()->name(), "Layout");
    // An unchanged object count shows that the layout's component was found and no extra object
    // was made.
    EXPECT_EQ(world().objectCount(), before);
    EXPECT_TRUE(GameUI::HasInstance());
}

TEST_F(UI_SingletonTest, CreatesOneObjectNamedAfterTheTypeAndKeepsReturningIt) {
    t().app().Start("Empty");
    GameUI* ui = GameUI::Instance();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->sceneObject()->name(), "GameUI");
    EXPECT_EQ(GameUI::Instance(), ui);
    t().Step();
    EXPECT_EQ(GameUI::Instance(), ui);
    EXPECT_EQ(ObjectsCarrying(world()), 1u);
}

TEST_F(UI_SingletonTest, AnInactiveInstanceIsNotFound) {
    t().app().Start("Empty");
    platform::SceneObject* hidden = platform::SceneObject::Create("Hidden");
    GameUI* inactive = hidden->AddComponent<GameUI>();
    hidden->SetActive(false);
    GameUI* ui = GameUI::Instance();
    ASSERT_NE(ui, nullptr);
    // The search skips the hidden component, so a second object is created next to it.
    EXPECT_NE(ui, inactive);
    EXPECT_EQ(ui->sceneObject()->name(), "GameUI");
}

TEST_F(UI_SingletonTest, DestroyingAnyInstanceClearsTheRegistration) {
    t().app().Start("WithGameUI");
    GameUI* registered = GameUI::Instance();
    GameUI* second = platform::SceneObject::Create("Second")->AddComponent<GameUI>();
    EXPECT_EQ(GameUI::Instance(), registered);
    // The destroyed component is not the registered one, yet the registration is cleared all the
    // same. The next read has to search again and finds the layout's component, the only one left.
    platform::DestroyImmediate(second->sceneObject());
    EXPECT_FALSE(GameUI::HasInstance());
    EXPECT_TRUE(GameUI::IsDestroyed());
    EXPECT_EQ(GameUI::Instance(), registered);  // searched again, found the layout's
}

TEST_F(UI_SingletonTest, SceneChangeForgetsTheInstanceUntilTheNextRead) {
    t().app().Start("Empty");
    GameUI* old = GameUI::Instance();
    // The reference turns false when its target dies, so the test can check for that without
    // touching the old pointer.
    platform::Ref<GameUI> oldRef(old);
    platform::SceneManager::LoadScene("Other");
    t().Step();
    EXPECT_FALSE(oldRef);
    EXPECT_FALSE(GameUI::HasInstance());
    GameUI* fresh = GameUI::Instance();
    // A new object may reuse the address of the old one, so comparing the two pointers would prove
    // nothing.
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(GameUI::HasInstance());
}

TEST_F(UI_SingletonTest, DestructionReleasesUnusedResources) {
    const platform::TempFolder root("kw-ui-singleton-res");
    root.Write("Table.txt", "x");
    Open({.contentRoot = root.path()});
    t().app().Start("Empty");
    // The loaded text is not kept, so it counts as unused, and destroying the component takes the
    // cached count from 1 to 0.
    ASSERT_TRUE(t().app().resources().LoadText("Table"));
    ASSERT_EQ(t().app().resources().cachedCount(), 1u);
    platform::DestroyImmediate(GameUI::Instance()->sceneObject());
    EXPECT_EQ(t().app().resources().cachedCount(), 0u);
}

TEST_F(UI_SingletonTest, AfterTheQuitNoticeInstanceGivesNothingAndCreatesNothing) {
    t().app().Start("Empty");
    ASSERT_NE(GameUI::Instance(), nullptr);
    t().app().Quit();
    // Giving nothing here stops late callers from creating new objects while the application shuts
    // down.
    EXPECT_EQ(GameUI::Instance(), nullptr);
    EXPECT_EQ(world().objectCount(), 0u);
}

TEST_F(UI_SingletonTest, QuitOnlyAffectsTypesThatHadAnInstance) {
    t().app().Start("Empty");
    ASSERT_NE(GameUI::Instance(), nullptr);
    t().app().Quit();
    // The flag outlives the application: a later scene still gets nothing for GameUI.
    m_app.reset();
    // Built directly and not through Open(), which would reset the static state that this test is
    // about. UIManager had no instance at the quit, so it still gets one.
    m_app = std::make_unique<platform::TestApplication>();
    world().RegisterScene("Empty", [] {});
    t().app().Start("Empty");
    EXPECT_EQ(GameUI::Instance(), nullptr);
    EXPECT_NE(UIManager::Instance(), nullptr);
}

TEST_F(UI_SingletonTest, CachedTransformOfAnotherObjectIsTheRegisteredOnes) {
    t().app().Start("WithGameUI");
    GameUI* registered = GameUI::Instance();
    GameUI* other = platform::SceneObject::Create("Other")->AddComponent<GameUI>();
    // The two accessors differ: the transform comes from the registered component, whichever
    // component is asked, while the scene object is the component's own.
    EXPECT_EQ(other->cachedTransform(), registered->transform());
    EXPECT_EQ(other->cacheSceneObject(), other->sceneObject());
}

TEST_F(UI_SingletonTest, ShowActivatesAndHideDestroysTheRegisteredObject) {
    t().app().Start("Empty");
    GameUI* ui = GameUI::Instance();
    platform::Ref<platform::SceneObject> obj(ui->sceneObject());
    obj->SetActive(false);
    // The arguments have no influence on the result; the call just makes the object active again.
    ui->ShowUI({1, "ignored"});
    EXPECT_TRUE(obj->activeSelf());
    ui->HideUI();
    // The test steps once before it looks for the effect of HideUI(): the object is then
    // destroyed, not merely hidden, and its registration is gone.
    t().Step();
    EXPECT_FALSE(obj);
    EXPECT_FALSE(GameUI::HasInstance());
}

TEST_F(UI_SingletonTest, SeparateTypesKeepSeparateRegistrations) {
    t().app().Start("WithGameUI");
    GameUI* game = GameUI::Instance();
    UIManager* manager = UIManager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->sceneObject()->name(), "UIManager");
    // Destroying one type's object must leave the other type's registration alone, since each type
    // has its own static state.
    platform::DestroyImmediate(manager->sceneObject());
    EXPECT_FALSE(UIManager::HasInstance());
    EXPECT_TRUE(GameUI::HasInstance());
    EXPECT_EQ(GameUI::Instance(), game);
}

}  // namespace
}  // namespace Tollbrook
