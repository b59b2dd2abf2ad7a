#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/ui/UIWidget.h"

namespace platform {

class Texture2D;

// A widget showing a whole texture by resource path. There are no pixels in memory: a texture counts
// as loaded when the content has a resource at that path.
class UITexture : public UIWidget {
public:
    UITexture() = default;

    const std::string& texturePath() const { return m_path; }
    // Looks the path up at once; an empty path clears the texture. A path replaces any picture texture.
    void texturePath(std::string_view path);
    // True when the path names a resource, or when a picture texture is shown.
    bool loaded() const { return m_loaded; }

    // A picture texture in memory (a downloaded image) shown in place of a path; null when there is none.
    const std::shared_ptr<Texture2D>& mainTexture() const { return m_image; }
    // Clears the path; null clears the texture.
    void mainTexture(std::shared_ptr<Texture2D> image) {
        m_image = std::move(image);
        m_path.clear();
        m_loaded = m_image != nullptr;
    }

    // The part of the texture drawn, in 0..1 texture coordinates (centre and size).
    Rect uvRect() const { return m_uvRect; }
    void uvRect(Rect r) { m_uvRect = r; }

private:
    std::string m_path;
    std::shared_ptr<Texture2D> m_image;
    bool m_loaded = false;
    Rect m_uvRect{{0.5f, 0.5f}, {1, 1}};
};

}  // namespace platform
