#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/base/TextHash.h"
#include "platform/core/FrameSystem.h"

namespace platform {

// Pixel size of a world sprite's texture.
struct SpriteInfo {
    int width = 0;
    int height = 0;
};

// Sizes of the world sprites, from the resource "Sprites" (Sprites.json under the content root):
//
//   { "Game/basket": {"width": 120, "height": 84}, "Town/bg_01": {"width": 1136, "height": 640} }
//
// Keys are sprite resource paths with "/" separators. One catalog per application
// (`Application::current().System<SpriteCatalog>()`); a missing index is looked up again next time.
class SpriteCatalog : public FrameSystem {
public:
    static constexpr std::string_view kIndexPath = "Sprites";

    // nullopt when the sprite is not listed (or there is no index).
    std::optional<SpriteInfo> Find(std::string_view spritePath);
    // Forgets the index so the next lookup reads it again.
    void Reload() { m_loaded = false; }

private:
    void Load();

    TextMap<SpriteInfo> m_sprites;
    bool m_loaded = false;
    std::string m_key;
};

}  // namespace platform
