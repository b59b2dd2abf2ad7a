/*
 * Exercises the pending-request count behind a full-screen overlay, together with the overlay
 * object that the count shows and hides. The fixture registers a stand-alone template, the tests
 * call Show and Hide on process-wide state, and results are read both from the count and by
 * searching the scene roots for overlay objects. The count lives outside the world, so it outlasts
 * a scene switch and has to be reset between tests, while an overlay goes away with the scene it
 * was made in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PopupTestScene.h"
#include "platform/core/World.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/UIPanel.h"
#include "services/CommonIndicatorManager.h"
#include "services/PopupUI.h"

using namespace Tollbrook;

namespace {

constexpr const char* kIndicator = "QB/Popup/CommonIndicatorPopup";

// A full-screen blocker above every popup band, as the layout builds it.
void RegisterIndicator(PopupTestScene& s) {
    s.world().RegisterTemplate(kIndicator, [](platform::SceneObject& r) {
        r.layer(platform::SceneObject::kUILayer);
        r.AddComponent<PopupUI>();
        platform::UIPanel* panel = r.AddComponent<platform::UIPanel>();
        panel->depth(1000);
        // The collider gives the overlay an area that takes presses; the stack test relies on it
        // to keep a tap from reaching the popup underneath.
        r.AddComponent<platform::BoxCollider2D>()->size({1136, 640});
    });
}

// The overlays of the loaded scenes, active or not.
std::vector<platform::SceneObject*> Overlays(platform::World& world) {
    std::vector<platform::SceneObject*> roots;
    world.Roots(roots);
    std::vector<platform::SceneObject*> found;
    for (platform::SceneObject* r : roots) {
        std::vector<PopupUI*> popups;
        // Passing true includes inactive objects, so a hidden overlay is still found and counted.
        r->GetComponentsInChildren(popups, true);
        // Other popups, such as QuitPopup, carry PopupUI too, so the object's name decides what
        // counts as an overlay.
        for (PopupUI* p : popups)
            if (p->sceneObject()->name() == "CommonIndicatorPopup") found.push_back(p->sceneObject());
    }
    return found;
}

struct IndicatorScene : PopupTestScene {
    IndicatorScene() {
        // The base scene is already built at this point, so the world exists. The reset clears
        // whatever count an earlier test left, which would otherwise shift the expected numbers.
        CommonIndicatorManager::ResetForTest();
        RegisterIndicator(*this);
    }
    // This body runs before the base scene is destroyed, so the state is reset while the world
    // still exists.
    ~IndicatorScene() { CommonIndicatorManager::ResetForTest(); }
    bool OverlayShows() {
        const auto overlays = Overlays(world());
        // Asks for exactly one copy, so a duplicate overlay reads as not showing. An inactive
        // parent also makes this false.
        return overlays.size() == 1 && overlays[0]->activeInHierarchy();
    }
};

}  // namespace

TEST(CommonIndicatorManager, TheOverlayShowsWhileAnyOperationIsPending) {
    struct Case {
        const char* name;
        // +1 is Show, -n is Hide(n).
        std::vector<int> calls;
        int count;
        bool shows;
    };
    // The count is clamped at zero on the way down: {-1, +1} goes 0, 1 and not -1, 0, so an early
    // answer does not swallow the next request. A hide of two after three requests gives 3 - 2 =
    // 1.
    const std::vector<Case> cases = {
        {"one pending", {+1}, 1, true},
        {"two pending, one answered", {+1, +1, -1}, 1, true},
        {"two pending, both answered", {+1, +1, -1, -1}, 0, false},
        {"an extra answer stops at zero", {+1, -1, -1}, 0, false},
        {"an answer before any request", {-1, +1}, 1, true},
        {"a hide of two at once", {+1, +1, +1, -2}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new fixture for each case starts the count at zero again.
        IndicatorScene s;
        for (int call : c.calls) {
            if (call > 0)
                CommonIndicatorManager::Show();
            else
                CommonIndicatorManager::Hide(-call);
        }
        EXPECT_EQ(CommonIndicatorManager::retainCount(), c.count);
        EXPECT_EQ(CommonIndicatorManager::IsShowIndicator(), c.count > 0);
        EXPECT_EQ(s.OverlayShows(), c.shows);
        // Holds for the cases that end hidden as well: hiding deactivates the copy and keeps it,
        // and repeated Show calls reuse it.
        EXPECT_EQ(Overlays(s.world()).size(), 1u) << "one copy per scene";
    }
}

TEST(CommonIndicatorManager, TheOverlayStaysOffThePopupStackAndKeepsItsOwnDepth) {
    std::vector<std::string> log;
    IndicatorScene s;
    s.Register(PopupType::QuitPopup);
    PopupUI* popup = PopupUI::ShowPopup(PopupType::QuitPopup, nullptr, [&log] { log.push_back("ok"); });
    s.t.RunFor(0.3);

    CommonIndicatorManager::Show();
    // The overlay carries a PopupUI like any popup, yet the stack still holds just the QuitPopup.
    ASSERT_EQ(PopupUI::popupStack().size(), 1u);
    EXPECT_EQ(Overlays(s.world())[0]->GetComponent<platform::UIPanel>()->depth(), 1000);
    EXPECT_EQ(Overlays(s.world())[0]->transform()->parent(), s.ui->uiParent());
    s.TapOn(popup, "OK");
    EXPECT_TRUE(log.empty()) << "the overlay takes the press";

    CommonIndicatorManager::Hide(1);
    s.TapOn(popup, "OK");
    // Exactly one entry shows that the press taken by the overlay was dropped, not held back and
    // delivered after Hide.
    EXPECT_EQ(log, std::vector<std::string>{"ok"});
}

TEST(CommonIndicatorManager, ASceneChangeDropsTheOverlayButKeepsTheCount) {
    IndicatorScene s;
    s.world().RegisterScene("Next", [] {});
    CommonIndicatorManager::Show();
    CommonIndicatorManager::Show();

    // Two requests are pending across the switch. The new scene gets no overlay by itself, and the
    // two Hide(1) calls below walk the count 2, 1, 0 with no overlay to act on.
    s.world().SwitchScene("Next");

    EXPECT_TRUE(Overlays(s.world()).empty());
    EXPECT_TRUE(CommonIndicatorManager::IsShowIndicator());
    CommonIndicatorManager::Hide(1);
    EXPECT_TRUE(CommonIndicatorManager::IsShowIndicator());
    CommonIndicatorManager::Hide(1);
    EXPECT_FALSE(CommonIndicatorManager::IsShowIndicator());
    // The next request makes a copy in the new scene.
    CommonIndicatorManager::Show();
    EXPECT_EQ(Overlays(s.world()).size(), 1u);
}

TEST(CommonIndicatorManager, HideCompulsionHidesTheOverlayAndLeavesTheCount) {
    IndicatorScene s;
    CommonIndicatorManager::Show();
    // Forces the display off without answering the request, so from here the count and what is on
    // screen disagree on purpose.
    CommonIndicatorManager::HideCompulsion();
    EXPECT_FALSE(s.OverlayShows());
    EXPECT_TRUE(CommonIndicatorManager::IsShowIndicator());
}

TEST(CommonIndicatorManager, AMissingTemplateShowsNothingButStillCounts) {
    // Uses the base scene and not IndicatorScene, so the template is not registered. That also
    // means no automatic reset: the one below is needed, and the closing Hide brings the count
    // back to zero for later tests.
    PopupTestScene s;
    CommonIndicatorManager::ResetForTest();
    CommonIndicatorManager::Show();
    EXPECT_TRUE(Overlays(s.world()).empty());
    EXPECT_TRUE(CommonIndicatorManager::IsShowIndicator());
    CommonIndicatorManager::Hide(1);
    EXPECT_FALSE(CommonIndicatorManager::IsShowIndicator());
}

TEST(CommonIndicatorManager, InstanceIsMadeOnceAndKept) {
    CommonIndicatorManager::ResetForTest();
    const auto first = CommonIndicatorManager::instance();
    EXPECT_NE(first, nullptr);
    EXPECT_EQ(CommonIndicatorManager::instance(), first);
}
