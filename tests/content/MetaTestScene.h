#pragma once

#include "layouts/GameStart.h"
#include "platform/base/ProcessState.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/World.h"
#include "platform/testing/TestApplication.h"
#include "platform/ui/UIRoot.h"
#include "services/UIManager.h"

namespace Tollbrook {

// The shipped layouts, content and hooks, with a bare UI root (the scene "Meta") to open the screens'
// popups and templates over; the process state is fresh when it starts and gone when it ends.
struct MetaTestScene {
    MetaTestScene() : t({.contentRoot = KW_DEFAULT_CONTENT_ROOT}) {
        platform::ProcessState::ResetAll();
        platform::World& w = t.app().world();
        PrepareGame(w);
        w.RegisterScene("Meta", [] {
            platform::SceneObject* root =
                platform::SceneObject::Create("UI Root", nullptr, platform::SceneObject::kUILayer);
            root->AddComponent<platform::UIRoot>();
            platform::SceneObject* cam =
                platform::SceneObject::Create("UICamera", root->transform(), platform::SceneObject::kUILayer);
            auto* camera = cam->AddComponent<platform::Camera>();
            camera->isUICamera(true);
            root->AddComponent<UIManager>()->uiCamera = camera;
        });
        t.app().Start("Meta");
        t.Step();
    }
    ~MetaTestScene() { platform::ProcessState::ResetAll(); }
    MetaTestScene(const MetaTestScene&) = delete;
    MetaTestScene& operator=(const MetaTestScene&) = delete;

    platform::TestApplication t;
};

}  // namespace Tollbrook
