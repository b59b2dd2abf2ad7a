#pragma once

#include <string>
#include <string_view>

#include "platform/ui/UIWidget.h"

namespace platform {

// A widget showing a whole texture by resource path. There are no pixels in memory: a texture counts
// as loaded when the content has a resource at that path.
class UITexture : public UIWidget {
public:
    UITexture() = default;

    const std::string& texturePath() const { return m_path; }
    // Looks the path up at once; an empty path clears the texture.
    void texturePath(std::string_view path);
    bool loaded() const { return m_loaded; }

    // The part of the texture drawn, in 0..1 texture coordinates (centre and size).
    Rect uvRect() const { return m_uvRect; }
    void uvRect(Rect r) { m_uvRect = r; }

private:
    std::string m_path;
    bool m_loaded = false;
    Rect m_uvRect{{0.5f, 0.5f}, {1, 1}};
};

}  // namespace platform
