#pragma once

#include <string>
#include <vector>

#include "platform/core/Camera.h"
#include "platform/core/Input.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/testing/TestApplication.h"
#include "platform/tween/TweenPosition.h"
#include "widgets/vyButton.h"
#include "widgets/vyDragScriptUpdate.h"

namespace Tollbrook::testing {

// A main camera at z -10 over the design screen, world objects with box colliders at known places, and
// what their detectors and drivers report, in order.
class DragScene {
public:
    static constexpr float kFlightSeconds = 0.25f;

    DragScene() {
        platform::SceneObject* cam = platform::SceneObject::Create("Main Camera");
        cam->tag("MainCamera");
        cam->transform()->position({0, 0, -10});
        cam->AddComponent<platform::Camera>();
    }

    platform::TestApplication& app() { return m_app; }
    std::vector<std::string>& events() { return m_events; }

    static platform::Vector3 World(platform::Vector2 screen) {
        return platform::Camera::main()->ScreenToWorldPoint({screen.x, screen.y, 0});
    }

    // An object with a detector that logs "name:click", "name:dragStart", "name:dragEnd".
    platform::SceneObject* Button(const std::string& name, platform::Vector3 at, platform::Vector2 size) {
        platform::SceneObject* obj = platform::SceneObject::Create(name);
        obj->transform()->position(at);
        obj->AddComponent<platform::BoxCollider2D>()->size(size);
        vyButton* button = obj->AddComponent<vyButton>();
        Listen(*button, name);
        return obj;
    }

    // Detector, flight tween and driver on one object, built inactive so the driver's set-up sees the
    // tween, as a layout builds it. The owner's three callbacks are logged; with `flyHomeOnDrop` the
    // owner sends every drop home, as a station does when no target takes it.
    vyDragScriptUpdate* Draggable(const std::string& name, platform::Vector3 at, platform::Vector2 size,
                                  bool flyHomeOnDrop = true, bool detectorFirst = true) {
        platform::SceneObject* obj = platform::SceneObject::Create(name);
        obj->SetActive(false);
        obj->transform()->position(at);
        obj->AddComponent<platform::BoxCollider2D>()->size(size);
        vyButton* button = nullptr;
        if (detectorFirst) button = obj->AddComponent<vyButton>();
        auto* tween = obj->AddComponent<platform::TweenPosition>();
        tween->enabled(false);
        tween->duration(kFlightSeconds);
        vyDragScriptUpdate* driver = obj->AddComponent<vyDragScriptUpdate>();
        if (!detectorFirst) button = obj->AddComponent<vyButton>();
        driver->m_tweenPosition = tween;
        Listen(*button, name);
        Own(*driver, name, flyHomeOnDrop);
        obj->SetActive(true);
        driver->Clear();
        return driver;
    }

    void Own(vyDragScriptUpdate& driver, const std::string& name, bool flyHomeOnDrop) {
        driver.OnStartDrag = [this, name](vyDragScriptUpdate*) { m_events.push_back(name + ":start"); };
        driver.OnEndDrag = [this, name, flyHomeOnDrop](vyDragScriptUpdate* d,
                                                       const std::vector<platform::SceneObject*>& targets) {
            std::string text = name + ":drop[";
            for (size_t i = 0; i < targets.size(); ++i) text += (i ? "," : "") + targets[i]->name();
            m_events.push_back(text + "]");
            if (flyHomeOnDrop) d->MoveOriginPosition();
        };
        driver.OnEndMove = [this, name](vyDragScriptUpdate* d) {
            m_events.push_back(name + ":home" + (d->mStatus == CommonStatus::Valid ? "" : "?"));
        };
    }

    // A drop target: tagged, with one box collider.
    platform::SceneObject* Target(const std::string& name, platform::Vector3 at, platform::Vector2 size,
                                  const char* tag = vyDragScriptUpdate::kDropTargetTag) {
        platform::SceneObject* obj = platform::SceneObject::Create(name);
        obj->tag(tag);
        obj->transform()->position(at);
        obj->AddComponent<platform::BoxCollider2D>()->size(size);
        return obj;
    }

    // One frame of pointer state.
    void Frame(platform::Input::Step::Pointer pointer, platform::Vector2 screen) {
        platform::Input::Queue({pointer, screen, false, true});
        m_app.Step();
    }
    void Down(platform::Vector2 s) { Frame(platform::Input::Step::Pointer::Down, s); }
    void Held(platform::Vector2 s) { Frame(platform::Input::Step::Pointer::Held, s); }
    void Up(platform::Vector2 s) { Frame(platform::Input::Step::Pointer::Up, s); }

    void RunFlight() { m_app.RunFor(kFlightSeconds + 0.05); }

private:
    void Listen(vyButton& button, const std::string& name) {
        button.OnClickEvent.emplace_back([this, name] { m_events.push_back(name + ":click"); });
        button.OnDragStartEvent.emplace_back([this, name] { m_events.push_back(name + ":dragStart"); });
        button.OnDragEndEvent.emplace_back([this, name] { m_events.push_back(name + ":dragEnd"); });
    }

    platform::TestApplication m_app;
    std::vector<std::string> m_events;
};

inline std::string Joined(const std::vector<std::string>& items) {
    std::string out;
    for (const std::string& s : items) out += (out.empty() ? "" : " ") + s;
    return out;
}

}  // namespace Tollbrook::testing
