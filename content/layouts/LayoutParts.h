#pragma once

#include <string_view>

#include "platform/base/Vector.h"
#include "platform/core/Camera.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "services/PopupUI.h"
#include "services/UIManager.h"

// Small builders every UI template shares.
namespace Tollbrook::Layouts {

// Wider than any phone at the fixed 640-unit height, so a dimming cover and its blocker span the screen.
inline constexpr int kCoverWidth = 2400;
inline constexpr int kCoverHeight = 1280;
// Every UI sprite of the templates comes from this atlas.
inline constexpr std::string_view kAtlas = "Common";

// A UI-layer child at `at` in its parent's space.
inline platform::SceneObject* Child(platform::SceneObject& parent, std::string_view name,
                                    platform::Vector3 at = {}) {
    platform::SceneObject* obj =
        platform::SceneObject::Create(name, parent.transform(), platform::SceneObject::kUILayer);
    obj->transform()->localPosition(at);
    return obj;
}

// An atlas sprite of the given size and depth on `obj`.
inline platform::UISprite* Sprite(platform::SceneObject& obj, std::string_view sprite, int width, int height,
                                  int depth) {
    platform::UISprite* s = obj.AddComponent<platform::UISprite>();
    s->atlasName(kAtlas);
    s->spriteName(sprite);
    s->SetDimensions(width, height);
    s->depth(depth);
    return s;
}

// A button: its sprite, a collider of its size and one click target.
inline platform::SceneObject* Button(platform::SceneObject& parent, std::string_view name,
                                     std::string_view sprite, platform::Vector3 at, int width, int height,
                                     platform::Behaviour* target, std::string_view method) {
    platform::SceneObject* b = Child(parent, name, at);
    Sprite(*b, sprite, width, height, 3);
    b->AddComponent<platform::BoxCollider2D>()->size({static_cast<float>(width), static_cast<float>(height)});
    b->AddComponent<platform::UIButton>()->onClick.emplace_back(target, method);
    return b;
}

// A label sized by its text, at the given depth.
inline platform::UILabel* Label(platform::SceneObject& parent, std::string_view name, platform::Vector3 at,
                                int fontSize, int depth) {
    platform::UILabel* label = Child(parent, name, at)->AddComponent<platform::UILabel>();
    label->fontSize(fontSize);
    label->overflowMethod(platform::UILabelOverflow::ResizeFreely);
    label->depth(depth);
    return label;
}

// A popup's dimming, whose full-screen layer-5 collider swallows presses behind it, and the box its show
// animation grows, framed by a popup picture of the given size; returns the box.
inline platform::SceneObject* PopupFrame(platform::SceneObject& root, PopupUI& popup, int width, int height) {
    root.layer(platform::SceneObject::kUILayer);
    platform::SceneObject* dim = Child(root, "BackGround");
    popup.popupPanel.emplace_back(dim->AddComponent<platform::UIPanel>());
    platform::UITexture* cover = dim->AddComponent<platform::UITexture>();
    cover->SetDimensions(kCoverWidth, kCoverHeight);
    cover->color({0, 0, 0, 1});
    popup.backGround = cover;
    dim->AddComponent<platform::BoxCollider2D>()->size({kCoverWidth, kCoverHeight});

    platform::SceneObject* box = Child(root, "Box");
    popup.popupPanel.emplace_back(box->AddComponent<platform::UIPanel>());
    popup.boxArea = box->transform();
    Sprite(*Child(*box, "Frame"), "popup_bg", width, height, 1);
    return box;
}

// A scene's UI root on the UI layer: the 1136 x 640 design screen with its UI camera (the popup parent) and
// the UI manager; returns the manager, whose object is the root.
inline UIManager* SceneUIRoot() {
    platform::SceneObject* root =
        platform::SceneObject::Create("UIRoot", nullptr, platform::SceneObject::kUILayer);
    auto* uiRoot = root->AddComponent<platform::UIRoot>();
    uiRoot->manualHeight(640);
    platform::SceneObject* camObj = Child(*root, "UICamera");
    auto* camera = camObj->AddComponent<platform::Camera>();
    camera->isUICamera(true);
    auto* manager = root->AddComponent<UIManager>();
    manager->uiRoot = uiRoot;
    manager->uiCamera = camera;
    manager->ManualHeight = 640;
    manager->ManualWidth = 1136;
    return manager;
}

}  // namespace Tollbrook::Layouts
