/*
 * Drives a vyButton with simulated pointer input and compares the events it raises, joined into
 * one string in the order they came. A press on the button's collider sets the press flag, moving
 * more than 5 px from the press turns it into a drag, and the release raises a click, a drag end,
 * both or neither, depending on the distance and on whether the pointer is over the object. Later
 * tests cover what keeps the pointer from a button, direct calls and bound listeners.
 */
#include "widgets/vyButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DragTestScene.h"
#include "platform/core/SceneObject.h"

namespace Tollbrook {
namespace {

using platform::Vector2;
using testing::DragScene;
using testing::Joined;

// The object is 1 x 1 world units at the origin: 100 x 100 px around the screen centre (568, 320).
constexpr Vector2 kCentre{568, 320};

TEST(vyButton, TellsTapsFromDragsByTheFiveAndFortyPixelThresholds) {
    struct Case {
        const char* name;
        Vector2 press;  // offsets from the object's centre, pixels
        Vector2 moveTo;
        const char* events;
    };
    // The object reaches 50 px from its centre. A release over it within 40 px of the press
    // clicks, even after a drag began. The drag end needs the pointer over the object or more than
    // 40 px from the press, so going from 35 to 65, 30 px and off the object, leaves just the drag
    // start.
    const std::vector<Case> cases = {
        {"still press is a tap", {0, 0}, {0, 0}, "b:click"},
        {"exactly 5 px is still a tap", {0, 0}, {3, 4}, "b:click"},
        {"just over 5 px starts a drag", {0, 0}, {5.5f, 0}, "b:dragStart b:click b:dragEnd"},
        {"exactly 40 px over the object clicks, then ends",
         {-20, 0},
         {20, 0},
         "b:dragStart b:click b:dragEnd"},
        {"over 40 px over the object only ends", {-20, 0}, {21, 0}, "b:dragStart b:dragEnd"},
        {"over 40 px off the object only ends", {0, 0}, {0, 90}, "b:dragStart b:dragEnd"},
        {"within 40 px off the object raises nothing more", {35, 0}, {65, 0}, "b:dragStart"},
        {"press off the object is not its", {60, 0}, {0, 0}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragScene scene;
        platform::SceneObject* obj = scene.Button("b", {0, 0, 0}, {1, 1});
        auto* button = obj->GetComponent<vyButton>();
        scene.Down(kCentre + c.press);
        scene.Held(kCentre + c.moveTo);
        scene.Up(kCentre + c.moveTo);
        EXPECT_EQ(Joined(scene.events()), c.events);
        // Checked after each case because the flags must drop even where the release raises
        // nothing.
        EXPECT_FALSE(button->m_isPress);
        EXPECT_FALSE(button->m_isDrag);
    }
}

TEST(vyButton, DragStartsOnceWhileThePressMoves) {
    DragScene scene;
    scene.Button("b", {0, 0, 0}, {1, 1});
    // The path leaves the object after 50 px, and the drag still ends because 200 px is beyond the
    // 40 px limit.
    scene.app().Drag(kCentre, kCentre + Vector2{200, 0}, 8);
    EXPECT_EQ(Joined(scene.events()), "b:dragStart b:dragEnd");
}

TEST(vyButton, UIColliderUnderThePressKeepsTheWorldObjectFromIt) {
    struct Case {
        const char* name;
        int blockerLayer;
        const char* events;
    };
    const std::vector<Case> cases = {
        {"layer-5 collider over the object", platform::SceneObject::kUILayer, ""},
        {"world collider over the object", platform::SceneObject::kDefaultLayer, "b:dragStart b:dragEnd"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragScene scene;
        scene.Button("b", {0, 0, 0}, {1, 1});
        platform::SceneObject* blocker = platform::SceneObject::Create("blocker", nullptr, c.blockerLayer);
        blocker->transform()->position({0, 0, -1});
        // 20 px wide at the centre, so it lies under the press but not under the release 100 px
        // away.
        blocker->AddComponent<platform::BoxCollider2D>()->size({0.2f, 0.2f});
        scene.app().Drag(kCentre, kCentre + Vector2{0, 100}, 4);
        EXPECT_EQ(Joined(scene.events()), c.events);
    }
}

TEST(vyButton, DisabledOrMissingColliderIgnoresThePointer) {
    DragScene scene;
    platform::SceneObject* obj = scene.Button("b", {0, 0, 0}, {1, 1});
    auto* button = obj->GetComponent<vyButton>();
    obj->GetComponent<platform::BoxCollider2D>()->enabled(false);
    EXPECT_FALSE(button->isColliderEnabled());
    scene.app().Tap(kCentre);
    scene.app().Drag(kCentre, kCentre + Vector2{100, 0}, 4);
    EXPECT_EQ(Joined(scene.events()), "");

    // The collider existed when the button was set up, so its removal has to be noticed at the
    // time of use.
    platform::DestroyImmediate(obj->GetComponent<platform::BoxCollider2D>());
    EXPECT_FALSE(button->isColliderEnabled());
    scene.app().Tap(kCentre);
    EXPECT_EQ(Joined(scene.events()), "");
}

TEST(vyButton, LayoutChosenColliderDefinesTheArea) {
    DragScene scene;
    platform::SceneObject* obj = platform::SceneObject::Create("b");
    // Kept inactive while it is put together, so m_collider2d is set before the button first
    // becomes active.
    obj->SetActive(false);
    obj->AddComponent<platform::BoxCollider2D>()->size({1, 1});
    auto* small = obj->AddComponent<platform::BoxCollider2D>();
    small->size({0.2f, 0.2f});
    auto* button = obj->AddComponent<vyButton>();
    // Chooses the second, 20 px collider over the first one: 30 px from the centre hits just the
    // 100 px collider, 5 px hits both.
    button->m_collider2d = small;
    int clicks = 0;
    button->OnClickEvent.emplace_back([&clicks] { ++clicks; });
    obj->SetActive(true);

    scene.app().Tap(kCentre + Vector2{30, 0});  // on the big collider only
    EXPECT_EQ(clicks, 0);
    scene.app().Tap(kCentre + Vector2{5, 0});
    EXPECT_EQ(clicks, 1);
}

TEST(vyButton, DirectOperationsFollowTheirFlags) {
    DragScene scene;
    auto* button = scene.Button("b", {5, 0, 0}, {1, 1})->GetComponent<vyButton>();
    button->onRelease();    // not pressed: nothing
    button->onDragStart();  // not pressed: nothing
    button->onDragEnd();
    button->OnClick();  // always
    button->onPress();
    button->onDragEnd();  // pressed but not dragging: nothing
    button->onRelease();  // pressed: a click, flags kept
    EXPECT_TRUE(button->m_isPress);
    button->onDragStart();
    button->onDragStart();  // already dragging
    EXPECT_TRUE(button->m_isDrag);
    // Clears both flags, so ending the drag also ends the press, whereas onRelease above left the
    // press flag set.
    button->onDragEnd();
    EXPECT_FALSE(button->m_isPress);
    EXPECT_FALSE(button->m_isDrag);
    // The two clicks come from OnClick and from onRelease while pressed; the calls that met the
    // wrong flags add nothing.
    EXPECT_EQ(Joined(scene.events()), "b:click b:click b:dragStart b:dragEnd");
}

TEST(vyButton, LayoutBoundMethodsRunByNameAndSkipADestroyedTarget) {
    DragScene scene;
    auto* button = scene.Button("b", {0, 0, 0}, {1, 1})->GetComponent<vyButton>();
    platform::SceneObject* other = scene.Button("other", {5, 0, 0}, {1, 1});
    // Listeners run in the order they were added, so b's own click is recorded before the bound
    // call makes the other button report one.
    button->OnClickEvent.emplace_back(other->GetComponent<vyButton>(), "OnClick");
    scene.app().Tap(kCentre);
    EXPECT_EQ(Joined(scene.events()), "b:click other:click");

    // Nothing here takes the entry out of OnClickEvent, so the next click meets a binding whose
    // target is gone and has to pass over it.
    platform::DestroyImmediate(other);
    scene.events().clear();
    scene.app().Tap(kCentre);
    EXPECT_EQ(Joined(scene.events()), "b:click");
}

}  // namespace
}  // namespace Tollbrook
