#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/EnumNames.h"
#include "platform/base/Vector.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/render/Renderer.h"
#include "widgets/QuadDigits.h"

namespace Tollbrook {

// A non-negative number drawn on the label's child quads, units first in child order: each quad's own
// material copy shows one digit cell of a texture through its texture offset, and each digit's trim lets
// narrow digits sit closer. Redrawn every frame.
class UINumberLabel : public platform::Behaviour {
public:
    enum class LabelAlign { Left = 0, Right = 1, Center = 2 };

    // The digit advance.
    float fontDefWidth = 32;
    // Trim of digits 0 to 9; negative values bring neighbours closer.
    std::array<float, 10> fontDefWidthPrefix = {-4, -9, -4, -5, -4, -4, -5, -3, -7, -2};
    // Quad scale of a drawn digit.
    platform::Vector2 fontSize{28, 32};
    LabelAlign labelAlign = LabelAlign::Right;
    // Given to the materials' colour when it changes; a template that sets none draws with 0.
    float alpha = 0;
    int value = 1234567890;
    // Texture offset of each digit's cell.
    std::array<platform::Vector2, 10> offsets = QuadDigits::kDefaultOffsets;
    platform::Ref<platform::Transform> TransformObject;

    // Drawn at the next frame.
    void SetValue(int v);
    void SetAlpha(float a);

    static int intLen(int i) { return QuadDigits::Count(i); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Init();
    void Redraw();
    void PlaceDigit(size_t child, float x, int digit);

    float m_appliedAlpha = -1;
    int m_appliedValue = -1;
    // The child renderers, index for index with m_childsT; each draws with its own material copy.
    std::vector<platform::Ref<platform::Renderer>> m_childsM;
    std::vector<platform::Ref<platform::Transform>> m_childsT;
    bool m_isInit = false;
};

template <>
struct EnumNames<UINumberLabel::LabelAlign> {
    static constexpr std::pair<UINumberLabel::LabelAlign, std::string_view> members[] = {
        {UINumberLabel::LabelAlign::Left, "Left"},
        {UINumberLabel::LabelAlign::Right, "Right"},
        {UINumberLabel::LabelAlign::Center, "Center"},
    };
};

}  // namespace Tollbrook
