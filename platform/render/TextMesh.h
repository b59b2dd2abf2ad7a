#pragma once

#include <string>
#include <string_view>

#include "platform/render/Renderer.h"

namespace platform {

// Which point of the text block sits on the object's position.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Text drawn in the world (timers, counts over stations). Its font's material is the renderer's.
class TextMesh : public Renderer {
public:
    // A font size of 0 draws at the font's own size.
    static constexpr int kDefaultFontSize = 13;

    const std::string& text() const { return m_text; }
    void text(std::string_view t) { m_text.assign(t); }
    const std::string& font() const { return m_font; }
    void font(std::string_view name) { m_font.assign(name); }
    int fontSize() const { return m_fontSize; }
    void fontSize(int size) { m_fontSize = size < 0 ? 0 : size; }
    float characterSize() const { return m_characterSize; }
    void characterSize(float s) { m_characterSize = s; }
    TextAnchor anchor() const { return m_anchor; }
    void anchor(TextAnchor a) { m_anchor = a; }
    float lineSpacing() const { return m_lineSpacing; }
    void lineSpacing(float s) { m_lineSpacing = s; }

    // Printed size in world units before the object's scale, from a fixed-advance metric: each code
    // point is half a line high wide, lines are split at "\n".
    Vector2 printedSize() const;
    Rect bounds() const override;

private:
    std::string m_text;
    std::string m_font;
    int m_fontSize = 0;
    float m_characterSize = 1;
    float m_lineSpacing = 1;
    TextAnchor m_anchor = TextAnchor::UpperLeft;
};

}  // namespace platform
