/*
 * Lays out a number's decimal digits on child quads from the stored value, alignment and alpha.
 * The setters only store; each Update redraws, collecting the quads first if that has not happened
 * yet. A redraw places the digits while summing their advances, moves the label's own transform to
 * suit the alignment, then scales unused quads to nothing and passes on a changed alpha.
 */
#include "widgets/UINumberLabel.h"

#include "platform/core/SceneObject.h"
#include "platform/render/Material.h"

namespace Tollbrook {

void UINumberLabel::SetValue(int v) {
    if (value != v) value = v;
}

void UINumberLabel::SetAlpha(float a) {
    alpha = a;
}

void UINumberLabel::Awake() {
    Init();
}

void UINumberLabel::Update() {
    Redraw();
}

void UINumberLabel::OnDestroy() {
    QuadDigits::ReleaseQuadMaterials(m_childsM);
}

void UINumberLabel::Init() {
    TransformObject = transform();
    QuadDigits::CollectQuads(transform(), m_childsT, m_childsM);
    m_isInit = true;
}

void UINumberLabel::Redraw() {
    if (!m_isInit) Init();
    // A negative value is overwritten in the field itself, so it reads 0 afterwards.
    if (value < 0) value = 0;
    m_appliedValue = value;
    const int count = intLen(value);
    const float w = fontDefWidth;
    const auto trim = [this](int d) { return fontDefWidthPrefix[static_cast<size_t>(d)]; };

    float s = 0;
    if (labelAlign != LabelAlign::Left) {
        // The units digit sits at 0 and higher places run left. With the default widths, 12 puts
        // the 2 at 0 and s becomes 4 - 32 = -28; the 1 goes to -28 + 9 = -19 and s ends at -42.
        for (int i = 0; i < count; ++i) {
            const int d = QuadDigits::At(value, i);
            if (d < 0) return;
            if (i > 0) s -= trim(d);
            PlaceDigit(static_cast<size_t>(i), s, d);
            s = s - trim(d) - w;
        }
    } else {
        // Highest place first, so the highest digit takes the leading trim and the units digit none.
        for (int j = count - 1; j >= 0; --j) {
            const int d = QuadDigits::At(value, j);
            if (d < 0) return;
            if (j > 0) s += trim(d);
            PlaceDigit(static_cast<size_t>(j), s, d);
            s = s + trim(d) + w;
        }
    }

    const float half = (-trim(0) - w) / 2;
    float x = half;
    // s is negative here, so subtracting half of it moves the label right: for 12, -14 + 21 = 7.
    if (labelAlign == LabelAlign::Center) x = half - s / 2;
    if (labelAlign == LabelAlign::Left) x = (trim(0) + w) / 2;
    if (platform::Transform* own = TransformObject.get()) own->localPosition({x, 0, 0});

    for (size_t i = 0; i < m_childsT.size(); ++i) {
        platform::Transform* child = m_childsT[i].get();
        if (!child) continue;
        child->localScale(static_cast<int>(i) < count ? platform::Vector3(fontSize.x, fontSize.y, fontSize.y)
                                                      : platform::Vector3());
    }

    // m_appliedAlpha starts at -1, so the first redraw passes on any alpha from 0 to 1.
    if (alpha != m_appliedAlpha) {
        m_appliedAlpha = alpha;
        for (const platform::Ref<platform::Renderer>& ref : m_childsM)
            if (platform::Renderer* r = ref.get())
                r->material()->SetColor(platform::Material::kColorProperty, {1, 1, 1, alpha});
    }
}

// A quad missing from the template is skipped; the others keep their places.
void UINumberLabel::PlaceDigit(size_t child, float x, int digit) {
    if (child >= m_childsT.size()) return;
    if (platform::Transform* t = m_childsT[child].get()) t->localPosition({x, 0, 0});
    if (platform::Renderer* r = m_childsM[child].get())
        r->material()->mainTextureOffset(offsets[static_cast<size_t>(digit)]);
}

}  // namespace Tollbrook
