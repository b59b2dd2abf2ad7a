#pragma once

#include <string_view>

#include "platform/base/Vector.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/UISprite.h"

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

}  // namespace Tollbrook::Layouts
