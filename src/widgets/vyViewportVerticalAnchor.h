#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"
#include "foundation/TBBehaviour.h"

namespace Tollbrook {

// Pins its object to the top, middle or bottom of the main camera's viewport once, when it first
// becomes active; x and z stay.
class vyViewportVerticalAnchor : public TBBehaviour {
public:
    enum class Side { Top = 0, Center = 1, Bottom = 2 };

    vyViewportVerticalAnchor() = default;

    Side side = Side::Top;

protected:
    void Start() override;
};

template <>
struct EnumNames<vyViewportVerticalAnchor::Side> {
    static constexpr std::pair<vyViewportVerticalAnchor::Side, std::string_view> members[] = {
        {vyViewportVerticalAnchor::Side::Top, "Top"},
        {vyViewportVerticalAnchor::Side::Center, "Center"},
        {vyViewportVerticalAnchor::Side::Bottom, "Bottom"},
    };
};

}  // namespace Tollbrook
