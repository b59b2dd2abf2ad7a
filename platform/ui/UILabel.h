#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/UIWidget.h"

namespace platform {

// How a label fits its text to its rectangle.
enum class UILabelOverflow {
    ShrinkContent,  // wraps at the width and lowers the font size until the text fits the rectangle
    ClampContent,   // wraps at the width and drops the lines that do not fit the height
    ResizeFreely,   // no wrapping; the rectangle takes the printed size
    ResizeHeight,   // wraps at the width; the height takes the printed height
};

// A stretch of the processed text (byte range) drawn in one markup colour.
struct UILabelRun {
    size_t begin = 0;
    size_t length = 0;
    Color color;
};

// Text with colour markup: "[rrggbb]" (six hex digits) opens a colour, "[-]" closes the innermost one;
// colours nest. Every other bracket is plain text, so "[[ba6fff]3[-]/5][-]" prints "[3/5]". Markup is
// neither printed nor counted.
//
// Printed size comes from a fixed-advance metric, counted in code points of UTF-8 text: an ASCII code
// point advances fontSize * 0.5, any other fontSize; spacingX is added between neighbours on a line.
// Each line is fontSize high and lines are fontSize + spacingY apart, so n lines are
// n * fontSize + (n - 1) * spacingY high. "\n" breaks a line; wrapping breaks after the last space
// that fits, or between code points in a word longer than the width. Empty text prints 0 x 0.
class UILabel : public UIWidget {
public:
    UILabel() = default;

    const std::string& text() const { return m_text; }
    void text(std::string_view t);
    const std::string& font() const { return m_font; }
    void font(std::string_view f) { m_font.assign(f); }
    int fontSize() const { return m_fontSize; }
    // Clamped to 1..1000.
    void fontSize(int size);
    int spacingX() const { return m_spacingX; }
    void spacingX(int s);
    int spacingY() const { return m_spacingY; }
    void spacingY(int s);
    UILabelOverflow overflowMethod() const { return m_overflow; }
    void overflowMethod(UILabelOverflow o);

    // The text without markup.
    const std::string& processedText() const { return m_processed; }
    // The text as printed: without markup, wrapped and clamped by the overflow mode.
    const std::string& printedText() const { return m_printed; }
    Vector2 printedSize() const { return m_printedSize; }
    // The font size after ShrinkContent; the font size otherwise.
    int finalFontSize() const { return m_finalFontSize; }
    // Code points of the processed text, line breaks included.
    int characterCount() const { return m_characterCount; }
    // Colour stretches of the processed text; text outside every run takes the label's colour.
    const std::vector<UILabelRun>& runs() const { return m_runs; }

    // Sizes a ResizeFreely label to its text (the others keep their rectangle) and snaps its position.
    void MakePixelPerfect() override;

    // Helpers shared with the game's text code.
    static std::string StripMarkup(std::string_view text);
    static int CountCodePoints(std::string_view text);
    static float MeasureLine(std::string_view line, int fontSize, int spacingX);

protected:
    void OnDimensionsChanged() override { Rebuild(); }

private:
    void Rebuild();
    void ParseMarkup();
    // Lays m_processed out at `size` into m_printed; with wrapping, lines break at `maxWidth`.
    void Layout(int size, bool wrap, float maxWidth, int maxLines);

    std::string m_text;
    std::string m_font;
    int m_fontSize = 20;
    int m_spacingX = 0;
    int m_spacingY = 0;
    UILabelOverflow m_overflow = UILabelOverflow::ShrinkContent;

    std::string m_processed;
    std::string m_printed;
    std::vector<UILabelRun> m_runs;
    std::vector<Color> m_colorStack;
    Vector2 m_printedSize;
    int m_finalFontSize = 20;
    int m_characterCount = 0;
    bool m_rebuilding = false;
};

}  // namespace platform
