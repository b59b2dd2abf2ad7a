#pragma once

#include <array>
#include <vector>

#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "widgets/QuadDigits.h"

namespace Tollbrook {

// A non-negative number on the label's child quads, with up to three styles of digit cells in one grid
// atlas and an optional icon after (back) and before (front) the number. Integer positions, anchored at
// the right end or centred; redrawn only when value or style change. One visibility value is shared by
// every such label.
class UINumberUVLabel : public platform::Behaviour {
public:
    // Advance trim after the back icon.
    int backFontDefWidthPrefix = 0;
    // Back-icon texture offset per style.
    platform::Vector2 backFontOffsets;
    platform::Vector2 backFontOffsets_type2;
    platform::Vector2 backFontOffsets_type3;
    platform::Vector2 backFontSize;
    // Atlas cells per row.
    int colCnt = 7;
    // The digit advance.
    int fontDefWidth = 38;
    // Trim of digits 0 to 9.
    std::array<int, 10> fontDefWidthPrefix = {-4, -9, -4, -5, -4, -4, -5, -3, -7, -2};
    // Advance trim before the front icon.
    int frontFontDefWidthPrefix = 0;
    platform::Vector2 frontFontOffsets;
    platform::Vector2 frontFontOffsets_type2;
    platform::Vector2 frontFontOffsets_type3;
    platform::Vector2 frontFontSize;
    // The back icon sits at the anchor, after the number; the front icon before the highest digit.
    bool IsUseBackIcon = false;
    bool IsUseFrontIcon = false;
    // Digit offsets per style, filled from the atlas at set-up.
    std::array<platform::Vector2, 10> offsets = QuadDigits::kDefaultOffsets;
    std::array<platform::Vector2, 10> offsets_type2 = QuadDigits::kDefaultOffsets;
    std::array<platform::Vector2, 10> offsets_type3 = QuadDigits::kDefaultOffsets;
    // First atlas cell of style 0; after set-up the cell after the last style's block.
    int prefixCnt = 0;
    // False centres the drawn block on the label.
    bool rightAlign = true;
    // Atlas rows.
    int rowCnt = 7;
    // Quad size of each digit (the template sets real sizes).
    std::array<platform::Vector2, 10> size = QuadDigits::kDefaultOffsets;
    platform::Ref<platform::Transform> TransformObject;
    // Number of styles in the atlas.
    int typeCnt = 1;

    // Stores value and style and redraws at once when either changed; a style other than 0, 1 and 2
    // keeps the previous one.
    void SetValue(int v, int type);
    // The shared visibility value; each label takes it over at its next redraw and shows its quads only
    // when it is exactly 1.
    static void SetAlpha(float a) { m_alpha = a; }

    static int intLen(int i) { return QuadDigits::Count(i); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Init();
    void FillStyle(int style, int firstCell);
    void SelectStyle(int type);
    void Redraw(bool styleChanged);
    void PlaceQuad(size_t child, int x, platform::Vector2 textureOffset, platform::Vector2 quadSize);

    static inline float m_alpha = 1;
    float m_appliedAlpha = 1;
    int m_appliedValue = -1;
    platform::Vector2 m_backFontOffsets;
    platform::Vector2 m_frontFontOffsets;
    // The child renderers, index for index with m_childsT; each draws with its own material copy.
    std::vector<platform::Ref<platform::Renderer>> m_childsM;
    std::vector<platform::Ref<platform::Transform>> m_childsT;
    int m_currentType = 0;
    bool m_isInit = false;
    // The selected style's digit offsets; none until a style is first selected.
    const std::array<platform::Vector2, 10>* m_offsets = nullptr;
    int m_value = 1234567890;
};

}  // namespace Tollbrook
