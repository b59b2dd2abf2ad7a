#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// One sprite of an atlas: its rectangle in the atlas texture, the border a sliced draw keeps and the
// transparent padding trimmed from the original picture.
struct UIAtlasSprite {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    int borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
    int paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
};

// Metadata of a sprite atlas, the resource "Atlas/<name>" (Atlas/<name>.json under the content root):
//
//   {"texture": "Atlas/common",                     (optional)
//    "sprites": {"btn_ok": {"x": 0, "y": 0, "width": 120, "height": 60,
//                           "borderLeft": 0, "borderRight": 0, "borderTop": 0, "borderBottom": 0,
//                           "paddingLeft": 0, "paddingRight": 0, "paddingTop": 0, "paddingBottom": 0}}}
//
// "width" and "height" are required; every other field defaults to 0. Sprites keep the file's order.
class UIAtlas {
public:
    // Throws UIError naming the atlas and the sprite when the document does not follow the format.
    static UIAtlas FromJson(std::string_view name, const nlohmann::ordered_json& doc);

    const std::string& name() const { return m_name; }
    const std::string& texture() const { return m_texture; }
    const std::vector<UIAtlasSprite>& sprites() const { return m_sprites; }
    // The entry of that name, or nullptr.
    const UIAtlasSprite* GetSprite(std::string_view spriteName) const;

private:
    std::string m_name;
    std::string m_texture;
    std::vector<UIAtlasSprite> m_sprites;
};

}  // namespace platform
