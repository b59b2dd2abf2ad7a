#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"
#include "foundation/TBBehaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/SpriteRenderer.h"

namespace Tollbrook {

// A sized (sliced or tiled) world sprite stretched along one axis by a rate: the bar of the patience and
// farm gauges.
class vyProgressBar : public TBBehaviour {
public:
    enum class Type { Width = 0, Height = 1 };

    Type type = Type::Width;
    platform::Ref<platform::SpriteRenderer> m_sprite;
    // Full length along the chosen axis, world units; taken from the sprite's image when created.
    float v = 0;

    // Draw length = max(0, v · rate); the other axis keeps its size. A NaN rate draws nothing.
    void Set(float rate);

protected:
    void Awake() override;
};

template <>
struct EnumNames<vyProgressBar::Type> {
    static constexpr std::pair<vyProgressBar::Type, std::string_view> members[] = {
        {vyProgressBar::Type::Width, "Width"},
        {vyProgressBar::Type::Height, "Height"},
    };
};

}  // namespace Tollbrook
