#pragma once

#include "platform/base/Vector.h"
#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/testing/TestApplication.h"

namespace Tollbrook::testing {

// The scripted player's pointer, as the host's player moves it: it owns the primary pointer and reaches
// the game only through it.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(platform::TestApplication& app) : m_app(app) {}

    // The screen point of a world point under the main camera.
    static platform::Vector2 Screen(platform::Vector3 world) {
        const platform::Vector3 s = platform::Camera::main()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }

    // Down at the point, up there in the next frame.
    void Tap(platform::Vector3 at) {
        Queue(platform::Input::Step::Pointer::Down, Screen(at));
        Queue(platform::Input::Step::Pointer::Up, Screen(at));
        m_app.Step(2);
    }
    // Down at `from`; eight held frames stepping evenly to `to`; one more held frame there, since an
    // object follows only a held pointer; up there.
    void Drag(platform::Vector3 from, platform::Vector3 to) {
        const platform::Vector2 a = Screen(from);
        const platform::Vector2 b = Screen(to);
        Queue(platform::Input::Step::Pointer::Down, a);
        for (int i = 1; i <= 8; ++i) Queue(platform::Input::Step::Pointer::Held, a + (b - a) * (i / 8.0f));
        Queue(platform::Input::Step::Pointer::Held, b);
        Queue(platform::Input::Step::Pointer::Up, b);
        m_app.Step(11);
    }

private:
    static void Queue(platform::Input::Step::Pointer pointer, platform::Vector2 at) {
        platform::Input::Queue({pointer, at, false, true});
    }

    platform::TestApplication& m_app;
};

}  // namespace Tollbrook::testing
