#include "widgets/UINumberUVLabel.h"

#include "platform/base/Numbers.h"
#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"

namespace Tollbrook {

using platform::Numbers;

void UINumberUVLabel::SetValue(int v, int type) {
    if (v == m_value && type == m_currentType) return;
    const bool styleChanged = type != m_currentType;
    m_value = v;
    m_currentType = type;
    // Set up before the style is read, so a value set before the first activation still takes the
    // atlas offsets rather than the template's.
    if (!m_isInit) Init();
    SelectStyle(type);
    Redraw(styleChanged);
}

void UINumberUVLabel::Awake() {
    if (!m_isInit) Init();
}

void UINumberUVLabel::OnDestroy() {
    QuadDigits::ReleaseQuadMaterials(m_childsM);
}

void UINumberUVLabel::Init() {
    TransformObject = transform();
    QuadDigits::CollectQuads(transform(), m_childsT, m_childsM);

    // Each style owns a block of consecutive cells: the ten digits plus a reserved cell per icon.
    const int block = 10 + (IsUseFrontIcon ? 1 : 0) + (IsUseBackIcon ? 1 : 0);
    // A grid without cells would divide by zero; the template offsets stay as they are.
    if (colCnt > 0 && rowCnt > 0) {
        for (int k = 0; k < typeCnt && k < 3; ++k)
            FillStyle(k, Numbers::WrapAdd(prefixCnt, Numbers::WrapMultiply(k, block)));
    }
    if (typeCnt > 0) prefixCnt = Numbers::WrapAdd(prefixCnt, Numbers::WrapMultiply(typeCnt, block));
    m_isInit = true;
}

void UINumberUVLabel::FillStyle(int style, int firstCell) {
    const auto cell = [this](int c) {
        const int column = Numbers::Remainder(c, colCnt);
        const int row = Numbers::Divide(c, colCnt);
        return platform::Vector2{
            static_cast<float>(column) / static_cast<float>(colCnt),
            static_cast<float>(Numbers::WrapSubtract(rowCnt - 1, row)) / static_cast<float>(rowCnt)};
    };
    std::array<platform::Vector2, 10>& digits =
        style == 0 ? offsets : (style == 1 ? offsets_type2 : offsets_type3);
    platform::Vector2& front =
        style == 0 ? frontFontOffsets : (style == 1 ? frontFontOffsets_type2 : frontFontOffsets_type3);
    platform::Vector2& back =
        style == 0 ? backFontOffsets : (style == 1 ? backFontOffsets_type2 : backFontOffsets_type3);

    const int firstDigit = IsUseFrontIcon ? Numbers::WrapAdd(firstCell, 1) : firstCell;
    for (int d = 0; d < 10; ++d) digits[static_cast<size_t>(d)] = cell(Numbers::WrapAdd(firstDigit, d));
    const int lastCell = Numbers::WrapAdd(firstDigit, 10);
    // With both icons the first cell is the back icon's and the last the front icon's; a single icon
    // takes the cell it reserves.
    if (IsUseFrontIcon && IsUseBackIcon) {
        back = cell(firstCell);
        front = cell(lastCell);
    } else if (IsUseFrontIcon) {
        front = cell(firstCell);
    } else if (IsUseBackIcon) {
        back = cell(lastCell);
    }
}

void UINumberUVLabel::SelectStyle(int type) {
    switch (type) {
        case 0:
            m_frontFontOffsets = frontFontOffsets;
            m_backFontOffsets = backFontOffsets;
            m_offsets = &offsets;
            break;
        case 1:
            m_frontFontOffsets = frontFontOffsets_type2;
            m_backFontOffsets = backFontOffsets_type2;
            m_offsets = &offsets_type2;
            break;
        case 2:
            m_frontFontOffsets = frontFontOffsets_type3;
            m_backFontOffsets = backFontOffsets_type3;
            m_offsets = &offsets_type3;
            break;
        default:
            // An unknown style keeps the previous one; before any, the first style draws.
            if (!m_offsets) SelectStyle(0);
            break;
    }
}

void UINumberUVLabel::Redraw(bool styleChanged) {
    if (!m_isInit) Init();
    // A new style alone redraws too, or it would show only with the next value.
    if (m_value != m_appliedValue || styleChanged) {
        if (m_value < 0) m_value = 0;
        m_appliedValue = m_value;
        const int count = intLen(m_value);
        const int w = fontDefWidth;
        const auto trim = [this](int d) { return fontDefWidthPrefix[static_cast<size_t>(d)]; };
        int s = 0;
        size_t child = 0;

        if (IsUseBackIcon) {
            PlaceQuad(child++, 0, m_backFontOffsets, backFontSize);
            s = Numbers::WrapSubtract(Numbers::WrapNegate(backFontDefWidthPrefix), w);
        }
        for (int j = 0; j < count; ++j) {
            const int d = QuadDigits::At(m_value, j);
            if (d < 0) return;
            if (child != 0) s = Numbers::WrapSubtract(s, trim(d));
            PlaceQuad(child, s, (*m_offsets)[static_cast<size_t>(d)], size[static_cast<size_t>(d)]);
            // The last digit's advance only counts when the front icon follows it.
            if (j != count - 1 || IsUseFrontIcon)
                s = Numbers::WrapSubtract(Numbers::WrapSubtract(s, trim(d)), w);
            ++child;
        }
        if (IsUseFrontIcon) {
            s = Numbers::WrapSubtract(s, frontFontDefWidthPrefix);
            PlaceQuad(child++, s, m_frontFontOffsets, frontFontSize);
        }
        if (!rightAlign)
            if (platform::Transform* own = TransformObject.get())
                own->localPosition({static_cast<float>(s / -2), 0, 0});
        for (; child < m_childsT.size(); ++child)
            if (platform::Transform* t = m_childsT[child].get()) t->localScale(platform::Vector3());
    }

    if (m_alpha != m_appliedAlpha) {
        m_appliedAlpha = m_alpha;
        const bool shown = m_alpha == 1;
        for (const platform::Ref<platform::Transform>& ref : m_childsT)
            if (platform::Transform* t = ref.get()) t->sceneObject()->SetActive(shown);
    }
}

// A quad missing from the template is skipped; the others keep their places.
void UINumberUVLabel::PlaceQuad(size_t child, int x, platform::Vector2 textureOffset,
                                platform::Vector2 quadSize) {
    if (child >= m_childsT.size()) return;
    if (platform::Transform* t = m_childsT[child].get()) {
        t->localPosition({static_cast<float>(x), 0, 0});
        t->localScale({quadSize.x, quadSize.y, 0});
    }
    if (platform::Renderer* r = m_childsM[child].get()) r->material()->mainTextureOffset(textureOffset);
}

}  // namespace Tollbrook
