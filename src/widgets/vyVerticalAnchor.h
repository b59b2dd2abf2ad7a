#pragma once

#include <string_view>
#include <utility>

#include "foundation/EnumNames.h"
#include "foundation/TBBehaviour.h"

namespace Tollbrook {

// Pins its object to the top, middle or bottom of the UI root's height once, when it first becomes
// active; x and z stay.
class vyVerticalAnchor : public TBBehaviour {
public:
    enum class Side { Top = 0, Center = 1, Bottom = 2 };

    vyVerticalAnchor() = default;

    Side side = Side::Top;

protected:
    void Start() override;
};

template <>
struct EnumNames<vyVerticalAnchor::Side> {
    static constexpr std::pair<vyVerticalAnchor::Side, std::string_view> members[] = {
        {vyVerticalAnchor::Side::Top, "Top"},
        {vyVerticalAnchor::Side::Center, "Center"},
        {vyVerticalAnchor::Side::Bottom, "Bottom"},
    };
};

}  // namespace Tollbrook
