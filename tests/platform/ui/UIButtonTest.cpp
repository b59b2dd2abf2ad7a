/*
 * Checks how a button turns a tap into calls of its click handlers. The fixture puts a button with
 * a box collider at the screen centre and taps there, so a click passes through the hit test
 * before the button runs its onClick list in order. Handlers are either plain functions or methods
 * that a behaviour has registered by name, and both write to logs that the tests compare.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/SceneObject.h"
#include "platform/core/Screen.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UIRoot.h"

using namespace platform;

namespace {

// A screen behaviour with handlers bound by name, as layouts bind them.
class MenuScreen : public Behaviour {
public:
    // Names must be registered before a delegate can call them; the strings here are the ones the
    // tests pass.
    MenuScreen() {
        Method("OnOk", &MenuScreen::OnOk);
        Method("OnTab", &MenuScreen::OnTab);
    }
    std::vector<std::string> calls;

private:
    void OnOk() { calls.push_back("ok"); }
    void OnTab(int index) { calls.push_back("tab" + std::to_string(index)); }
};

struct Fixture {
    TestApplication t;
    SceneObject* root = nullptr;
    UIButton* button = nullptr;
    Fixture() {
        root = SceneObject::Create("UI Root", nullptr, SceneObject::kUILayer);
        root->AddComponent<UIRoot>();
        SceneObject* obj = SceneObject::Create("button", root->transform(), SceneObject::kUILayer);
        obj->AddComponent<BoxCollider2D>()->size({100, 100});
        button = obj->AddComponent<UIButton>();
    }
    // The button sits at the UI origin, which is the middle of the screen here, so this hits it at
    // any screen size.
    void Tap() { t.Tap({static_cast<float>(Screen::width()) / 2, static_cast<float>(Screen::height()) / 2}); }
};

}  // namespace

TEST(UIButton, ClickRunsHandlersBoundByNameAndFunctionsInOrder) {
    Fixture f;
    auto* screen = SceneObject::Create("screen")->AddComponent<MenuScreen>();
    std::vector<std::string> order;
    f.button->onClick.push_back(UIEventDelegate(screen, "OnOk"));
    // Reads the last call at the moment it runs. It sees "ok" only if it comes after OnOk and
    // before OnTab; ahead of OnOk the list would be empty and back() undefined.
    f.button->onClick.push_back(UIEventDelegate([&] { order.push_back("fn:" + screen->calls.back()); }));
    // The argument is stored with the delegate and handed to OnTab, which logs "tab2".
    f.button->onClick.push_back(UIEventDelegate(screen, "OnTab", MessageArg(2)));
    f.button->onClick.push_back(
        UIEventDelegate([&] { order.push_back(UIButton::current() == f.button ? "cur" : "x"); }));
    f.Tap();
    EXPECT_EQ(screen->calls, (std::vector<std::string>{"ok", "tab2"}));
    EXPECT_EQ(order, (std::vector<std::string>{"fn:ok", "cur"}));
    EXPECT_EQ(UIButton::current(), nullptr);
}

TEST(UIButton, ADestroyedTargetIsSkipped) {
    Fixture f;
    auto* gone = SceneObject::Create("gone")->AddComponent<MenuScreen>();
    auto* kept = SceneObject::Create("kept")->AddComponent<MenuScreen>();
    f.button->onClick.push_back(UIEventDelegate(gone, "OnOk"));
    f.button->onClick.push_back(UIEventDelegate(kept, "OnOk"));
    DestroyImmediate(gone->sceneObject());
    // Execute reports whether the call was made. The dead entry stays in the list and must not
    // stop the one after it.
    EXPECT_FALSE(f.button->onClick[0].Execute());
    f.Tap();
    EXPECT_EQ(kept->calls, (std::vector<std::string>{"ok"}));
}

TEST(UIButton, ADisabledButtonTakesNoClickAndSwitchesItsColliderOff) {
    Fixture f;
    int clicks = 0;
    f.button->onClick.push_back(UIEventDelegate([&] { ++clicks; }));
    f.button->isEnabled(false);
    EXPECT_FALSE(f.button->GetComponent<BoxCollider2D>()->enabled());
    f.Tap();
    // A direct message goes around the hit test, so the button itself must refuse the click, not
    // just its collider.
    f.button->sceneObject()->SendMessage("OnClick");
    EXPECT_EQ(clicks, 0);
    f.button->isEnabled(true);
    f.Tap();
    EXPECT_EQ(clicks, 1);
}
