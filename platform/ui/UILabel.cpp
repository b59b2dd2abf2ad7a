/*
 * Turns marked-up text into printed lines, their size and the colour runs. A change of text, font
 * size, spacing or overflow mode runs Rebuild, which has ParseMarkup fill m_processed and m_runs
 * and then calls Layout, several times if the text must shrink. Layout leaves its result in
 * m_printed and m_printedSize, from which the two resize modes set the rectangle. Run offsets are
 * bytes of m_processed, not of m_printed, where wrapping changes the positions.
 */
#include "platform/ui/UILabel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace platform {
namespace {

// Lenient UTF-8: a stray or truncated byte counts as one code point of its own.
char32_t DecodeNext(std::string_view s, size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int extra = 0;
    char32_t cp = b0;
    if (b0 >= 0xF0 && b0 < 0xF8) {
        extra = 3;
        cp = b0 & 0x07;
    } else if (b0 >= 0xE0) {
        extra = b0 < 0xF0 ? 2 : 0;
        cp = extra ? (b0 & 0x0F) : 0xFFFD;
    } else if (b0 >= 0xC0) {
        extra = 1;
        cp = b0 & 0x1F;
    } else if (b0 >= 0x80) {
        cp = 0xFFFD;
    }
    if (extra == 0) {
        ++i;
        return cp;
    }
    // The last byte needed is at i + extra. If the text ends before it, only the lead byte is
    // consumed, and the bytes after it are decoded on their own.
    if (i + static_cast<size_t>(extra) >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
        if ((b & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // Each continuation byte adds six bits: E2 82 AC starts as 2, becomes 130, then 8364
        // (U+20AC).
        cp = (cp << 6) | (b & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    return cp;
}

float Advance(char32_t cp, int fontSize) {
    return cp < 0x80 ? static_cast<float>(fontSize) * 0.5f : static_cast<float>(fontSize);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "[rrggbb]" at `i`: writes the colour and returns true.
bool ParseColorTag(std::string_view s, size_t i, Color& out) {
    // The length test comes first, as it keeps the index i + 7 in range. `out` is written only
    // once all six digits are valid: "[ff8000]" gives 1, 128 / 255 and 0.
    if (i + 8 > s.size() || s[i] != '[' || s[i + 7] != ']') return false;
    int v[6];
    for (size_t k = 0; k < 6; ++k)
        if ((v[k] = HexDigit(s[i + 1 + k])) < 0) return false;
    out = {static_cast<float>(v[0] * 16 + v[1]) / 255.0f, static_cast<float>(v[2] * 16 + v[3]) / 255.0f,
           static_cast<float>(v[4] * 16 + v[5]) / 255.0f, 1.0f};
    return true;
}

bool IsCloseTag(std::string_view s, size_t i) {
    return s.substr(i, 3) == "[-]";
}

int CeilToInt(float v) {
    // Written as a negated test so that NaN gives 0 too, like zero and negative sizes. The cap
    // below keeps the cast within int.
    if (!(v > 0)) return 0;
    const float c = std::ceil(v);
    return c >= static_cast<float>(std::numeric_limits<int>::max() / 2) ? std::numeric_limits<int>::max() / 2
                                                                        : static_cast<int>(c);
}

}  // namespace

void UILabel::text(std::string_view t) {
    if (t == m_text) return;
    m_text.assign(t);
    Rebuild();
}

void UILabel::fontSize(int size) {
    // The lower bound of 1 matters to Rebuild: it keeps the line pitch it divides by above zero
    // and gives the shrinking loop at least one pass.
    m_fontSize = std::clamp(size, 1, 1000);
    Rebuild();
}
void UILabel::spacingX(int s) {
    m_spacingX = std::clamp(s, 0, 1000);
    Rebuild();
}
void UILabel::spacingY(int s) {
    m_spacingY = std::clamp(s, 0, 1000);
    Rebuild();
}
void UILabel::overflowMethod(UILabelOverflow o) {
    m_overflow = o;
    Rebuild();
}

// Uses the same two tag tests as ParseMarkup, so both drop the same bytes; a "[-]" with no open
// colour is dropped as well.
std::string UILabel::StripMarkup(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    Color c;
    for (size_t i = 0; i < text.size();) {
        if (text[i] == '[') {
            if (IsCloseTag(text, i)) {
                i += 3;
                continue;
            }
            if (ParseColorTag(text, i, c)) {
                i += 8;
                continue;
            }
        }
        out += text[i++];
    }
    return out;
}

int UILabel::CountCodePoints(std::string_view text) {
    int n = 0;
    // DecodeNext moves i on by at least one byte even for malformed input, so the loop ends.
    for (size_t i = 0; i < text.size(); ++n) DecodeNext(text, i);
    return n;
}

float UILabel::MeasureLine(std::string_view line, int fontSize, int spacingX) {
    float w = 0;
    int n = 0;
    for (size_t i = 0; i < line.size(); ++n) w += Advance(DecodeNext(line, i), fontSize);
    // Spacing goes between neighbours only: "ab" at size 20 with spacing 2 is 10 + 10 + 2 = 22
    // wide.
    return n > 1 ? w + static_cast<float>(spacingX) * static_cast<float>(n - 1) : w;
}

// Copies the text without its tags and starts a new run at each tag that leaves a colour open.
// "[ff0000]a[00ff00]b[-]c[-]" gives "abc" with runs at 0, 1 and 2, each one byte long: red, green,
// and red again, because closing green uncovers the red below it on the stack.
void UILabel::ParseMarkup() {
    m_processed.clear();
    m_runs.clear();
    m_colorStack.clear();
    const std::string_view s = m_text;
    auto closeRun = [&] {
        if (!m_colorStack.empty() && !m_runs.empty() && m_runs.back().length == 0)
            m_runs.back().length = m_processed.size() - m_runs.back().begin;
    };
    auto openRun = [&] {
        if (!m_colorStack.empty()) m_runs.push_back({m_processed.size(), 0, m_colorStack.back()});
    };
    Color c;
    for (size_t i = 0; i < s.size();) {
        if (s[i] == '[') {
            if (IsCloseTag(s, i)) {
                // The run is closed while its colour is still on the stack, since closeRun does
                // nothing once the stack is empty.
                closeRun();
                if (!m_colorStack.empty()) m_colorStack.pop_back();
                openRun();
                i += 3;
                continue;
            }
            if (ParseColorTag(s, i, c)) {
                closeRun();
                m_colorStack.push_back(c);
                openRun();
                i += 8;
                continue;
            }
        }
        m_processed += s[i++];
    }
    // Ends the run of a colour that the text never closes.
    closeRun();
    // Tags with no text between them leave runs of length 0.
    std::erase_if(m_runs, [](const UILabelRun& r) { return r.length == 0; });
    m_characterCount = CountCodePoints(m_processed);
}

// A negative maxLines means no limit. Each call starts m_printed afresh, so Rebuild can try one
// size after another.
void UILabel::Layout(int size, bool wrap, float maxWidth, int maxLines) {
    m_printed.clear();
    int lines = 0;
    float widest = 0;
    bool full = false;
    auto emit = [&](std::string_view line) {
        // `full` is set only when a line too many is offered, and it then stops both loops. With
        // maxLines 0 nothing is printed and the size is 0 x 0.
        if (maxLines >= 0 && lines >= maxLines) {
            full = true;
            return;
        }
        if (lines > 0) m_printed += '\n';
        m_printed.append(line);
        widest = std::max(widest, MeasureLine(line, size, m_spacingX));
        ++lines;
    };
    const std::string_view all = m_processed;
    size_t pos = 0;
    while (!all.empty() && !full) {
        const size_t end = all.find('\n', pos);
        const std::string_view line = all.substr(pos, end == std::string_view::npos ? all.npos : end - pos);
        if (!wrap) {
            emit(line);
        } else {
            size_t start = 0;
            while (!full) {
                float w = 0;
                int count = 0;
                size_t i = start;
                size_t lastSpace = std::string_view::npos;
                while (i < line.size()) {
                    size_t next = i;
                    const char32_t cp = DecodeNext(line, next);
                    // Spacing is added from the second code point on, as in MeasureLine, so w is
                    // the width that emit will measure.
                    const float adv = Advance(cp, size) + (count > 0 ? static_cast<float>(m_spacingX) : 0.0f);
                    // The first code point is taken even if it is wider than maxWidth; otherwise a
                    // narrow label would never get past it.
                    if (count > 0 && w + adv > maxWidth) break;
                    w += adv;
                    ++count;
                    if (cp == U' ') lastSpace = i;
                    i = next;
                }
                // The rest of the line fits. An empty line also ends here and is emitted, so blank
                // lines keep their height.
                if (i >= line.size()) {
                    emit(line.substr(start));
                    break;
                }
                // The space at the break is not printed. "ab cd" at size 20 and width 40 fits up
                // to "c", breaks at the space and prints "ab" and "cd". A space at the very start
                // is no break point, as it would give an empty line.
                if (lastSpace != std::string_view::npos && lastSpace > start) {
                    emit(line.substr(start, lastSpace - start));
                    start = lastSpace + 1;
                } else {
                    emit(line.substr(start, i - start));
                    start = i;
                }
            }
        }
        if (end == std::string_view::npos) break;
        pos = end + 1;
    }
    const float fs = static_cast<float>(size);
    m_printedSize = {widest, lines > 0 ? static_cast<float>(lines) * fs +
                                             static_cast<float>(lines - 1) * static_cast<float>(m_spacingY)
                                       : 0.0f};
}

void UILabel::Rebuild() {
    // OnDimensionsChanged calls Rebuild, and Rebuild sets the dimensions itself; the flag makes
    // such a nested call return at once.
    if (m_rebuilding) return;
    m_rebuilding = true;
    ParseMarkup();
    const float w = static_cast<float>(width());
    m_finalFontSize = m_fontSize;
    switch (m_overflow) {
        case UILabelOverflow::ResizeFreely:
            Layout(m_fontSize, false, 0, -1);
            SetDimensionsRaw(CeilToInt(m_printedSize.x), CeilToInt(m_printedSize.y));
            break;
        case UILabelOverflow::ResizeHeight:
            Layout(m_fontSize, true, w, -1);
            SetDimensionsRaw(width(), CeilToInt(m_printedSize.y));
            break;
        case UILabelOverflow::ClampContent: {
            // n lines need n * pitch - m_spacingY, hence the spacing added to the height below.
            // Height 68, size 20 and spacing 4 give 72 / 24 = 3 lines, which fill 68 exactly.
            const int pitch = m_fontSize + m_spacingY;
            Layout(m_fontSize, true, w, (height() + m_spacingY) / pitch);
            break;
        }
        case UILabelOverflow::ShrinkContent:
            for (int size = m_fontSize; size >= 1; --size) {
                m_finalFontSize = size;
                Layout(size, true, w, -1);
                // The width is tested despite the wrapping because a single code point can be
                // wider than the label. If no size fits, the layout at size 1 stays.
                if (m_printedSize.x <= w && m_printedSize.y <= static_cast<float>(height())) break;
            }
            break;
    }
    m_rebuilding = false;
}

void UILabel::MakePixelPerfect() {
    // Rebuilds first, so that the base class works on the current rectangle.
    Rebuild();
    UIWidget::MakePixelPerfect();
}

}  // namespace platform
