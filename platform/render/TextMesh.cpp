/*
 * Estimates the space a text takes from character counts, without reading font data, and places
 * that block around the object according to its anchor.
 */
#include "platform/render/TextMesh.h"

#include <algorithm>

namespace platform {

namespace {

// One world unit holds ten points of a character size 1 font.
constexpr float kUnitsPerPoint = 0.1f;

// UTF-8 continuation bytes have the form 10xxxxxx; skipping them counts a multi-byte character
// once.
bool IsContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

Vector2 TextMesh::printedSize() const {
    if (m_text.empty()) return {0, 0};
    size_t widest = 0, current = 0, lines = 1;
    for (char c : m_text) {
        if (c == '\n') {
            widest = std::max(widest, current);
            current = 0;
            ++lines;
        } else if (!IsContinuationByte(c)) {
            ++current;
        }
    }
    // The last line has no newline to close it, so it is compared here.
    widest = std::max(widest, current);
    const int points = m_fontSize > 0 ? m_fontSize : kDefaultFontSize;
    const float lineHeight = static_cast<float>(points) * m_characterSize * kUnitsPerPoint;
    const float height = lineHeight * (1 + static_cast<float>(lines - 1) * m_lineSpacing);
    // "12:30" at the default font size and character size 1 has a line height of 1.3 and a width
    // of 5 * 1.3 * 0.5 = 3.25.
    return {static_cast<float>(widest) * lineHeight * 0.5f, height};
}

Rect TextMesh::bounds() const {
    const Vector2 size = printedSize();
    // Relies on the enum listing anchors row by row, three to a row; UpperRight is 2, giving
    // column 2, row 0 and a centre half a width left and half a height down.
    const int index = static_cast<int>(m_anchor);
    const int column = index % 3;  // left, centre, right
    const int row = index / 3;     // upper, middle, lower
    const Vector2 offset{size.x * (0.5f - 0.5f * static_cast<float>(column)),
                         size.y * (-0.5f + 0.5f * static_cast<float>(row))};
    return BoundsFromLocal(offset, size);
}

}  // namespace platform
