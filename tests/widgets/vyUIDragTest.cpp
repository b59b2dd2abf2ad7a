/*
 * Checks that vyUIDrag passes the OnPress and OnDrag messages of its object on to a target object.
 * PressLog listeners on both sides write down what arrives, and the tests compare these logs. One
 * test sends a simulated pointer drag through the UI, and the other calls the component's methods
 * directly to pin down the arguments.
 */
#include "widgets/vyUIDrag.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DragTestScene.h"
#include "platform/base/Formatter.h"

namespace Tollbrook {
namespace {

using platform::Vector2;
using testing::DragScene;
using testing::Joined;

// Logs the UI press messages its object receives.
class PressLog : public platform::Behaviour {
public:
    // Messages find their receiver by method name, so both handlers are registered under the names
    // that the UI sends. The list belongs to the test and is held by reference.
    explicit PressLog(std::vector<std::string>& log) : m_log(log) {
        Method("OnPress", &PressLog::OnPress);
        Method("OnDrag", &PressLog::OnDrag);
    }

private:
    void OnPress(bool pressed) {
        m_log.push_back(std::string(sceneObject()->name()) + (pressed ? ":down" : ":up"));
    }
    void OnDrag(Vector2 delta) {
        m_log.push_back(sceneObject()->name() +
                        platform::Formatter::Format(":drag({0},{1})", delta.x, delta.y));
    }
    // Entries read "name:down", "name:drag(x,y)" and "name:up", in order of arrival.
    std::vector<std::string>& m_log;
};

TEST(vyUIDrag, ForwardsPressAndDragMessagesToItsTarget) {
    enum class Target { Other, None, Self };
    struct Case {
        const char* name;
        Target target;
    };
    const std::vector<Case> cases = {
        {"another object", Target::Other}, {"no target", Target::None}, {"its own object", Target::Self}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DragScene scene;
        std::vector<std::string> ui;
        std::vector<std::string> forwarded;
        platform::SceneObject* handle =
            platform::SceneObject::Create("handle", nullptr, platform::SceneObject::kUILayer);
        handle->AddComponent<platform::BoxCollider2D>()->size({1, 1});
        // This listener sits beside the vyUIDrag and records what the UI itself delivers, which
        // gives the reference to compare the forwarded messages with.
        handle->AddComponent<PressLog>(ui);
        auto* drag = handle->AddComponent<vyUIDrag>();
        // The panel has the same name as the handle on purpose: names are part of the log entries,
        // so the two logs can be compared as they are.
        platform::SceneObject* panel = platform::SceneObject::Create("handle");
        panel->AddComponent<PressLog>(forwarded);
        if (c.target == Target::Other) drag->target = panel;
        if (c.target == Target::Self) drag->target = handle;

        scene.app().Drag({568, 320}, {608, 320}, 2);
        // Without this check, a drag that missed the handle would leave both logs empty and the
        // first two cases would pass without testing anything.
        ASSERT_FALSE(ui.empty());
        switch (c.target) {
            case Target::Other:
                EXPECT_EQ(Joined(forwarded), Joined(ui));
                break;
            case Target::None:
                EXPECT_TRUE(forwarded.empty());
                break;
            case Target::Self: {
                // Each message arrives once from the UI and once forwarded, and goes no further round.
                std::vector<std::string> doubled;
                // Takes the first entry of each pair. An odd number of entries leaves the last one
                // out, and the size check below then fails.
                for (size_t i = 0; i + 1 < ui.size(); i += 2) doubled.push_back(ui[i]);
                EXPECT_EQ(ui.size(), 2 * doubled.size());
                // The forwarded copy follows its original directly, so neighbours must be equal.
                // Forwarding to its own object must not set off another forward, or the messages
                // would never stop.
                for (size_t i = 0; i + 1 < ui.size(); i += 2) EXPECT_EQ(ui[i], ui[i + 1]);
                EXPECT_TRUE(forwarded.empty());
                break;
            }
        }
    }
}

TEST(vyUIDrag, ForwardedMessagesCarryThePressFlagAndTheDelta) {
    DragScene scene;
    std::vector<std::string> forwarded;
    platform::SceneObject* handle =
        platform::SceneObject::Create("handle", nullptr, platform::SceneObject::kUILayer);
    handle->AddComponent<platform::BoxCollider2D>()->size({1, 1});
    auto* drag = handle->AddComponent<vyUIDrag>();
    platform::SceneObject* panel = platform::SceneObject::Create("panel");
    panel->AddComponent<PressLog>(forwarded);
    drag->target = panel;
    // No UI is involved here and the handle has no listener, so the log holds just what was
    // forwarded, under the panel's name.
    drag->OnPress(true);
    drag->OnDrag({3, -2});
    drag->OnPress(false);
    EXPECT_EQ(Joined(forwarded), "panel:down panel:drag(3,-2) panel:up");
}

}  // namespace
}  // namespace Tollbrook
