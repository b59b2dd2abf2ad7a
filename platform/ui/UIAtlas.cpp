/*
 * Parses an atlas description from JSON into sprite records and finds them by name. FromJson
 * checks the shape of the document and passes each number through ReadInt, so one bad field ends
 * the whole load with a UIError and no half-filled atlas gets out. Lookups scan the records in
 * file order.
 */
#include "platform/ui/UIAtlas.h"

#include <nlohmann/json.hpp>

#include "platform/ui/UIError.h"

namespace platform {
namespace {

// Reads one number of a sprite, where an absent key gives 0 unless `required` is set. The atlas
// and sprite names serve only the error text.
int ReadInt(std::string_view atlas, const std::string& sprite, const nlohmann::ordered_json& entry,
            const char* key, bool required) {
    const auto it = entry.find(key);
    if (it == entry.end()) {
        if (required)
            throw UIError("atlas '" + std::string(atlas) + "': sprite '" + sprite + "' has no \"" + key +
                          "\"");
        return 0;
    }
    // The type test must come first, since get on a string would throw the JSON library's own
    // exception instead of a UIError. 1048576 passes while 1048577, -1 and 12.0 do not, and the
    // cap makes the narrowing to int lossless.
    if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 1 << 20)
        throw UIError("atlas '" + std::string(atlas) + "': sprite '" + sprite + "' has a bad \"" + key +
                      "\" (a whole number from 0 to 1048576)");
    return static_cast<int>(it->get<int64_t>());
}

}  // namespace

UIAtlas UIAtlas::FromJson(std::string_view name, const nlohmann::ordered_json& doc) {
    UIAtlas atlas;
    atlas.m_name.assign(name);
    if (!doc.is_object()) throw UIError("atlas '" + atlas.m_name + "' is not a JSON object");
    // A texture that is absent or not a string leaves the field empty instead of failing the load.
    if (const auto t = doc.find("texture"); t != doc.end() && t->is_string())
        atlas.m_texture = t->get<std::string>();
    const auto sprites = doc.find("sprites");
    if (sprites == doc.end() || !sprites->is_object())
        throw UIError("atlas '" + atlas.m_name + "' has no \"sprites\" object");
    atlas.m_sprites.reserve(sprites->size());
    for (const auto& [key, entry] : sprites->items()) {
        if (!entry.is_object())
            throw UIError("atlas '" + atlas.m_name + "': sprite '" + key + "' is not an object");
        UIAtlasSprite s;
        s.name = key;
        s.x = ReadInt(name, key, entry, "x", false);
        s.y = ReadInt(name, key, entry, "y", false);
        s.width = ReadInt(name, key, entry, "width", true);
        s.height = ReadInt(name, key, entry, "height", true);
        s.borderLeft = ReadInt(name, key, entry, "borderLeft", false);
        s.borderRight = ReadInt(name, key, entry, "borderRight", false);
        s.borderTop = ReadInt(name, key, entry, "borderTop", false);
        s.borderBottom = ReadInt(name, key, entry, "borderBottom", false);
        s.paddingLeft = ReadInt(name, key, entry, "paddingLeft", false);
        s.paddingRight = ReadInt(name, key, entry, "paddingRight", false);
        s.paddingTop = ReadInt(name, key, entry, "paddingTop", false);
        s.paddingBottom = ReadInt(name, key, entry, "paddingBottom", false);
        atlas.m_sprites.push_back(std::move(s));
    }
    return atlas;
}

// The result points into this atlas's own list, so it must not outlive the atlas.
const UIAtlasSprite* UIAtlas::GetSprite(std::string_view spriteName) const {
    for (const UIAtlasSprite& s : m_sprites)
        if (s.name == spriteName) return &s;
    return nullptr;
}

}  // namespace platform
